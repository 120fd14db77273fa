/*
 * Turns a failed lookup into the key, so callers get a string either way.
 */
#include "shell/ShellText.h"

#include "framework/locale/LocaleText.h"

namespace pl {

std::string ShellText(const std::string& key) { return LocaleText::Get(key).value_or(key); }

}  // namespace pl
