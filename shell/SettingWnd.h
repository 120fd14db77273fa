// The settings window (package "Game", component "SettingWnd"): sound, music and vibration
// switches showing the stored states, language, privacy page, contact and rating buttons.
#pragma once
#include "framework/ui/BaseWnd.h"

namespace pl {

class SettingWnd : public BaseWnd {
public:
  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "SettingWnd"; }
  // The keyed texts, and the current language's own name.
  void RefreshLanguage() override;

protected:
  void OnOpen() override;
};

}  // namespace pl
