/*
 * A reward box holding coins, bombs and shuffles, claimed once or multiplied after a video.
 * Claiming goes through Close, which is overridden so that claim_ can bring in the payout before
 * the base class closes. Pay starts three flights, each granting its reward when it lands, and the
 * coin flight calls Close again. OnClose then runs the callback given to Setup.
 */
#include "tileconnect/results/OpenStarWnd.h"

#include <string>

#include "economy/RewardFlight.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/results/FitTitle.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/Transition.h"

namespace pl {
namespace {

constexpr const char* kSound = "通用-礼包奖励";
constexpr const char* kBombIcon = "ui://Game/zjm_xxlb_tb_zd";
constexpr const char* kShuffleIcon = "ui://Game/zjm_xxlb_tb_ts";

// The root position of a reward cell's picture, where its flight starts.
Vec2 IconPos(ui::GComponent* view, const char* cell) {
  auto* item = view ? view->GetChildAs<ui::GComponent>(cell) : nullptr;
  // A cell missing from the view does not stop the payout; its flight starts from the screen
  // centre.
  if (!item) return ScreenInfo::CenterPos();
  ui::GObject* icon = item->GetChild("icon");
  // The middle of the picture, in root coordinates; a cell without a picture uses its own middle.
  const ui::Vec2 p = icon ? icon->LocalToRoot({icon->Width() / 2, icon->Height() / 2})
                          : item->LocalToRoot({item->Width() / 2, item->Height() / 2});
  return {p.x, p.y};
}

}  // namespace

OpenStarWnd::OpenStarWnd(bool levelBox) : levelBox_(levelBox) {}
OpenStarWnd::~OpenStarWnd() = default;

void OpenStarWnd::Setup(std::function<void()> onClose) { onClose_ = std::move(onClose); }

void OpenStarWnd::OnOpen() {
  BaseWnd::OnOpen();
  // The box that a full level bar opens takes taps at once.
  SetTapsWhileShowing(levelBox_);
  // A box can be opened again, so the multiplier and the claim from the last time are cleared
  // before the buttons are wired.
  multiplier_ = 1;
  claim_.Reset();
  ui::GComponent* view = GetView();
  std::weak_ptr<int> life = life_;
  if (auto* claim = view->GetChildAs<ui::GButton>("_Claim")) {
    claim->SetTextKey("领取");
    FitTitle(claim);
    claim->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) Close();
    });
  } else {
    engine::Log::Error("OpenStarWnd 缺少子对象：_Claim");
  }
  if (auto* twice = view->GetChildAs<ui::GButton>("_ClaimBtnx2")) {
    twice->SetTextKeyFormat("领取 x{0}", {std::to_string(Doubled)});
    FitTitle(twice);
    twice->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnClaimDouble();
    });
  } else {
    engine::Log::Error("OpenStarWnd 缺少子对象：_ClaimBtnx2");
  }
  // These are the amounts of a plain claim; the labels do not change when the reward is
  // multiplied.
  for (auto [cell, amount] : {std::pair{"_item1", Coins}, std::pair{"_item2", Bombs}, std::pair{"_item3", Shuffles}})
    if (auto* item = view->GetChildAs<ui::GComponent>(cell)) item->SetText("x" + std::to_string(amount));
  if (!levelBox_) MsgBus::PlayClipSound(kSound, 1);
}

void OpenStarWnd::OnShown() {
  if (ui::GComponent* view = GetView())
    if (ui::Transition* show = view->GetTransition("show")) show->Play();
}

void OpenStarWnd::OnClaimDouble() {
  // The video's reward only raises the multiplier; the granting is left to Pay, which reads it.
  claim_.AskVideo(*this, [this] { multiplier_ = Doubled; });
}

void OpenStarWnd::Close(std::function<void()> onClosed) {
  // The closing action captures onClosed by reference, so it may run only during this call. Each
  // call to Close brings its own, including the one made at the end of Pay.
  claim_.Close(*this, [this] { Pay(); }, [&] { BaseWnd::Close(std::move(onClosed)); });
}

void OpenStarWnd::Pay() {
  BlockTouch();
  // Copied now, so the flights grant what was claimed even if the box is reopened and multiplier_
  // reset before they land.
  const int k = multiplier_;
  ui::GComponent* view = GetView();
  // Props are stored by the game's data, which outlives the window: their grants need no life check.
  RewardFlight::Play(IconPos(view, "_item2"), CoinIconPos, CoinIcon(), kBombIcon, k - 1,
                     [k] { KuvData::Grant(PropKind::Bom, Bombs * k); });
  RewardFlight::Play(IconPos(view, "_item3"), CoinIconPos, CoinIcon(), kShuffleIcon, k - 1,
                     [k] { KuvData::Grant(PropKind::Refash, Shuffles * k); });
  std::weak_ptr<int> life = life_;
  RewardFlight::Play(ScreenInfo::CenterPos(), CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons, [this, life, k] {
    const int amount = Coins * k;
    // The coins are credited before the life check, so losing the window during the flight does
    // not lose them.
    MsgBus::InCome(amount, "在线奖励=>" + std::to_string(amount));
    if (life.expired() || !IsCreated()) return;
    Close();
  });
}

void OpenStarWnd::OnClose() {
  // Noted before the base close, so a close of a box that was not open keeps the callback for
  // later.
  const bool wasOpen = IsCreated();
  BaseWnd::OnClose();
  claim_.Reset();
  if (!wasOpen) return;
  // Once per opening: the action may open or close other windows, even this one again.
  std::function<void()> action = std::move(onClose_);
  // Cleared before the call, so that a new callback set by the action is not wiped afterwards.
  onClose_ = nullptr;
  if (action) action();
}

}  // namespace pl
