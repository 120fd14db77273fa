// The tutorial pointer: a hand ("Guide" of package "UtilsPkg") that moves to a point and
// presses it, optionally sliding on to a second point, with a ripple ("fasan") where it
// presses. Both objects are made on first use, stay on the UI root (floating-text layer)
// and are parked off-screen between uses. Every StopGuide bumps the generation, and each
// pending animation callback checks the generation it started under, so a stopped loop
// never restarts by itself. The hand belongs to the window on top when it started; while
// another window is over that one the hand is hidden, so it never points through a dialog.
#pragma once
#include <functional>

namespace ui {
class GComponent;
}

namespace pl {

class IWnd;

class GuideHand {
public:
  using Callback = std::function<void()>;

  // count passes of: hand to the start (0.3 s), press of `kind`, ripple, slide to the end in
  // `duration` seconds. A stopped loop starts only with force.
  static void ShowMove(float startX, float startY, float endX, float endY, float duration, int count, bool force,
                       int kind);
  // Moves the hand to (x, y) and presses `playCount` times (the first press of `dianjiType`,
  // then kind 1), calling `callback` after each press.
  static void ShowTap(float x, float y, Callback callback, int playCount, int dianjiType);
  static void Ripple(float x, float y);
  static void StopGuide();
  // The window manager's top window changed (nullptr: none).
  static void FollowTop(const IWnd* top);
  static bool Covered() { return covered_; }

  static ui::GComponent* Hand();
  static ui::GComponent* RippleObject();
  static int Generation() { return generation_; }
  static bool Stopped() { return stopped_; }

private:
  static bool EnsureObjects();
  static void ApplyCover();
  static void AfterPress(float x, float y, Callback callback, int playCount, int gen);

  static inline int generation_ = 0;
  static inline bool stopped_ = false;
  static inline const IWnd* owner_ = nullptr;
  static inline bool covered_ = false;
};

}  // namespace pl
