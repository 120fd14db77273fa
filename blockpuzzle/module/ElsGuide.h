// The block puzzle's first-play guide: three fixed boards, each completed by its middle shape,
// with a pause after each placement, then the end of the guide. It runs only at the first
// block-puzzle start ever: "ElsGuide" is read (0 = never started) and set to 1 at once.
#pragma once

namespace pl {

class ElsGuide {
public:
  static constexpr int LastStep = 6;
  static constexpr int PauseSeconds = 2;

  ElsGuide();

  int Step() const { return step_; }
  void SetStep(int step) { step_ = step; }
  bool IsActive() const { return active_; }
  void SetActive(bool active) { active_ = active; }

  // Steps 0, 2, 4 post the three guide boards, 6 the end of the guide, 1, 3, 5 the pause
  // (ElsUnGuide1 2); the step after 6 ends the guide. Nothing when not active.
  void NextStep();

private:
  int step_ = 0;
  bool active_ = false;
};

}  // namespace pl
