/*
 * Draws a path of cells as stretched horizontal and vertical pieces, one for each straight run,
 * and takes them back for reuse. Attach has to supply the two layers first; until then Link draws
 * nothing. Link adds the number of pieces it took to the caller's counts, and the caller later
 * passes these to Release, which frees the oldest pieces first. Hint lines can instead be taken
 * back by their model page. Parked pieces remain children of the lines layer, while turn markers
 * are made for each demonstration and disposed.
 */
#include "tileconnect/ui/KuvLinkDrawer.h"

#include <algorithm>
#include <string>

#include "framework/ui/UIUtil.h"
#include "ui/Controller.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/Package.h"

namespace pl {
namespace {

std::unique_ptr<ui::GComponent> Create(const char* component) {
  ui::GRoot* root = ui::GRoot::Current();
  return root ? root->Packages().Create<ui::GComponent>("Game", component) : nullptr;
}

// Inset of a line inside a cell along one axis: the margin ring sits closer to the board.
int Inset(int cell, int last, int half) {
  // Board cells run from 1 to last, with a margin cell at either end. With half 40 the insets are
  // 60 in cell 0, 20 in cell last + 1 and 40 between, so lines in the margin run nearer the tiles.
  if (cell == 0) return static_cast<int>(1.5 * half);
  if (cell == last + 1) return static_cast<int>(0.5 * half);
  return half;
}

}  // namespace

void KuvLinkDrawer::Attach(ui::GComponent* lines, ui::GComponent* stars) {
  Forget();
  lines_ = lines;
  stars_ = stars;
}

// Only drops the pointers: the layers own the pieces and markers, so nothing is disposed here.
void KuvLinkDrawer::Forget() {
  heng_.clear();
  shu_.clear();
  hengPool_.clear();
  shuPool_.clear();
  markers_.clear();
  steps_.clear();
  lines_ = nullptr;
  stars_ = nullptr;
}

// Needs lines_ to be set, which Link has checked. The piece goes to the back of its used list, and
// that order is what lets Release find the oldest.
ui::GComponent* KuvLinkDrawer::Take(bool vertical) {
  auto& pool = vertical ? shuPool_ : hengPool_;
  ui::GComponent* piece = nullptr;
  if (!pool.empty()) {
    piece = pool.back();
    pool.pop_back();
    lines_->SetChildIndex(piece, 0);
  } else {
    std::unique_ptr<ui::GComponent> created = Create(vertical ? "shu" : "heng");
    if (!created) return nullptr;
    piece = created.get();
    lines_->AddChildAt(std::move(created), 0);
  }
  (vertical ? shu_ : heng_).push_back(piece);
  return piece;
}

// Stops a running fade or growth and undoes the rotation and hiding Link may have set, so the next
// user starts from a plain piece.
void KuvLinkDrawer::Park(ui::GComponent* piece) {
  if (ui::GRoot* root = ui::GRoot::Current()) root->Tweens().Kill(piece);
  piece->SetXY(ParkPos, ParkPos);
  piece->SetRotation(0);
  piece->SetVisible(true);
}

// Adds to the two counts without resetting them, so the caller starts them at 0. The path (1,1),
// (2,1), (3,1), (3,2) takes one horizontal piece for two steps and one vertical piece, and adds 1
// to each count.
void KuvLinkDrawer::Link(const CellPath& path, int& horizontal, int& vertical, bool noSparks, int demoKind,
                         bool yes, float stepTime) {
  steps_.clear();
  ui::GRoot* root = ui::GRoot::Current();
  if (!lines_ || !root || path.size() < 2) return;
  const BoardGeometry& g = geometry_;
  const int model = demoKind == 2 ? 2 : (noSparks ? 0 : 1);
  ui::GComponent* piece = nullptr;
  bool pieceVertical = false;
  float length = 0;
  int turn = 0;
  for (std::size_t k = 1; k < path.size(); ++k) {
    const Cell a = path[k - 1];
    const Cell b = path[k];
    const bool isVertical = a.X == b.X;
    const bool starts = k == 1 || isVertical != pieceVertical;
    const ui::Vec2 cell = g.CellPos(a.X, a.Y);
    const ui::Vec2 start{cell.x + static_cast<float>(Inset(a.X, g.width, g.Half())),
                         cell.y + static_cast<float>(Inset(a.Y, g.height, g.Half()))};
    if (starts) {
      piece = Take(isVertical);
      if (!piece) return;
      pieceVertical = isVertical;
      length = 0;
      (isVertical ? vertical : horizontal) += 1;
      UIUtil::SetPage(piece, "model", model);
      piece->SetAlpha(0);
      root->Tweens().Fade(*piece, 1, 0.2f).SetTarget(piece).SetLife(piece->LifeToken());
      if (isVertical)
        piece->SetHeight(0);
      else
        piece->SetWidth(0);
      piece->SetXY(start.x, start.y);
      const bool back = isVertical ? b.Y < a.Y : b.X < a.X;
      // A run to the left or upwards is turned round, so its length can grow as a positive number
      // in all four directions.
      piece->SetRotation(back ? 180.0f : 0.0f);
      if (k > 1) ++turn;
    }
    const int last = isVertical ? g.height : g.width;
    const int ca = isVertical ? a.Y : a.X;
    const int cb = isVertical ? b.Y : b.X;
    const bool margin = ca == 0 || ca == last + 1 || cb == 0 || cb == last + 1;
    // Only the axis of travel counts, so a run along the margin keeps full steps. With half 40 and
    // cells 80 apart, going from the margin at 60 to the first cell's centre at 120 is 60, which
    // is 0.75 of the pitch.
    const float growth = static_cast<float>(g.Pitch()) * (margin ? 0.75f : 1.0f);
    if (demoKind == 2) {
      // Copied because length moves on before the tween runs. Each step waits for those before it:
      // at 0.5 seconds a step, the third starts after 1 second.
      const float base = length;
      const bool marks = starts && k > 1;
      const int number = turn;
      if (starts) piece->SetVisible(false);
      std::weak_ptr<void> life = piece->LifeToken();
      ui::GComponent* p = piece;
      root->Tweens()
          .To(0.0f, growth, stepTime)
          .SetEase(ui::EaseType::Linear)
          .SetDelay(static_cast<float>(k - 1) * stepTime)
          .SetTarget(piece)
          .SetLife(life)
          .OnStart([this, p, marks, start, demoKind, number, yes](ui::GTweener&) {
            p->SetVisible(true);
            if (marks) AddTurnMarker(start, demoKind, number, yes);
          })
          .OnUpdate([p, base, isVertical](ui::GTweener& t) {
            if (isVertical)
              p->SetHeight(base + t.Value());
            else
              p->SetWidth(base + t.Value());
          });
    } else if (isVertical) {
      piece->SetHeight(length + growth);
    } else {
      piece->SetWidth(length + growth);
    }
    length += growth;
    steps_.push_back(start);
  }
}

void KuvLinkDrawer::AddTurnMarker(ui::Vec2 at, int demoKind, int turn, bool yes) {
  if (!stars_) return;
  std::unique_ptr<ui::GComponent> made = Create("Quan");
  if (!made) return;
  ui::GComponent* quan = made.get();
  UIUtil::SetPage(quan, "status", demoKind - 1);
  quan->SetText(std::to_string(turn));
  quan->SetXY(at.x, at.y);
  stars_->AddChild(std::move(made));
  markers_.push_back(quan);
  // The verdict goes halfway between the two newest markers, so the first turn gets none. It is
  // inserted at index 0, which keeps the markers last in the layer for the next turn to find.
  const int n = stars_->NumChildren();
  if (n < 2) return;
  ui::GObject* newest = stars_->GetChildAt(n - 1);
  ui::GObject* before = stars_->GetChildAt(n - 2);
  std::unique_ptr<ui::GComponent> verdict = Create(yes ? "YES" : "NO");
  if (!verdict) return;
  verdict->SetXY((newest->X() + before->X()) / 2, (newest->Y() + before->Y()) / 2);
  // Stored before the move below, which leaves the unique_ptr empty.
  markers_.push_back(verdict.get());
  stars_->AddChildAt(std::move(verdict), 0);
}

void KuvLinkDrawer::Release(int horizontal, int vertical) {
  auto give = [this](std::vector<ui::GComponent*>& used, std::vector<ui::GComponent*>& pool, int n) {
    // Limited to what is in use, so a count whose pieces were already taken back does not run past
    // the list.
    n = std::min(n, static_cast<int>(used.size()));
    for (int i = 0; i < n; ++i) {
      Park(used[static_cast<std::size_t>(i)]);
      pool.push_back(used[static_cast<std::size_t>(i)]);
    }
    used.erase(used.begin(), used.begin() + n);
  };
  give(heng_, hengPool_, horizontal);
  give(shu_, shuPool_, vertical);
}

void KuvLinkDrawer::ReleaseModel(LineModel model) {
  auto give = [this, model](std::vector<ui::GComponent*>& used, std::vector<ui::GComponent*>& pool) {
    for (auto it = used.begin(); it != used.end();) {
      ui::Controller* c = (*it)->GetController("model");
      if (c && c->SelectedIndex() == static_cast<int>(model)) {
        Park(*it);
        pool.push_back(*it);
        it = used.erase(it);
      } else {
        ++it;
      }
    }
  };
  give(heng_, hengPool_);
  give(shu_, shuPool_);
}

void KuvLinkDrawer::ReleaseAll() { Release(static_cast<int>(heng_.size()), static_cast<int>(shu_.size())); }

void KuvLinkDrawer::ClearMarkers() {
  // Disposed and not pooled; clearing the list afterwards keeps a second call from disposing them
  // again.
  for (ui::GObject* m : markers_) m->Dispose();
  markers_.clear();
}

}  // namespace pl
