// The hint on the board: the two tiles of a move shrink and grow until the hint is cleared,
// and for its first seconds the pointing hand slides from one to the other. The idle timer
// that brings the next hint (free on the first levels) counts here too.
#pragma once
#include <memory>

namespace ui {
class GButton;
class GTweener;
}  // namespace ui

namespace pl {

class HintPulse {
public:
  static constexpr int IdleStart = 7000;
  static constexpr int IdleStep = 16;
  static constexpr float HandSeconds = 3;

  // Pulses `a` and `b` (either may be missing); with both, the hand slides between their
  // centres, `half` being the half tile width.
  void Show(ui::GButton* a, ui::GButton* b, float half);
  // Stops the pulse; the next Show may point again.
  void Clear();
  // A hint tile leaving the board stops pulsing.
  void Leave(ui::GButton& button);
  bool Shown() const { return shown_; }
  // The view is gone: every button and tween with it.
  void Forget();

  // One play tick of the idle timer: true (and the timer starts over) when it runs out.
  bool IdleTick();
  void ResetIdle() { idle_ = IdleStart; }
  int IdleTimer() const { return idle_; }

private:
  ui::GButton* a_ = nullptr;
  ui::GButton* b_ = nullptr;
  bool shown_ = false;
  int idle_ = IdleStart;
  ui::GTweener* handStop_ = nullptr;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pl
