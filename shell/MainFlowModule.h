// What the player sees between games: OpenMain starts the first level on the very first call
// and shows the main window after that; HideMain hides it; OpenExitWnd asks before quitting.
// The main window comes from a factory (the tile-connect game's main window), made once and
// kept; while it shows, each TaskRed count reaches it through the red-dot hook.
#pragma once
#include <functional>
#include <memory>

#include "framework/core/GameModule.h"

namespace pl {

class BaseWnd;
class ExitWnd;

class MainFlowModule : public GameModule {
public:
  using WndFactory = std::function<std::unique_ptr<BaseWnd>()>;
  using WndHook = std::function<void(BaseWnd&)>;

  MainFlowModule();
  ~MainFlowModule() override;
  void InitMgr() override;

  // `onTaskRed` refreshes the window's task dot (it asks GetTaskRed itself).
  void SetMainWndFactory(WndFactory f, WndHook onTaskRed = {}) {
    mainFactory_ = std::move(f);
    onTaskRed_ = std::move(onTaskRed);
  }

  BaseWnd* MainWnd() const { return mainWnd_.get(); }
  ExitWnd* ExitWindow() const { return exitWnd_.get(); }

private:
  void OpenMain();

  WndFactory mainFactory_;
  WndHook onTaskRed_;
  std::unique_ptr<BaseWnd> mainWnd_;
  std::unique_ptr<ExitWnd> exitWnd_;
};

}  // namespace pl
