/*
 * Holds the tutorial's step table and shows the guide hand for a step. Point stores the step and
 * its callbacks, then Arm starts a timer that checks them when it fires and either gives up, tries
 * again or shows the hand. The timers carry alive_ as their life.
 */
#include "tileconnect/ui/TutorialPointer.h"

#include "framework/ui/UIUtil.h"
#include "shell/GuideHand.h"
#include "ui/GTween.h"

namespace pl {
namespace {

// Each row is first cell, second cell, text number and delay: step 5 has the cells {4, 3} and {4,
// 6}, text 2 and a delay of 2.
constexpr TutorialPointer::Step kSteps[TutorialPointer::Steps] = {
    {{2, 5}, {4, 5}, 1, 1}, {{1, 6}, {3, 6}, 1, 1}, {{1, 3}, {5, 5}, 1, 1}, {{4, 7}, {5, 6}, 2, 1},
    {{4, 3}, {4, 6}, 2, 2}, {{2, 3}, {3, 4}, 1, 2}, {{4, 3}, {4, 6}, 1, 1}, {{2, 6}, {4, 4}, 1, 1},
    {{4, 7}, {5, 6}, 1, 1}, {{1, 4}, {5, 7}, 1, 1},
};

// Seconds between two looks at whether the board is in front again.
constexpr float kCoveredRetry = 0.25f;

}  // namespace

const TutorialPointer::Step* TutorialPointer::Find(int step) {
  if (step < 1 || step > Steps) return nullptr;
  return &kSteps[step - 1];
}

const char* TutorialPointer::TextKey(const Step& s) {
  return s.text == 1 ? "点击匹配相同的图块" : "超过3个转折不能被连接";
}

bool TutorialPointer::Opens(const Step& s, int x, int y) {
  return (x == s.first.X && y == s.first.Y) || (x == s.second.X && y == s.second.Y);
}

void TutorialPointer::Point(int step, std::function<bool()> on, std::function<bool()> front,
                            std::function<std::optional<ui::Vec2>(Cell)> centre) {
  const Step* s = Find(step);
  // An unknown step leaves the earlier one and its callbacks in force.
  if (!s) return;
  step_ = step;
  on_ = std::move(on);
  front_ = std::move(front);
  centre_ = std::move(centre);
  Arm(step, s->delay);
}

void TutorialPointer::Arm(int step, float delay) {
  ui::TweenManager* tw = UIUtil::Tweens();
  if (!tw) return;
  std::weak_ptr<void> alive = alive_;
  tw->DelayedCall(delay).SetLife(alive).OnComplete([this, step](ui::GTweener&) {
    // A timer from an earlier step finds step_ changed and ends here.
    if (step_ != step || !on_ || !on_()) return;
    if (front_ && !front_()) {
      Arm(step, kCoveredRetry);
      return;
    }
    // Find cannot give null, as Point let only a valid step through.
    const Step& g = *Find(step);
    const std::optional<ui::Vec2> a = centre_(g.first);
    const std::optional<ui::Vec2> b = centre_(g.second);
    if (!a || !b) return;
    GuideHand::ShowMove(a->x, a->y, b->x, b->y, 1, 999999, true, 2);
  });
}

}  // namespace pl
