// The window's bars and helpers around the board: the play tick (countdown, idle hint,
// alarm, bomb fuse), hints, the star bar, the title, the time bonus and the tutorial steps.
#include "tileconnect/ui/KuvGameWnd.h"

#include "framework/ui/WndMgr.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <optional>
#include <string>

#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/ui/UIUtil.h"
#include "framework/ui/WndMgr.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/KuvProps.h"
#include "tileconnect/LLLBox.h"
#include "ui/Controller.h"
#include "ui/Event.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GProgressBar.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/Transition.h"

namespace pl {

// The level test comes first, so up to level 4 KuvData::Use is not reached and nothing is taken
// from stock; above that, Use decides. A hint that is already showing ends the call before either
// test, so tapping the prop twice costs nothing extra.
void KuvGameWnd::ShowHint(bool fromProp, bool free) {
  if (hint_.Shown() || !ctrl_) return;
  const bool allowed = CurrentLevel() <= FreeHintMaxLevel || KuvData::Use(PropKind::Tip, free);
  CellPath path;
  MoveTest::Result result;
  if (allowed) {
    if (!ctrl_->AnyMove(path, &result)) return;
    const auto& tiles = ctrl_->Tiles();
    // The result holds indices into Tiles(), not pointers, so both tiles are looked up before
    // anything can change that list.
    const LLLBox* a = tiles[static_cast<std::size_t>(result.first)];
    const LLLBox* b = tiles[static_cast<std::size_t>(result.second)];
    int horizontal = 0;
    int vertical = 0;
    // The two counts are dropped afterwards, because ClearHint finds the hint's pieces by their
    // model page. With demoKind 0 the lines stand at full length at once, so the step time has no
    // effect here.
    lines_.Link(path, horizontal, vertical, true, 0, true, 0.5f);
    hint_.Show(ButtonAt(a->X, a->Y), ButtonAt(b->X, b->Y), static_cast<float>(Geometry().Half()));
    MsgBus::PlayClipSound("KUV_提示", 1);
    // The free hint after an idle spell is no use of the prop.
    if (fromProp) MsgBus::UmengLog("USE", "提示道具");
    return;
  }
  if (fromProp) MsgBus::PostInt(MsgId::OpenBuyToolsWnd, 3);
}

void KuvGameWnd::ClearHint() {
  hint_.Clear();
  lines_.ReleaseModel(LineModel::Hint);
  if (tipLab_) tipLab_->SetVisible(false);
}

void KuvGameWnd::FlashHintButton() { props_.Flash(); }

void KuvGameWnd::RefreshPropBar() { props_.Refresh(CurrentLevel()); }

// Returns true only in the frame the bomb fuse explodes. The alarm is updated before the fuse is
// looked at, so it works with or without a bomb on the board.
bool KuvGameWnd::Tick(int remainingMs) {
  // Redraws and saves only once the time has moved a full second from the last value shown, in
  // either direction, so added time shows too. After 60000, a tick at 59016 is skipped and one at
  // 59000 is shown. The large negative start value lets the first tick through.
  if (std::abs(remainingMs - lastShown_) >= 1000) {
    countdown_.Show(remainingMs);
    lastShown_ = remainingMs;
    if (ctrl_) ctrl_->Save();
  }
  if (hint_.IdleTick()) {
    if (CurrentLevel() <= FreeHintMaxLevel) {
      if (tipLab_) {
        tipLab_->SetTextKey("连接一样的图案!");
        tipLab_->SetVisible(true);
      }
      ShowHint(false, true);
    }
    FlashHintButton();
  }
  UpdateAlarm(remainingMs);
  if (!fuse_) return false;
  // Tick receives only the time left, so the fuse burns by the frame length that OnUpdate stored.
  const BombFuse::Step step = fuse_->Advance(static_cast<int>(frameMs_));
  if (step == BombFuse::Step::Finished) {
    // DropBombFuse empties fuse_, so the method must leave here, before the code below reads it.
    DropBombFuse();
    return false;
  }
  if (step == BombFuse::Step::Exploded) return true;
  if (fuseButton_) {
    UIUtil::SetPage(fuseButton_->GetChildAs<ui::GComponent>("bom"), "_Model", fuse_->Warning() ? 1 : 0);
    if (auto* bar = fuseButton_->GetChildAs<ui::GProgressBar>("bar")) {
      bar->SetMax(static_cast<float>(fuse_->BarMax()));
      bar->SetValue(static_cast<float>(fuse_->BarValue()));
    }
  }
  return false;
}

// The transition's own playing state serves as the flag, so the sound is posted once per start and
// not every frame. The range is 1 to 29999: 30000 is still quiet, and both reaching 0 and gaining
// time above the limit stop the alarm and hide the glow.
void KuvGameWnd::UpdateAlarm(int remainingMs) {
  ui::GComponent* view = GetView();
  ui::Transition* djs = view ? view->GetTransition("djs") : nullptr;
  if (!djs) return;
  if (remainingMs > 0 && remainingMs <= AlarmBelowMs) {
    if (!djs->IsPlaying()) {
      if (faguang_) faguang_->SetVisible(true);
      djs->Play();
      MsgBus::PlayClipSound("倒计时报警", 3);
    }
  } else if (djs->IsPlaying()) {
    djs->Stop();
    if (faguang_) faguang_->SetVisible(false);
  }
}

// The pages are reset while the pointer is still held: buttons are pooled, and the next tile given
// this one would otherwise show a bomb. Calling it with no fuse burning changes nothing.
void KuvGameWnd::DropBombFuse() {
  if (fuseButton_) {
    UIUtil::SetPage(fuseButton_, "bomStatus", 0);
    UIUtil::SetPage(fuseButton_->GetChildAs<ui::GComponent>("bom"), "_Model", 0);
  }
  fuse_.reset();
  fuseButton_ = nullptr;
}

bool KuvGameWnd::OnUpdate(float elapsedMs) {
  frameMs_ = elapsedMs;
  sparks_.Update(elapsedMs);
  return BaseWnd::OnUpdate(elapsedMs);
}

ui::GObject* KuvGameWnd::DjsBar() const { return countdown_.Bar(); }

void KuvGameWnd::TickUfo(int elapsedMs) { fx_.TickUfo(static_cast<float>(elapsedMs)); }
void KuvGameWnd::TickOnlineButton(int elapsedMs) {
  if (online_) online_->OnUpdate(static_cast<float>(elapsedMs));
}

void KuvGameWnd::ShowTitle(const std::string& title) {
  if (!title_) return;
  // The challenge title is a text key; level titles ("Lv.12") are shown as they stand.
  if (title == "挑战")
    title_->SetTextKey(title);
  else
    title_->SetText(title);
}

// Plays the level-up transition even without bonus stars. With them, at most 8 stars fly to the
// target star while the countdown bar is run down in as many steps. The star bar itself waits for
// the arrival callback.
void KuvGameWnd::TimeBonus(int remainingMs, int bonusStars) {
  if (ui::Transition* t = GetView() ? GetView()->GetTransition("LevelUp") : nullptr) t->Play();
  if (bonusStars < 1) return;
  const int n = std::min(bonusStars, 8);
  const ui::Vec2 from = countdown_.IconRootPos();
  const ui::Vec2 to = TargetStarRoot();
  // The flight is run by another part of the program and may land after the window is gone, so the
  // callback tests this token before it touches any member.
  std::weak_ptr<void> alive = life_;
  // The bonus is already on the meter; the bar shows it when its stars arrive.
  auto arrived = [this, alive] {
    if (alive.expired()) return;
    BumpTargetStar();
    if (ctrl_) {
      ctrl_->Meter().MarkDirty();
      ctrl_->Meter().Refresh(this);
    }
  };
  if (!MsgBus::PostCbVec2Img(MsgId::PlayLoopBeizer, Vec2{from.x, from.y}, Vec2{to.x, to.y}, arrived, nullptr,
                             static_cast<float>(n), "ui://Game/xian_dian1", 8, -150))
    arrived();  // nothing flies: the bar shows it at once
  ui::TweenManager* tw = UIUtil::Tweens();
  if (!tw) return;
  // n is at least 1 here, so the division holds. With 20000 ms and 4 stars the drop is 5000: the
  // bar shows 15000 at once, then 10000, 5000 and 0 after 0.15, 0.30 and 0.45 seconds.
  const int drop = remainingMs / n;
  countdown_.Show(std::max(0, remainingMs - drop));
  for (int i = 1; i < n; ++i) {
    const int shown = remainingMs - drop * (i + 1);
    tw->DelayedCall(0.15f * static_cast<float>(i)).SetLife(alive).OnComplete([this, shown](ui::GTweener&) {
      countdown_.Show(std::max(0, shown));
    });
  }
}

// Acts on the whole UI root and not just this window, so other windows stop reacting too until it
// is called again with true.
void KuvGameWnd::SetTouchable(bool touchable) {
  if (ui::GRoot* root = ui::GRoot::Current()) root->SetTouchable(touchable);
}

void KuvGameWnd::PlayFirework() {
  ui::GComponent* view = GetView();
  if (!view) return;
  PlayEffect("Effect/firework", {view->X(), 100 - view->Y() + ScreenInfo::CenterPos().y}, 100, 5);
}

void KuvGameWnd::ShowStars(int litStars, int barMax, int value) {
  if (lvBox_) {
    for (int i = 1; i <= 3; ++i) {
      auto* star = lvBox_->GetChildAs<ui::GButton>("star" + std::to_string(i));
      if (star) star->SetGrayed(litStars < i);
    }
  }
  if (!starBar_) return;
  // A fill still running from an earlier call would keep writing its own values, so it is stopped
  // before the new one starts from wherever the bar stands.
  if (ui::TweenManager* tw = UIUtil::Tweens()) tw->Kill(starBar_);
  // At least 1, so that an empty meter does not give the bar a zero range.
  starBar_->SetMax(static_cast<float>(std::max(1, barMax)));
  if (ui::TweenManager* tw = UIUtil::Tweens()) {
    ui::GProgressBar* bar = starBar_;
    tw->To(bar->Value(), static_cast<float>(value), 0.5f)
        .SetTarget(bar)
        .SetLife(bar->LifeToken())
        .OnUpdate([bar](ui::GTweener& t) { bar->SetValue(t.Value()); });
  } else {
    starBar_->SetValue(static_cast<float>(value));
  }
  if (!ctrl_ || !lvBox_) return;
  // Markers at their thresholds along the bar.
  const StarMeter& m = ctrl_->Meter();
  // Placed anew on each call, so the markers follow the meter's current thresholds and the bar's
  // current width.
  const int thresholds[3] = {m.OneStar(), m.TwoStar(), m.ThreeStar()};
  for (int i = 0; i < 3; ++i)
    if (ui::GObject* star = lvBox_->GetChild("star" + std::to_string(i + 1)))
      star->SetX(starBar_->X() + static_cast<float>(m.MarkerX(starBar_->Width(), thresholds[i])));
}

// Does nothing for an unknown step or outside the tutorial. A button without a tile is locked like
// the others; RemoveButton lifts the lock again when a button leaves the board during the
// tutorial.
void KuvGameWnd::OnGuide(int step) {
  const TutorialPointer::Step* s = TutorialPointer::Find(step);
  if (!s || !GuideActive()) return;
  if (tipDesc_) tipDesc_->SetTextKey(TutorialPointer::TextKey(*s));
  for (ui::GButton* b : buttons_) {
    const LLLBox* t = TileOf(*b);
    const bool open = t && TutorialPointer::Opens(*s, t->X, t->Y);
    UIUtil::SetPage(b, "IsCanTouch", open ? 0 : 1);
    b->SetTouchable(open);
  }
  // The pointer gets functions instead of buttons, so it can ask again later: a cell is looked up
  // afresh each time and gives nullopt once its button has gone.
  pointer_.Point(
      step, [this] { return GuideActive(); },
      [this] {
        const WndMgr* windows = WndMgr::Instance();
        return windows == nullptr || windows->TopShowing() == this;
      },
      [this](Cell c) -> std::optional<ui::Vec2> {
        ui::GButton* b = ButtonAt(c.X, c.Y);
        if (!b) return std::nullopt;
        return TileCentreRoot(*b);
      });
}

}  // namespace pl
