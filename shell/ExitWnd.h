// The exit confirmation (package "Game", component "ExitWnd", banner layout 6). "OKBtn" shows an
// interstitial and quits when it is over, whatever it reports; "NOBtn" closes. Once closed, an
// interstitial is asked for with nothing to follow.
#pragma once
#include "framework/ui/BaseWnd.h"

namespace pl {

class ExitWnd : public BaseWnd {
public:
  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "ExitWnd"; }
  std::uint8_t GetAdsPos() const override { return 6; }

  // Ends the app through the engine, so every component sees the quit and prefs are saved.
  static void QuitApp();

protected:
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace pl
