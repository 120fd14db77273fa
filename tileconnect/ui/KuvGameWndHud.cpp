// The window's bars and helpers around the board: the play tick (countdown, idle hint,
// alarm, bomb fuse), hints, the star bar, the title, the time bonus and the tutorial steps.
#include "tileconnect/ui/KuvGameWnd.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "framework/audio/SoundPlayer.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/MainScript.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/EffectObject.h"
#include "framework/tables/SoundTableMgr.h"
#include "framework/ui/UIUtil.h"
#include "shell/GuideHand.h"
#include "engine/App.h"
#include "tileconnect/EngineRandomSource.h"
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
#include "ui/Package.h"
#include "ui/Transition.h"

namespace pl {
namespace {

struct GuideStep {
  Cell first;
  Cell second;
  int text;
  float delay;
};

constexpr GuideStep GuideSteps[10] = {
    {{2, 5}, {4, 5}, 1, 1}, {{1, 6}, {3, 6}, 1, 1}, {{1, 3}, {5, 5}, 1, 1}, {{4, 7}, {5, 6}, 2, 1},
    {{4, 3}, {4, 6}, 2, 2}, {{2, 3}, {3, 4}, 1, 2}, {{4, 3}, {4, 6}, 1, 1}, {{2, 6}, {4, 4}, 1, 1},
    {{4, 7}, {5, 6}, 1, 1}, {{1, 4}, {5, 7}, 1, 1},
};

}  // namespace

void KuvGameWnd::Pulse(ui::GButton* button) {
  ui::TweenManager* tw = UIUtil::Tweens();
  if (!button || !tw) return;
  tw->Kill(button);
  button->SetScale(1, 1);
  tw->Scale(*button, {0.6f, 0.6f}, 0.25f).SetRepeat(-1, true).SetTarget(button).SetLife(button->LifeToken());
}

void KuvGameWnd::StopPulse(ui::GButton* button) {
  ui::TweenManager* tw = UIUtil::Tweens();
  if (!button || !tw) return;
  tw->Kill(button);
  button->SetScale(1, 1);
}

void KuvGameWnd::ShowHint(bool fromProp, bool free) {
  if (hintShown_ || !ctrl_) return;
  const bool allowed = CurrentLevel() <= FreeHintMaxLevel || KuvData::Use(PropKind::Tip, free);
  CellPath path;
  MoveTest::Result result;
  if (allowed) {
    if (!ctrl_->AnyMove(path, &result)) return;
    const auto& tiles = ctrl_->Tiles();
    const LLLBox* a = tiles[static_cast<std::size_t>(result.first)];
    const LLLBox* b = tiles[static_cast<std::size_t>(result.second)];
    int horizontal = 0;
    int vertical = 0;
    lines_.Link(path, horizontal, vertical, true, 0, true, 0.5f);
    hintA_ = ButtonAt(a->X, a->Y);
    hintB_ = ButtonAt(b->X, b->Y);
    Pulse(hintA_);
    Pulse(hintB_);
    if (hintA_ && hintB_) {
      const ui::Vec2 pa = TileCentreRoot(*hintA_);
      const ui::Vec2 pb = TileCentreRoot(*hintB_);
      GuideHand::StopGuide();
      GuideHand::ShowMove(pa.x, pa.y, pb.x, pb.y, 1.8f, 1, true, 2);
      if (ui::TweenManager* tw = UIUtil::Tweens()) {
        if (handStop_) handStop_->Kill();
        std::weak_ptr<void> alive = life_;
        handStop_ = &tw->DelayedCall(3).SetLife(alive).OnComplete([this](ui::GTweener&) {
          handStop_ = nullptr;
          GuideHand::StopGuide();
        });
      }
    }
    MsgBus::PlayClipSound("KUV_提示", 1);
    hintShown_ = true;
    // The free hint after an idle spell is no use of the prop.
    if (fromProp) MsgBus::UmengLog("USE", "提示道具");
    return;
  }
  if (fromProp) MsgBus::PostInt(MsgId::OpenBuyToolsWnd, 3);
}

void KuvGameWnd::ClearHint() {
  StopPulse(hintA_);
  StopPulse(hintB_);
  hintA_ = hintB_ = nullptr;
  lines_.ReleaseModel(LineModel::Hint);
  hintShown_ = false;
  if (tipLab_) tipLab_->SetVisible(false);
}

void KuvGameWnd::FlashHintButton() { props_.Flash(); }

void KuvGameWnd::RefreshPropBar() { props_.Refresh(CurrentLevel()); }

bool KuvGameWnd::Tick(int remainingMs) {
  if (std::abs(remainingMs - lastShown_) >= 1000) {
    countdown_.Show(remainingMs);
    lastShown_ = remainingMs;
    if (ctrl_) ctrl_->Save();
  }
  idleHintTimer_ -= IdleHintStep;
  if (idleHintTimer_ < 0) {
    if (CurrentLevel() <= FreeHintMaxLevel) {
      if (tipLab_) {
        tipLab_->SetTextKey("连接一样的图案!");
        tipLab_->SetVisible(true);
      }
      ShowHint(false, true);
    }
    FlashHintButton();
    idleHintTimer_ = IdleHintStart;
  }
  UpdateAlarm(remainingMs);
  if (!fuse_) return false;
  const BombFuse::Step step = fuse_->Advance(static_cast<int>(frameMs_));
  if (step == BombFuse::Step::Finished) {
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
  PlayQueuedStarSound(elapsedMs);
  return BaseWnd::OnUpdate(elapsedMs);
}

namespace {

// The star clip's length through the game's sound player; 0 (idle next frame) without one.
float StarClipMs() {
  if (!MainScript::iinst || !MainScript::iinst->gameObject()) return 0;
  auto* player = MainScript::iinst->gameObject()->GetComponent<SoundPlayer>();
  engine::Audio* out = player ? player->Audio() : nullptr;
  const std::optional<std::string> path = SoundTableMgr::Instance().LoadClip(KuvGameWnd::StarSound);
  if (!out || !path) return 0;
  return static_cast<float>(out->ClipLength(out->LoadClip(*path)) * 1000.0);
}

}  // namespace

void KuvGameWnd::QueueStarSound() {
  if (starSounds_ < StarSoundQueue) ++starSounds_;
}

void KuvGameWnd::PlayQueuedStarSound(float elapsedMs) {
  starSoundBusyMs_ = std::max(0.0f, starSoundBusyMs_ - elapsedMs);
  if (starSounds_ == 0 || starSoundBusyMs_ > 0) return;
  IMsgResult* status = MsgBus::PostNil(MsgId::GetSoundStatus);
  if (!status || status->AsInt() != 1) {
    starSounds_ = 0;
    return;
  }
  --starSounds_;
  MsgBus::PlayClipSound(StarSound, 1);
  starSoundBusyMs_ = StarClipMs();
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

void KuvGameWnd::TimeBonus(int remainingMs, int bonusStars) {
  if (ui::Transition* t = GetView() ? GetView()->GetTransition("LevelUp") : nullptr) t->Play();
  if (bonusStars < 1) return;
  const int n = std::min(bonusStars, 8);
  const ui::Vec2 from = countdown_.IconRootPos();
  const ui::Vec2 to = TargetStarRoot();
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
  const int drop = remainingMs / n;
  countdown_.Show(std::max(0, remainingMs - drop));
  for (int i = 1; i < n; ++i) {
    const int shown = remainingMs - drop * (i + 1);
    tw->DelayedCall(0.15f * static_cast<float>(i)).SetLife(alive).OnComplete([this, shown](ui::GTweener&) {
      countdown_.Show(std::max(0, shown));
    });
  }
}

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
  if (ui::TweenManager* tw = UIUtil::Tweens()) tw->Kill(starBar_);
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
  const int thresholds[3] = {m.OneStar(), m.TwoStar(), m.ThreeStar()};
  for (int i = 0; i < 3; ++i)
    if (ui::GObject* star = lvBox_->GetChild("star" + std::to_string(i + 1)))
      star->SetX(starBar_->X() + static_cast<float>(m.MarkerX(starBar_->Width(), thresholds[i])));
}

void KuvGameWnd::OnGuide(int step) {
  if (step < 1 || step > 10 || !GuideActive()) return;
  guideStep_ = step;
  const GuideStep& s = GuideSteps[step - 1];
  if (tipDesc_) tipDesc_->SetTextKey(s.text == 1 ? "点击匹配相同的图块" : "超过3个转折不能被连接");
  for (ui::GButton* b : buttons_) {
    const LLLBox* t = TileOf(*b);
    const bool open = t && ((t->X == s.first.X && t->Y == s.first.Y) || (t->X == s.second.X && t->Y == s.second.Y));
    UIUtil::SetPage(b, "IsCanTouch", open ? 0 : 1);
    b->SetTouchable(open);
  }
  ui::TweenManager* tw = UIUtil::Tweens();
  if (!tw) return;
  std::weak_ptr<void> alive = life_;
  tw->DelayedCall(s.delay).SetLife(alive).OnComplete([this, step](ui::GTweener&) {
    if (guideStep_ != step || !GuideActive()) return;
    const GuideStep& g = GuideSteps[step - 1];
    ui::GButton* a = ButtonAt(g.first.X, g.first.Y);
    ui::GButton* b = ButtonAt(g.second.X, g.second.Y);
    if (!a || !b) return;
    const ui::Vec2 pa = TileCentreRoot(*a);
    const ui::Vec2 pb = TileCentreRoot(*b);
    GuideHand::ShowMove(pa.x, pa.y, pb.x, pb.y, 1, 999999, true, 2);
  });
}

}  // namespace pl
