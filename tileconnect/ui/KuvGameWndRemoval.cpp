// The board window's removals: a tile button leaving the board (with its hammer, saucer and
// piggy-bank follow-ups), the sparks' flight to the star bar, the shift glide and the
// reshuffle check after a pair, and the picture removals of the hammer, the bomb prop and
// the UFO.
#include <algorithm>
#include <any>
#include <cmath>

#include "engine/App.h"
#include "framework/bus/MsgBus.h"
#include "framework/ui/UIUtil.h"
#include "tileconnect/EngineRandomSource.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/LLLBox.h"
#include "tileconnect/ui/KuvGameWnd.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GTween.h"

namespace pl {
// Takes the button off the board at once but returns it to the pool only after it has shrunk.
// Whatever the tile left on it (tweens, selection, rotation, listener, name, data) is cleared,
// because the same button will later serve another tile.
void KuvGameWnd::RemoveButton(ui::GButton& button, bool matched) {
  ui::TweenManager* tw = UIUtil::Tweens();
  if (tw) tw->Kill(&button);
  hint_.Leave(button);
  button.SetSelected(false);
  if (selected_ == &button) selected_ = nullptr;
  buttons_.erase(std::remove(buttons_.begin(), buttons_.end(), &button), buttons_.end());
  button.SetRotation(0);
  button.SetAlpha(1);
  button.ClearListeners(ui::EventType::Click);
  button.SetName("");
  // Undoes the lock OnGuide may have set, or the pooled button would come back untouchable.
  if (GuideActive()) {
    UIUtil::SetPage(&button, "IsCanTouch", 0);
    button.SetTouchable(true);
  }
  // Read now, since the shrink and the parking below change where the button lies; the burst, the
  // hammer and the saucer all start from this point.
  const ui::Vec2 centre = TileCentreRoot(button);
  if (matched) PlayEffect("Effect/BoxBom", centre, 60, 1.5f);
  LLLBox* tile = TileOf(button);
  // Both flags are copied out before the tile goes back to the controller, after which it must not
  // be read.
  const bool hammer = tile && tile->isCuizi;
  const bool ufo = tile && tile->isUFO;
  if (tile && ctrl_) ctrl_->ReleaseTile(tile);
  button.SetData(std::any());
  if (tw) {
    ui::GButton* b = &button;
    std::weak_ptr<void> alive = life_;
    // The button joins spare_ when the 0.3 second shrink ends, so it cannot be handed out while
    // still shrinking. Without a tween manager it is parked straight away.
    tw->Scale(button, {0, 0}, 0.3f)
        .SetEase(ui::EaseType::BackIn)
        .SetTarget(b)
        .SetLife(b->LifeToken())
        .OnComplete([this, b, alive](ui::GTweener&) {
          if (alive.expired()) return;
          ParkButton(*b);
          spare_.push_back(b);
        });
  } else {
    ParkButton(button);
    spare_.push_back(&button);
  }
  // Comes after the button has left buttons_, because the controller may answer through OnCuizi,
  // which looks buttons up by cell.
  if (hammer && ctrl_) ctrl_->RemovePicture(true, Vec2{centre.x, centre.y});
  // Created on first need. Without a running App it stays null, and then neither the saucer nor
  // the piggy bank is served.
  if (!random_ && engine::App::Exists()) random_ = std::make_unique<EngineRandomSource>(engine::App::Current().random());
  if (ufo && random_) {
    const ui::Vec2 home = ufoRoot_ ? ufoRoot_->LocalToRoot({0, 0}) : ui::Vec2{};
    fx_.LaunchUfo(Vec2{centre.x, centre.y}, Vec2{home.x, home.y}, *random_);
  }
  if (!GuideActive() && !tutorialPair_ && random_) KuvData::AddPig(KuvData::PigAmountForRemoval(*random_));
}

// The scale goes back to 1 because the removal tween leaves it at 0, which would make the next
// tile invisible.
void KuvGameWnd::ParkButton(ui::GButton& button) {
  if (ui::TweenManager* tw = UIUtil::Tweens()) tw->Kill(&button);
  button.SetXY(ParkPos, ParkPos);
  button.SetScale(1, 1);
  button.SetSelected(false);
  button.SetName("");
}

// Relies on the steps of the latest Link call, so it must follow that call with the same path.
// Link records where each step starts, hence the end cell's centre is added here: a path of 4
// cells has 3 steps and gives 4 points.
void KuvGameWnd::DrawSparks(const CellPath& path) {
  if (path.empty() || !stars_) return;
  std::vector<ui::Vec2> points = lines_.StepPositions();
  const Cell last = path.back();
  const ui::Vec2 lastPos = Geometry().CellPos(last.X, last.Y);
  const float half = static_cast<float>(Geometry().Half());
  points.push_back({lastPos.x + half, lastPos.y + half});
  sparks_.Draw(*stars_, points);
}

ui::GObject* KuvGameWnd::TargetStar() const {
  const int target = ctrl_ ? ctrl_->Meter().TargetStar() : 1;
  return lvBox_ ? lvBox_->GetChild("star" + std::to_string(target)) : nullptr;
}

// The star's position is relative to its parent, so the parent does the conversion. The fixed
// point stands in when there is no star to aim at.
ui::Vec2 KuvGameWnd::TargetStarRoot() const {
  ui::GObject* star = TargetStar();
  if (!star) return {360, 100};
  return star->Parent()->LocalToRoot({star->X(), star->Y()});
}

void KuvGameWnd::BumpTargetStar() {
  ui::GObject* star = TargetStar();
  ui::TweenManager* tw = UIUtil::Tweens();
  if (!star || !tw) return;
  tw->Kill(star);
  // Back to the base scale first: a bump cut short by the next one would otherwise leave the star
  // enlarged. The repeat then plays the tween backwards, so it ends where it began.
  star->SetScale(starScale_, starScale_);
  tw->Scale(*star, {starScale_ * 1.2f, starScale_ * 1.2f}, 0.15f)
      .SetRepeat(1, true)
      .SetTarget(star)
      .SetLife(star->LifeToken());
}

// The counts are the pieces Link drew for this pair. They travel with the delayed call so that
// EffectLine can give back that many after 0.7 seconds, while the controller carries on at once.
void KuvGameWnd::AfterPair(int horizontal, int vertical) {
  ui::TweenManager* tw = UIUtil::Tweens();
  std::weak_ptr<void> alive = life_;
  if (tw)
    tw->DelayedCall(0.7f).SetLife(alive).OnComplete(
        [this, horizontal, vertical](ui::GTweener&) { EffectLine(horizontal, vertical); });
  if (ctrl_) ctrl_->AfterRemoval();
}

// The star bar is refreshed when the sparks land, not when they leave. Release takes the oldest
// pieces first, so pairs matched in quick succession give back their lines in the order they were
// drawn.
void KuvGameWnd::EffectLine(int horizontal, int vertical) {
  sparks_.Fly(TargetStarRoot(), [this] {
    BumpTargetStar();
    if (ctrl_) {
      ctrl_->Meter().MarkDirty();
      ctrl_->Meter().Refresh(this);
    }
  });
  lines_.Release(horizontal, vertical);
}

void KuvGameWnd::ShiftDone(bool moved) {
  ui::TweenManager* tw = UIUtil::Tweens();
  if (!tw) return;
  std::weak_ptr<void> alive = life_;
  // The glide below waits 0.5 seconds and lasts 0.18, ending at 0.68, so the check at 0.7 finds
  // the tiles at rest.
  tw->DelayedCall(moved ? 0.7f : 0.5f).SetLife(alive).OnComplete([this](ui::GTweener&) { ReshuffleCheck(); });
  if (!moved) return;
  for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
    ui::GButton* b = *it;
    const LLLBox* t = TileOf(*b);
    if (!t) continue;
    tw->Kill(b);
    tw->Move(*b, Geometry().CellPos(t->X, t->Y), 0.18f).SetDelay(0.5f).SetTarget(b).SetLife(b->LifeToken());
    // The tile already holds its new cell, so the name changes now and not when the glide ends.
    b->SetName(std::to_string(t->X) + "_" + std::to_string(t->Y));
  }
}

void KuvGameWnd::ReshuffleCheck() {
  // An empty board has no move either, so it is ruled out before the search and never reshuffled.
  if (!ctrl_ || ctrl_->LiveCount() == 0) return;
  CellPath path;
  if (ctrl_->AnyMove(path)) return;
  if (selected_) selected_->SetSelected(false);
  selected_ = nullptr;
  ctrl_->RandomPos(false, true);
}

void KuvGameWnd::Burst(ui::GButton& button) {
  if (ctrl_) ctrl_->BomStar();
  PlayEffect("Effect/Bom", TileCentreRoot(button), 80, 1.5f);
  RemoveButton(button, false);
}

void KuvGameWnd::OnUFO(const std::vector<LLLBox*>& tiles) {
  ui::TweenManager* tw = UIUtil::Tweens();
  // Buttons are positioned inside boxs_, so the saucer's place is converted from root to that
  // layer's coordinates.
  const ui::Vec2 target = ufoRoot_ && boxs_ ? boxs_->RootToLocal(ufoRoot_->LocalToRoot({0, 0})) : ui::Vec2{};
  std::weak_ptr<void> alive = life_;
  for (LLLBox* t : tiles) {
    ui::GButton* b = ButtonAt(t->X, t->Y);
    if (!b) continue;
    boxs_->AddChildToFront(b);
    if (!tw) {
      Burst(*b);
      continue;
    }
    tw->Kill(b);
    tw->Move(*b, target, 1).SetTarget(b).SetLife(b->LifeToken()).OnComplete([this, b, alive, board = board_](ui::GTweener&) {
      // The lambda keeps the board number from launch. If the board was rebuilt during the flight,
      // the button may carry another tile by now, so it is left alone.
      if (!alive.expired() && board == board_) Burst(*b);
    });
  }
}

void KuvGameWnd::Boms(const std::vector<LLLBox*>& tiles) {
  std::weak_ptr<void> alive = life_;
  ui::GComponent* view = GetView();
  ui::GObject* bomBtn = view ? view->GetChild("bomBtn") : nullptr;
  const ui::Vec2 from = bomBtn ? bomBtn->LocalToRoot({bomBtn->Width() / 2, bomBtn->Height() / 2}) : ui::Vec2{};
  for (LLLBox* t : tiles) {
    ui::GButton* b = ButtonAt(t->X, t->Y);
    if (!b) continue;
    const ui::Vec2 centre = TileCentreRoot(*b);
    // The rocket is not a tween on the button, so no SetLife ends it with the button as in OnUFO;
    // the callback has to test the button's token itself.
    std::weak_ptr<void> tile = b->LifeToken();
    fx_.PlayRocket(Vec2{from.x, from.y}, Vec2{centre.x, centre.y}, [this, b, alive, tile, board = board_] {
      if (!alive.expired() && !tile.expired() && board == board_) Burst(*b);
    });
  }
}

void KuvGameWnd::OnCuizi(const std::vector<LLLBox*>& tiles, Vec2 hammerPosition) {
  std::weak_ptr<void> alive = life_;
  for (LLLBox* t : tiles) {
    ui::GButton* b = ButtonAt(t->X, t->Y);
    if (!b) continue;
    const ui::Vec2 centre = TileCentreRoot(*b);
    std::weak_ptr<void> tile = b->LifeToken();
    fx_.PlayHammer(hammerPosition, Vec2{centre.x, centre.y}, [this, b, alive, tile, board = board_] {
      // Checked before the sound as well, so a hammer landing on an earlier board's tile is silent
      // and bursts nothing.
      if (alive.expired() || tile.expired() || board != board_) return;
      MsgBus::PlayClipSound("KUV_锤子", 1);
      Burst(*b);
    });
  }
}

}  // namespace pl
