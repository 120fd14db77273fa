// Localized texts with numbered placeholders: FormatText("领取 x{0}", {"50"}) looks the key
// up and puts the values into {0}, {1} … of the translation. "{{" and "}}" stand for single
// braces; a placeholder without a value stays as written (and is logged).
#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace pl {

// The translation of `key` with the values filled in; "" when the key has no translation
// (the lookup logs it).
std::string FormatText(const std::string& key, std::span<const std::string> values);
std::string FormatText(const std::string& key, std::initializer_list<std::string> values);

// Fills the placeholders of `pattern` (no lookup).
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values);

}  // namespace pl
