// Holds the one splash window and opens it on OpenSplash (answers 0).
#pragma once
#include <memory>

#include "framework/core/GameModule.h"

namespace pl {

class SplashWnd;

class SplashModule : public GameModule {
public:
  SplashModule();
  ~SplashModule() override;
  void InitMgr() override;
  SplashWnd* Wnd() const { return wnd_.get(); }

private:
  std::unique_ptr<SplashWnd> wnd_;
};

}  // namespace pl
