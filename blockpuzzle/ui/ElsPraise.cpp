/*
 * Turns a cleared-line count into a Look and plays it after Delay as a transition, a sound and a
 * shake of the view; with one line or none Show ends early.
 */
#include "blockpuzzle/ui/ElsPraise.h"

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/Transition.h"

namespace pl {

ElsPraise::ElsPraise(ui::GComponent& view) : view_(view), good_(view.GetChildAs<ui::GComponent>("good")) {
  if (good_)
    point_ = good_->Position();
  else
    engine::Log::Error("1010AddOneWnd 缺少子对象：good");
}

// The amplitude is 1.3 per line throughout, so 5 lines give 6.5; on false `look` stays untouched.
bool ElsPraise::LookFor(int lines, Look& look) {
  if (lines <= 1) return false;
  if (lines == 2)
    look = {"show", "通用-good", 2.6f, 0.2f};
  else if (lines == 3)
    look = {"show2", "通用-great", 3.9f, 0.3f};
  else
    look = {"show3", "通用-perfect", 1.3f * static_cast<float>(lines), 0.5f};
  return true;
}

void ElsPraise::Show(int lines) {
  Look look{};
  ui::GRoot* root = ui::GRoot::Current();
  if (!LookFor(lines, look) || !root) return;
  std::weak_ptr<int> life = life_;
  std::weak_ptr<void> viewLife = view_.LifeToken();
  // Both tokens are needed: the callback uses this as well as the view, and either may be gone
  // when the delay ends.
  root->Tweens().DelayedCall(Delay).SetLife(viewLife).OnComplete([this, life, look](ui::GTweener&) {
    if (life.expired()) return;
    if (good_)
      if (ui::Transition* t = good_->GetTransition(look.transition)) t->Play();
    MsgBus::PlayClipSound(look.sound, 1);
    view_.Shake(look.amplitude, look.seconds).SetEase(ui::EaseType::BackInOut);
  });
}

}  // namespace pl
