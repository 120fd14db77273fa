// Settings, language, help, privacy page and the feedback e-mail. Owns the settings and the
// language windows (created on first use).
#pragma once
#include <memory>
#include <string>

#include "framework/core/GameModule.h"

namespace pl {

class SettingWnd;
class LanguageWnd;

class SettingsModule : public GameModule {
public:
  static constexpr const char* Separator = "---------------------------------------------------";

  SettingsModule();
  ~SettingsModule() override;
  void InitMgr() override;

  // Five empty lines for the player, a separator, then product, package and version.
  static std::string FeedbackBody(const std::string& product, const std::string& package, const std::string& version);

  SettingWnd* SettingWindow() const { return settingWnd_.get(); }
  LanguageWnd* LanguageWindow() const { return languageWnd_.get(); }

private:
  std::unique_ptr<SettingWnd> settingWnd_;
  std::unique_ptr<LanguageWnd> languageWnd_;
};

}  // namespace pl
