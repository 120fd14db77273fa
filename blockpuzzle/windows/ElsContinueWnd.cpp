/*
 * Offers a continue and reduces every way out to one flag, accepted_, which OnClose reads to pick
 * the outcome. OnOpen resets the state and shows either the free or the video button, OnShown
 * starts the count and OnUpdate runs it down. Accept closes with the flag set, while OnTimeUp lets
 * an ad decide. SetOutcomes has to be called before the close and again for a later open, because
 * closing uses the outcomes up.
 */
#include "blockpuzzle/windows/ElsContinueWnd.h"

#include <utility>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GProgressBar.h"
#include "ui/GTextField.h"

namespace pl {

void ElsContinueWnd::SetOutcomes(std::function<void()> accepted, std::function<void()> declined) {
  onAccepted_ = std::move(accepted);
  onDeclined_ = std::move(declined);
}

void ElsContinueWnd::OnOpen() {
  BaseWnd::OnOpen();
  ++openId_;
  accepted_ = false;
  counting_ = false;
  leftMs_ = CountdownMs;
  shownSecond_ = CountdownMs / 1000;
  ui::GComponent* view = GetView();
  bar_ = view->GetChildAs<ui::GProgressBar>("bar");
  if (bar_) {
    bar_->SetMax(static_cast<float>(CountdownMs));
    bar_->SetValue(leftMs_);
    if (ui::GObject* number = bar_->GetChild("title")) number->SetVisible(false);
  }
  if (ui::GObject* desc = view->GetChild("_DescLab")) desc->SetTextKey("获取3个单块！");
  MsgBus::PostNil(MsgId::RefashPhb);
  SetTitle("继续[大]");
  if (ui::GObject* title = view->GetChild("title")) title->SetTextKey("继续游戏?");

  const std::string key(PrefKeys::ElsContinueWndKey);
  firstFree_ = PlayerPrefsMgr::GetInt(key, 0) == 0;
  // Written at open and not on acceptance, so the free offer is spent even when it is declined:
  // the first open reads 0, the next one reads 1.
  PlayerPrefsMgr::SetInt(key, 1);
  std::weak_ptr<int> life = life_;
  const int openId = openId_;
  auto* free = view->GetChildAs<ui::GButton>("_FreeBtn");
  auto* look = view->GetChildAs<ui::GButton>("_LookAdsBtn");
  if (!free || !look) engine::Log::Error("1010ContinueWnd 缺少子对象：_FreeBtn / _LookAdsBtn");
  if (free) {
    free->SetVisible(firstFree_);
    free->SetTextKey("免费[大]");
    free->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) Accept();
    });
  }
  if (look) {
    look->SetVisible(!firstFree_);
    look->SetTextKey("继续[大]");
    look->OnClick([this, life, openId](ui::EventContext&) {
      if (life.expired() || accepted_) return;
      // The count waits while the video plays; a video that fails gives the time back.
      const bool wasCounting = counting_;
      counting_ = false;
      MsgBus::ShowVideo([this, life, openId, wasCounting](bool watched) {
        // life covers a destroyed window, openId one that was closed and opened again while the
        // video played.
        if (life.expired() || openId != openId_ || !IsCreated()) return;
        if (watched)
          Accept();
        else
          counting_ = wasCounting;
      });
    });
  }
  for (ui::GButton* b : {free, look})
    if (auto* t = b ? b->GetChildAs<ui::GTextField>("title") : nullptr) t->SetAutoSize(ui::AutoSize::Shrink);
  if (CloseButton()) CloseButton()->SetVisible(false);
}

void ElsContinueWnd::OnShown() {
  // The free button may have accepted before the window is fully shown; the count must not start
  // then.
  if (!IsCreated() || accepted_) return;
  if (CloseButton()) CloseButton()->SetVisible(true);
  counting_ = true;
}

bool ElsContinueWnd::OnUpdate(float elapsedMs) {
  if (!counting_ || !IsCreated()) return false;
  leftMs_ -= elapsedMs;
  if (leftMs_ < 0) leftMs_ = 0;
  if (bar_) bar_->SetValue(leftMs_);
  // The division truncates, so a first update to 9984 ms already goes from 10 to 9 and ticks; the
  // last tick comes once less than 1000 ms are left.
  const int second = static_cast<int>(leftMs_) / 1000;
  if (second != shownSecond_) {
    shownSecond_ = second;
    MsgBus::PlayClipSound(TickSound, 1);
  }
  if (leftMs_ <= 0) OnTimeUp();
  return true;
}

void ElsContinueWnd::OnTimeUp() {
  // Stopped first, or the next update would find zero again and ask for a second ad. Touch is
  // blocked so that no button decides in the meantime.
  counting_ = false;
  BlockTouch();
  std::weak_ptr<int> life = life_;
  const int openId = openId_;
  MsgBus::ShowIntersVideo([this, life, openId](bool watched) {
    if (life.expired() || openId != openId_ || !IsCreated()) return;
    // An unwatched ad leaves accepted_ false, so the same Close leads to the declined outcome.
    if (watched) accepted_ = true;
    Close();
  });
}

void ElsContinueWnd::Accept() {
  if (!IsCreated() || accepted_) return;
  accepted_ = true;
  counting_ = false;
  Close();
}

void ElsContinueWnd::OnClose() {
  BaseWnd::OnClose();
  bar_ = nullptr;
  counting_ = false;
  // Taken out first: an outcome may open this window again.
  std::function<void()> done = std::move(accepted_ ? onAccepted_ : onDeclined_);
  onAccepted_ = nullptr;
  onDeclined_ = nullptr;
  if (done) done();
}

}  // namespace pl
