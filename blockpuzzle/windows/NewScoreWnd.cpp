/*
 * Runs a celebration on a timeline: opening plays the sound and starts two delayed calls, one for
 * the effects and one that closes the window. Closing then runs the action that Show stored. Both
 * calls check that the window still exists before they touch it.
 */
#include "blockpuzzle/windows/NewScoreWnd.h"

#include <utility>

#include "framework/bus/MsgBus.h"
#include "framework/effects/BlockEffect.h"
#include "framework/effects/VictoryEffect.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"

namespace pl {
namespace {

// The cannons' scale: the effect's own size in UI units.
constexpr int kCannonScale = 100;

}  // namespace

void NewScoreWnd::Show(std::function<void()> act) {
  act_ = std::move(act);
  Open();
}

void NewScoreWnd::OnOpen() {
  BaseWnd::OnOpen();
  MsgBus::PlayClipSound(Sound, 1);
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return;
  std::weak_ptr<int> life = life_;
  std::weak_ptr<void> viewLife = GetView()->LifeToken();
  // The view's token ties the call to this opening, while life tells whether the window object
  // itself still exists. life is tested first, because IsCreated needs a living object.
  root->Tweens().DelayedCall(EffectDelay).SetLife(viewLife).OnComplete([this, life](ui::GTweener&) {
    if (!life.expired() && IsCreated()) StartEffects();
  });
  root->Tweens().DelayedCall(ShowSeconds).SetLife(viewLife).OnComplete([this, life](ui::GTweener&) {
    if (!life.expired() && IsCreated()) Close();
  });
}

void NewScoreWnd::StartEffects() {
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return;
  // Both cannons at mid height of the screen, one at each side, shooting inwards.
  const float midY = root->Height() / 2;
  Victory_Right::Play(root->Width(), midY, kCannonScale, kCannonScale);
  Victory_Left::Play(0, midY, kCannonScale, kCannonScale);
  BlockEffect::Attach(GetView());
}

void NewScoreWnd::OnClose() {
  BaseWnd::OnClose();
  // Moved out and cleared before the call, so an action that calls Show again can store its
  // successor without losing it.
  std::function<void()> act = std::move(act_);
  act_ = nullptr;
  if (act) act();
}

}  // namespace pl
