// The splash: shows the app name over a few tile pictures while its "show" transition plays,
// reports the start to the native side (it decides on the app-open ad), and once the
// transition is over and the tables are ready starts phase 2 (InitMgrCtrl), opens the main
// window, and 0.1 s later asks for the automatic windows (AutoOpenWnd) and closes. Closing
// drops its package and logs the package name (UmengLog "PkgName").
#pragma once
#include "framework/ui/BaseWnd.h"

namespace pl {

class SplashWnd : public BaseWnd {
public:
  static constexpr float AutoOpenDelay = 0.1f;

  std::string PackageName() const override { return "SplashWnd"; }
  std::string ComponentName() const override { return "SplashWnd"; }
  bool OnUpdate(float elapsedMs) override;

  bool Shown() const { return shown_; }

protected:
  void OnShow() override;
  void OnClose() override;

private:
  bool shown_ = false;
  std::shared_ptr<int> splashAlive_ = std::make_shared<int>(0);
};

}  // namespace pl
