/*
 * Runs a continue offer: a countdown with three ways to accept, by ad, free or with coins. Each
 * way, and the ad shown at time-up, leads to ShowSuccess, which marks the offer as taken and plays
 * the success animation before OnSuccessShown lets the subclass finish. Closing hands gaveUp_ to
 * the callback. Ad and animation callbacks can come late, so they check the life token and the
 * opening they belong to.
 */
#include "tileconnect/windows/ContinueWndBase.h"

#include <utility>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "tileconnect/KuvData.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GProgressBar.h"
#include "ui/GTextField.h"
#include "ui/Transition.h"

namespace pl {

ContinueWndBase::ContinueWndBase(std::string_view storedKey, std::string_view descKey)
    : key_(storedKey), descKey_(descKey) {}

ContinueWndBase::~ContinueWndBase() = default;

void ContinueWndBase::OnOpen() {
  BaseWnd::OnOpen();
  // Numbers the opening, so a callback started in an earlier one does not act on this one.
  ++openId_;
  // Giving up is the default and only ShowSuccess clears it, so closing in any other way reports a
  // refusal.
  gaveUp_ = true;
  counting_ = true;
  leftMs_ = CountdownMs;
  shownSecond_ = CountdownMs / 1000;
  // The key is 0 until the first successful continue; until then the free button takes the place
  // of the ad button.
  firstFree_ = PlayerPrefsMgr::GetInt(key_, 0) == 0;

  ui::GComponent* view = GetView();
  SetTitle("继续游戏?");
  if (auto* title = dynamic_cast<ui::GTextField*>(TitleField())) title->SetAutoSize(ui::AutoSize::Shrink);
  if (ui::GObject* desc = view->GetChild("_DescLab")) desc->SetTextKey(descKey_);
  if (ui::GObject* done = view->GetChild("_SuccessLab")) done->SetTextKey("成功[大]");
  bar_ = view->GetChildAs<ui::GProgressBar>("bar");
  if (bar_) {
    bar_->SetMax(static_cast<float>(CountdownMs));
    bar_->SetValue(leftMs_);
    // The bar is the whole message; a "9400/10000" on it would only be noise.
    if (ui::GObject* number = bar_->GetChild("title")) number->SetVisible(false);
  }
  BindButton("_LookAdsBtn", "继续", &ContinueWndBase::OnLookAds);
  BindButton("_FreeBtn", "免费[大]", &ContinueWndBase::OnFree);
  // The empty text key leaves the caption alone, as the price is written on it just below.
  BindButton("_CoinContinueBtn", "", &ContinueWndBase::OnCoinContinue);
  if (ui::GObject* coin = view->GetChild("_CoinContinueBtn")) coin->SetText(std::to_string(ContinuePrice));
  if (ui::GObject* free = view->GetChild("_FreeBtn")) free->SetVisible(firstFree_);
  if (ui::GObject* look = view->GetChild("_LookAdsBtn")) look->SetVisible(!firstFree_);
}

void ContinueWndBase::BindButton(const char* name, std::string_view textKey, void (ContinueWndBase::*action)()) {
  auto* button = GetView()->GetChildAs<ui::GButton>(name);
  // A missing button is logged and left out; the rest of the window still works.
  if (!button) {
    engine::Log::Error(ComponentName() + " 缺少子对象：" + name);
    return;
  }
  if (!textKey.empty()) button->SetTextKey(textKey);
  // The shared buttons keep one size; long translations ("Продолжить") shrink into it.
  if (auto* title = button->GetChildAs<ui::GTextField>("title")) title->SetAutoSize(ui::AutoSize::Shrink);
  std::weak_ptr<int> life = life_;
  button->OnClick([this, life, action](ui::EventContext&) {
    if (!life.expired()) (this->*action)();
  });
}

void ContinueWndBase::OnClose() {
  BaseWnd::OnClose();
  // The pointer leads into the view, so it is dropped on closing.
  bar_ = nullptr;
  counting_ = false;
  // Taken out first: the callback may set this window up again.
  std::function<void(bool)> done = std::move(onClose_);
  onClose_ = nullptr;
  if (done) done(gaveUp_);
}

bool ContinueWndBase::OnUpdate(float elapsedMs) {
  // While a subclass holds the countdown no time is taken off, so it goes on from the same value.
  if (!counting_ || !IsCreated() || HoldsCountdown()) return false;
  leftMs_ -= elapsedMs;
  if (leftMs_ < 0) leftMs_ = 0;
  if (bar_) bar_->SetValue(leftMs_);
  // Whole seconds, rounded down: 9400 ms gives 9, and the tick sounds when the time falls from
  // 9000 to 8999 and the number becomes 8.
  const int second = static_cast<int>(leftMs_) / 1000;
  if (second != shownSecond_) {
    shownSecond_ = second;
    MsgBus::PlayClipSound(TickSound, 1);
  }
  if (leftMs_ <= 0) OnTimeUp();
  return true;
}

void ContinueWndBase::OnTimeUp() {
  // Stops OnUpdate from calling this again while the ad is up.
  counting_ = false;
  std::weak_ptr<int> life = life_;
  const int openId = openId_;
  MsgBus::ShowIntersVideo([this, life, openId](bool watched) {
    // A continue bought meanwhile stands, whatever the ad says.
    if (life.expired() || openId != openId_ || !IsCreated() || !gaveUp_) return;
    if (watched)
      ShowSuccess();
    else
      Close();
  });
}

void ContinueWndBase::OnCoinContinue() {
  if (!IsCreated() || !gaveUp_) return;
  // Too few coins opens the shop and leaves the offer standing, so the player can buy and press
  // again.
  if (MsgBus::GetCoin() < ContinuePrice) {
    MsgBus::PostInt(MsgId::OpenShop, 1);
    return;
  }
  IMsgResult* paid = MsgBus::PostInt(MsgId::UseCoin, ContinuePrice);
  // Only an answer of 1 counts as paid; otherwise the offer stays open and nothing is granted.
  if (!paid || paid->AsInt() != 1) {
    engine::Log::Error(ComponentName() + " 扣除金币失败");
    return;
  }
  if (ui::GObject* done = GetView()->GetChild("_SuccessLab")) done->SetTextKey("购买成功!");
  ShowSuccess();
}

void ContinueWndBase::OnLookAds() {
  if (!IsCreated() || !gaveUp_) return;
  std::weak_ptr<int> life = life_;
  const int openId = openId_;
  MsgBus::ShowVideo([this, life, openId](bool watched) {
    // An ad not watched to its end changes nothing here. If another continue came first,
    // ShowSuccess returns at its own gaveUp_ check.
    if (watched && !life.expired() && openId == openId_) ShowSuccess();
  });
}

void ContinueWndBase::OnFree() {
  // The stored key is read again: the free continue is once ever, not once per open.
  if (PlayerPrefsMgr::GetInt(key_, 0) != 0) return;
  ShowSuccess();
}

void ContinueWndBase::ShowSuccess() {
  if (!IsCreated() || !gaveUp_) return;
  // Cleared before anything else, so a second button or a late ad cannot grant the continue twice.
  gaveUp_ = false;
  MsgBus::PostTaskType(MsgId::CompleteTask, KuvTask::LJ_Continue, 1, 1);
  // Set for each kind of continue, so one paid with coins or an ad uses up the free one as well.
  PlayerPrefsMgr::SetInt(key_, 1);
  counting_ = false;
  BlockTouch();
  MsgBus::PlayClipSound(SuccessSound, 1);
  std::weak_ptr<int> life = life_;
  const int openId = openId_;
  // The window may have closed or opened again while the animation played, so the opening is
  // checked once more.
  auto shown = [this, life, openId] {
    if (!life.expired() && openId == openId_ && IsCreated()) OnSuccessShown();
  };
  // Without the transition the success step follows at once, so the window does not get stuck.
  if (ui::Transition* t = GetView()->GetTransition("showSuccess"))
    t->Play(shown);
  else
    shown();
}

}  // namespace pl
