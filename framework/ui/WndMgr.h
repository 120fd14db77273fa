// The window manager: keeps the open windows in stack order (last = top) as children of one
// touch-catching component on the UI root, ticks them, tells the ads module every 100 ms which
// banner layout the top window wants (AdsPos), plays the common click sound for clicks that
// reach a window, and reports a user who stopped touching (NoClicksForLongTime after 30 s,
// then every 2.2 s). Answers RefashBg, RefashCoin and ChangeLge by passing them to every window.
// A screen left without any showing window (after one was shown) for EmptyScreenMs asks once
// for the game still in play (ResumeGame), and when none shows itself, for the main window
// (OpenMain): whatever way the last window went, the player is not stranded.
// The top showing window's name is the marker of a fatal-signal report (engine::CrashGuard).
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/GameModule.h"
#include "framework/core/ITickable.h"

namespace ui {
class GComponent;
class GObject;
}  // namespace ui

namespace pl {

class IWnd;

class WndMgr : public GameModule, public ITickable {
public:
  static constexpr float BannerIntervalMs = 100;
  static constexpr float IdleFirstMs = 30000;
  static constexpr float IdleRepeatMs = 2200;
  static constexpr float EmptyScreenMs = 500;
  static constexpr const char* ClickSound = "通用-点击（界面）";

  WndMgr();
  ~WndMgr() override;

  // The running window manager, or nullptr.
  static WndMgr* Instance() { return instance_; }

  void InitMgr() override;
  bool OnUpdate(float elapsedMs) override;

  // The window's view becomes the catcher's last child (the manager owns it from now on).
  void Add(IWnd* wnd, std::unique_ptr<ui::GComponent> view);
  // Disposes the window's view and forgets the window.
  void Remove(IWnd* wnd);
  void BringToFront(IWnd* wnd);
  IWnd* TopWindow() const;
  // The last listed window that is showing, whatever its banner wish; nullptr when none.
  IWnd* TopShowing() const;

  const std::vector<IWnd*>& Windows() const { return windows_; }
  ui::GComponent* Catcher() const { return catcher_; }
  bool IdleReported() const { return idleReported_; }
  float IdleMs() const { return idleMs_; }

  // Hooks of later modules: a touch reached a window (the ads module's touched flag), and a
  // touch ended an idle spell that had been reported (the guide hand stops).
  void SetTouchedHook(std::function<void()> hook) { touchedHook_ = std::move(hook); }
  void SetIdleEndHook(std::function<void()> hook) { idleEndHook_ = std::move(hook); }
  // The top showing window changed (nullptr: none); the guide hand hides under a dialog.
  void SetTopChangedHook(std::function<void(const IWnd*)> hook) { topChangedHook_ = std::move(hook); }

private:
  void OnTouch();
  void MarkTop();

  static inline WndMgr* instance_ = nullptr;
  ui::GComponent* catcher_ = nullptr;
  std::weak_ptr<void> catcherLife_;
  std::vector<IWnd*> windows_;
  const IWnd* marked_ = nullptr;  // the window named in the crash marker
  float bannerMs_ = 0;
  float idleMs_ = 0;
  bool idleReported_ = false;
  bool everShown_ = false;
  float emptyMs_ = 0;
  std::function<void()> touchedHook_;
  std::function<void()> idleEndHook_;
  std::function<void(const IWnd*)> topChangedHook_;
};

}  // namespace pl
