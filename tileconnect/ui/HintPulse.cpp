/*
 * Shows a hint by pulsing two tiles and sliding the hand between them, and counts the idle time
 * before the next one. Show starts endless tweens that Clear or Leave must stop, while the hand
 * ends by its own timer. Forget only drops the pointers, because the buttons may no longer exist.
 */
#include "tileconnect/ui/HintPulse.h"

#include "framework/ui/UIUtil.h"
#include "shell/GuideHand.h"
#include "ui/GButton.h"
#include "ui/GTween.h"

namespace pl {
namespace {

// The scale is reset first, so a repeated hint starts from full size and not from the middle of an
// old pulse.
void Pulse(ui::GButton* button) {
  ui::TweenManager* tw = UIUtil::Tweens();
  if (!button || !tw) return;
  tw->Kill(button);
  button->SetScale(1, 1);
  tw->Scale(*button, {0.6f, 0.6f}, 0.25f).SetRepeat(-1, true).SetTarget(button).SetLife(button->LifeToken());
}

void StopPulse(ui::GButton* button) {
  ui::TweenManager* tw = UIUtil::Tweens();
  if (!button || !tw) return;
  tw->Kill(button);
  button->SetScale(1, 1);
}

}  // namespace

void HintPulse::Show(ui::GButton* a, ui::GButton* b, float half) {
  a_ = a;
  b_ = b;
  Pulse(a_);
  Pulse(b_);
  shown_ = true;
  if (!a_ || !b_) return;
  const ui::Vec2 pa = a_->LocalToRoot({half, half});
  const ui::Vec2 pb = b_->LocalToRoot({half, half});
  GuideHand::StopGuide();
  GuideHand::ShowMove(pa.x, pa.y, pb.x, pb.y, 1.8f, 1, true, 2);
  ui::TweenManager* tw = UIUtil::Tweens();
  if (!tw) return;
  // An earlier timer would otherwise stop the new hand too soon.
  if (handStop_) handStop_->Kill();
  std::weak_ptr<void> alive = alive_;
  handStop_ = &tw->DelayedCall(HandSeconds).SetLife(alive).OnComplete([this](ui::GTweener&) {
    handStop_ = nullptr;
    GuideHand::StopGuide();
  });
}

void HintPulse::Clear() {
  StopPulse(a_);
  StopPulse(b_);
  a_ = b_ = nullptr;
  shown_ = false;
}

void HintPulse::Leave(ui::GButton& button) {
  if (&button == a_ || &button == b_) StopPulse(&button);
}

void HintPulse::Forget() {
  alive_ = std::make_shared<int>(0);
  a_ = b_ = nullptr;
  handStop_ = nullptr;
  shown_ = false;
}

// Starting from 7000 in steps of 16, 437 calls leave 8, and the 438th goes to -8, returns true and
// starts over.
bool HintPulse::IdleTick() {
  idle_ -= IdleStep;
  if (idle_ >= 0) return false;
  idle_ = IdleStart;
  return true;
}

}  // namespace pl
