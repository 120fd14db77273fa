#include "framework/ui/MText.h"

#include "framework/locale/LocaleText.h"
#include "ui/GObject.h"
#include "ui/TextResolver.h"

namespace pl {

void InstallLocaleText() {
  // A key without a translation shows as written (keys are the source texts).
  ui::SetTextResolver([](std::string_view key) -> std::optional<std::string> {
    return LocaleText::Get(std::string(key)).value_or(std::string(key));
  });
}

void _MText(ui::GObject& obj, std::string_view key) { obj.SetTextKey(key); }

void MTextFormat(ui::GObject& obj, std::string_view key, const std::vector<std::string>& values) {
  obj.SetTextKeyFormat(key, values);
}

}  // namespace pl
