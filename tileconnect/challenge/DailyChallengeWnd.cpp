/*
 * Draws the daily challenge from DailyChallengeData and turns taps into chest claims or a game
 * start. OnOpen checks the view's children and wires the buttons; OnShow then loads the data,
 * applies a due reset, redraws and restarts the countdown, in that order. While the window is
 * showing, OnUpdate runs the countdown and watches the device clock, and either can lead to a
 * reset and a redraw. The click handlers capture `this`, so they also carry a weak copy of life_
 * and do nothing once the window is destroyed.
 */
#include "tileconnect/challenge/DailyChallengeWnd.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/time/DateUtil.h"
#include "framework/ui/BottomBar.h"
#include "tileconnect/challenge/ChallengeRewardWnd.h"
#include "tileconnect/challenge/DailyChallengeData.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {
namespace {

// How often the device clock is compared with the reset (a changed date shows within this).
constexpr float kClockCheckMs = 1000;

std::string StageName(int i) { return "_Item" + std::to_string(i); }
std::string ChestName(int i) { return "_Reward" + std::to_string(i); }

}  // namespace

DailyChallengeWnd::DailyChallengeWnd() = default;
DailyChallengeWnd::~DailyChallengeWnd() = default;

void DailyChallengeWnd::OnOpen() {
  ui::GComponent* view = GetView();
  for (int i = 0; i < DailyChallengeData::Stages; ++i)
    if (!view->GetChildAs<ui::GButton>(StageName(i))) engine::Log::Error("DailyChallengeWnd 缺少子对象：" + StageName(i));
  for (int i = 0; i < DailyChallengeData::Chests; ++i)
    if (!view->GetChildAs<ui::GButton>(ChestName(i))) engine::Log::Error("DailyChallengeWnd 缺少子对象：" + ChestName(i));
  for (const char* name : {"_StarBtn", "_DescLab", "_BottomBtn"})
    if (!view->GetChild(name)) engine::Log::Error(std::string("DailyChallengeWnd 缺少子对象：") + name);
  // The bar wraps this view's component, so a new view gets a new bar, and a view without the
  // component drops the old one.
  if (auto* bar = view->GetChildAs<ui::GComponent>("_BottomBtn")) {
    bottom_ = std::make_unique<BottomBar>(*bar, this);
    // The function itself is passed, not its result, so the badge state can be asked for again
    // later.
    bottom_->SetChallengeRedQuery(DailyChallengeData::IsBadgeDue);
  } else {
    bottom_.reset();
  }
  if (ui::GObject* header = view->GetChild("header")) header->SetTextKey("每日挑战");
  BindButtons();
  BaseWnd::OnOpen();
}

void DailyChallengeWnd::BindButtons() {
  ui::GComponent* view = GetView();
  std::weak_ptr<int> life = life_;
  for (int i = 0; i < DailyChallengeData::Chests; ++i)
    if (auto* chest = view->GetChildAs<ui::GButton>(ChestName(i)))
      chest->OnClick([this, life, i](ui::EventContext&) {
        if (!life.expired()) OnChest(i);
      });
  if (auto* start = view->GetChildAs<ui::GButton>("_StarBtn")) {
    start->SetTextKey("开始游戏");
    start->OnClick([this, life](ui::EventContext&) {
      // Refresh() already disables the button when all is done; the test is repeated here so that
      // no ID is built from NextStage() with nothing left to play.
      if (life.expired() || DailyChallengeData::AllDone()) return;
      // The stage index is an offset: index 2 asks for challenge FirstChallengeId + 2.
      MsgBus::PostInt(MsgId::OpenKUV, DailyChallengeData::FirstChallengeId + DailyChallengeData::NextStage());
      // The board covers the window; a stage won shows it again.
      Hide();
    });
  }
}

void DailyChallengeWnd::OnShow() {
  // The reset has to be judged on loaded data, and Refresh() has to draw what the reset leaves, so
  // these calls cannot change places.
  DailyChallengeData::Load();
  DailyChallengeData::ResetIfDue();
  Refresh();
  StartCountdown();
  if (bottom_) {
    bottom_->SetPage(BottomBar::Challenge);
    bottom_->RefreshRed();
  }
}

void DailyChallengeWnd::StartCountdown() {
  countdown_ = CountdownText{};
  clockCheckMs_ = 0;
  // Seconds become whole milliseconds: 90.5 s left gives 90500, and a reset time already passed
  // gives 0 instead of a negative value.
  const double left = static_cast<double>(DailyChallengeData::ResetSeconds()) - DateUtil::NowSeconds();
  leftMs_ = left > 0 ? static_cast<std::int64_t>(left * 1000.0) : 0;
  // A tick of 0 ms hands over the label callback now, without waiting for the next OnUpdate.
  leftMs_ = countdown_.Tick([this](const std::string& text) { SetTimeText(text); }, leftMs_, 0);
}

void DailyChallengeWnd::SetTimeText(const std::string& text) {
  if (ui::GComponent* view = GetView())
    if (ui::GObject* desc = view->GetChild("_DescLab")) desc->SetText(text);
}

void DailyChallengeWnd::Refresh() {
  ui::GComponent* view = GetView();
  if (!view) return;
  for (int i = 0; i < DailyChallengeData::Stages; ++i)
    if (auto* stage = view->GetChildAs<ui::GButton>(StageName(i))) stage->SetSelected(DailyChallengeData::IsStageDone(i));
  for (int i = 0; i < DailyChallengeData::Chests; ++i) {
    auto* chest = view->GetChildAs<ui::GButton>(ChestName(i));
    if (!chest) continue;
    // One state drives four settings: Claimable sets "_CanClaim" to 1 and takes touches, Claimed
    // is selected, Locked is grey, and neither of the last two takes touches.
    const int state = DailyChallengeData::ChestState(i);
    ui::Controller* canClaim = chest->GetController("_CanClaim");
    if (canClaim) canClaim->SetSelectedIndex(state == DailyChallengeData::Claimable ? 1 : 0);
    chest->SetSelected(state == DailyChallengeData::Claimed);
    chest->SetGrayed(state == DailyChallengeData::Locked);
    chest->SetTouchable(state == DailyChallengeData::Claimable);
  }
  if (auto* start = view->GetChildAs<ui::GButton>("_StarBtn")) start->SetEnabled(!DailyChallengeData::AllDone());
}

void DailyChallengeWnd::OnChest(int chest) {
  // A refused claim ends here, with no reward window. After a successful one, Refresh() at the end
  // redraws the chest from its new state.
  if (!DailyChallengeData::ClaimChest(chest)) return;
  if (!reward_) reward_ = std::make_unique<ChallengeRewardWnd>();
  reward_->Setup(chest);
  reward_->Open();
  Refresh();
}

bool DailyChallengeWnd::OnUpdate(float elapsedMs) {
  if (!IsShowing()) return false;
  leftMs_ = countdown_.Tick([this](const std::string& text) { SetTimeText(text); }, leftMs_, elapsedMs);
  // Frame times add up to the check interval: at 16 ms a frame the clock is read on the 63rd
  // frame. The countdown runs on frame time alone, so it would not notice a device clock that was
  // moved forward.
  clockCheckMs_ += elapsedMs;
  const bool clockDue = clockCheckMs_ >= kClockCheckMs;
  if (clockDue) clockCheckMs_ = 0;
  if (leftMs_ <= 0 || (clockDue && DateUtil::NowSeconds() >= DailyChallengeData::ResetSeconds())) {
    if (DailyChallengeData::ResetIfDue()) Refresh();
    // Restarted even when no reset was due: if frame time ran 2 s ahead of the clock, leftMs_ goes
    // from 0 back to about 2000.
    StartCountdown();
  }
  return false;
}

void DailyChallengeWnd::OnClose() {
  BaseWnd::OnClose();
  // The bottom bar stays: its page switch runs after this close and the next view replaces it.
}

}  // namespace pl
