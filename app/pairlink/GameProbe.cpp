/*
 * Reads the running games for the automation script and works out where a finger has to go. The
 * game queries start from Module() or ShownElsGame(), which look the game up through MainScript
 * and its hub on each call, so no pointer is kept between frames and a missing game gives null,
 * nullopt or false. The board texts take their cell tokens from the query tools' own Token
 * functions, so both write a board alike. StatsText stands apart: it reads process and UI counters
 * and needs no game.
 */
#include "app/pairlink/GameProbe.h"

#include <fstream>
#include <vector>

#include <unistd.h>

#include "blockpuzzle/ElsBoardQuery.h"
#include "blockpuzzle/ElsData.h"
#include "blockpuzzle/ElsGroupBase.h"
#include "blockpuzzle/ElsOfferSlots.h"
#include "blockpuzzle/module/ElsGameCore.h"
#include "blockpuzzle/ui/ElsBoard.h"
#include "blockpuzzle/ui/ElsGameWnd.h"
#include "blockpuzzle/ui/ElsGroupUI.h"
#include "blockpuzzle/ui/ElsUnitUI.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/pool/ObjectPool.h"
#include "framework/time/TimeMgr.h"
#include "framework/ui/UiStage.h"
#include "tileconnect/BoardQuery.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/module/KuvModule.h"
#include "tileconnect/ui/KuvGameWnd.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"

namespace pl {
namespace {

// Null while the main script or its hub does not exist, or when the hub has no such module;
// callers have to check.
KuvModule* Module() {
  MainScript* main = MainScript::iinst;
  ModuleHub* hub = main ? main->Hub() : nullptr;
  return hub ? hub->Find<KuvModule>() : nullptr;
}

// The block game's module when its window is shown.
ElsGameCore* ShownElsGame() {
  MainScript* main = MainScript::iinst;
  ModuleHub* hub = main ? main->Hub() : nullptr;
  ElsGameCore* els = hub ? hub->Find<ElsGameCore>() : nullptr;
  // Window, board, slots and data are all checked here, so callers use them without further null
  // checks.
  if (!els || !els->GameWnd() || !els->GameWnd()->IsShowing() || !els->GameWnd()->Board() || !els->Slots() ||
      !els->Data())
    return nullptr;
  return els;
}

}  // namespace

ui::GObject* GameProbe::CellButton(int x, int y) {
  KuvModule* module = Module();
  KuvGameWnd* wnd = module ? module->GameWnd() : nullptr;
  if (!wnd || !wnd->IsShowing()) return nullptr;
  ui::GButton* button = wnd->ButtonAt(x, y);
  // A hidden button counts as no tile, so a script cannot tap a cell the player no longer sees.
  if (!button || !button->IsVisible()) return nullptr;
  return button;
}

std::optional<std::string> GameProbe::BoardText() {
  KuvModule* module = Module();
  const KuvPlayCtrl* ctrl = module ? module->PlayCtrl() : nullptr;
  if (!ctrl || ctrl->Width() <= 0 || ctrl->Height() <= 0) return std::nullopt;
  const int w = ctrl->Width();
  const int h = ctrl->Height();
  // Row by row, with board coordinates counted from 1: on a board 8 wide, tile (3, 2) goes to (2 -
  // 1) * 8 + 3 - 1 = 10. Cells without a tile stay null, and Token receives that null.
  std::vector<const LLLBox*> cells(static_cast<std::size_t>(w * h), nullptr);
  // Tiles outside 1..w and 1..h are left out; their index would fall in another row or beyond the
  // vector.
  for (const LLLBox* t : ctrl->Tiles())
    if (t->X >= 1 && t->Y >= 1 && t->X <= w && t->Y <= h) cells[static_cast<std::size_t>((t->Y - 1) * w + t->X - 1)] = t;
  std::string text;
  for (int y = 1; y <= h; ++y) {
    if (y > 1) text += " / ";
    for (int x = 1; x <= w; ++x) {
      if (x > 1) text += ' ';
      text += BoardQuery::Token(cells[static_cast<std::size_t>((y - 1) * w + x - 1)]);
    }
  }
  return text;
}

std::optional<std::string> GameProbe::ElsText() {
  ElsGameCore* els = ShownElsGame();
  if (!els) return std::nullopt;
  const ElsGameWnd& wnd = *els->GameWnd();
  std::string text = "score " + std::to_string(els->Data()->Score()) + " best " + std::to_string(els->Data()->Best());
  text += " / slots";
  for (int i = 0; i < ElsGameWnd::ShapeSlots; ++i) {
    const ElsGroupBase* shape = els->Slots()->Slot(i);
    const ElsGroupUI* view = wnd.View(i);
    text += ' ';
    // A placed shape can still be in its slot, so the view is asked as well as the slot.
    if (!shape || (view && view->IsPlaced())) {
      text += '-';
      continue;
    }
    text += std::to_string(shape->Kind()) + ":" + std::to_string(shape->_RotateIndex) + ":" +
            std::to_string(shape->_ColorIndex);
    if (view && view->IsGrayed()) text += '*';
  }
  const ElsBoardModel& model = wnd.Board()->Model();
  for (int r = 0; r < ElsBoardModel::Rows; ++r) {
    text += " /";
    for (int c = 0; c < ElsBoardModel::Columns; ++c) {
      text += ' ';
      text += ElsBoardQuery::Token(model.Cell(c, r));
    }
  }
  return text;
}

// `error` is set to the reason of the next check before that check runs, so each early return
// already carries the right one. It becomes None only once all checks have passed.
std::optional<GameProbe::ElsDrag> GameProbe::ElsDragPlan(int slot, int x, int y, ElsDragError& error) {
  error = ElsDragError::NoGame;
  ElsGameCore* els = ShownElsGame();
  if (!els) return std::nullopt;
  error = ElsDragError::NoShape;
  const ElsGameWnd& wnd = *els->GameWnd();
  const ElsGroupUI* view = wnd.View(slot);
  // The first cell's box is needed below as the anchor, so a view without cells counts as no
  // shape.
  if (!view || view->IsPlaced() || view->Cells().empty() || !view->Cells()[0]->Box() || !wnd.GamePanel())
    return std::nullopt;
  error = ElsDragError::NoCell;
  if (!ElsBoardModel::OnBoard(x, y)) return std::nullopt;
  error = ElsDragError::None;
  // Held, the container sits at the finger plus the lift at full size: the first cell is then
  // at finger + lift + its place in the container.
  const ui::Vec2 cell = wnd.Board()->CellPosition(ElsBoardModel::CellOf(x, y));
  const ui::Vec2 first = view->Cells()[0]->Box()->Position();
  const ui::Vec2 lift = ElsGroupUI::LiftOffset();
  // The sum solved for the finger. With the cell at (300, 400), the first box at (20, 10) and a
  // lift of (0, -150), the finger goes to (280, 540).
  const ui::Vec2 finger{cell.x - first.x - lift.x, cell.y - first.y - lift.y};
  // The finger point is in the game panel's coordinates, while the script presses in root units.
  const ui::Vec2 to = wnd.GamePanel()->LocalToRoot(finger);
  const ui::Vec2 from = wnd.AnchorRoot(slot);
  return ElsDrag{from, to};
}

bool GameProbe::ElsSlotPlaced(int slot) {
  ElsGameCore* els = ShownElsGame();
  const ElsGroupUI* view = els ? els->GameWnd()->View(slot) : nullptr;
  return view && view->IsPlaced();
}

namespace {

// The second number in statm is the resident size in pages. With 4096-byte pages the factor is 4,
// so 1000 pages give 4000 KiB. Where the file cannot be read the answer is 0.
long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Counts the object itself and, for a component, its whole subtree, hidden children included.
long CountObjects(const ui::GObject& obj) {
  long n = 1;
  if (const auto* c = dynamic_cast<const ui::GComponent*>(&obj))
    for (int i = 0; i < c->NumChildren(); ++i) n += CountObjects(*c->GetChildAt(i));
  return n;
}

}  // namespace

std::string GameProbe::StatsText() {
  const long objects = UiStage::Current() ? CountObjects(UiStage::Current()->Root()) : 0;
  const TimeMgr* timers = TimeMgr::Instance();
  return "rss=" + std::to_string(ResidentKiB()) + " objects=" + std::to_string(objects) +
         " pooled=" + std::to_string(ObjectPool::Instance().CreatedTotal()) +
         " timers=" + std::to_string(timers ? timers->EntryCount() : 0);
}

}  // namespace pl
