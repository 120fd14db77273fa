/*
 * Keeps the board's cells together with two bit sets derived from them: the cells a shape may land
 * on and the cells that count towards a full line. A cell change ends in Notify, which recomputes
 * that cell's two bits and then tells the listener, so fit tests and line scans can work on the
 * bits alone. A whole drop runs through TryPlace, a highlight of the targets, ScanFullLines,
 * filling and clearing, in that order. Guide boards and stored values go through the same cell
 * operations.
 */
#include "blockpuzzle/ElsBoardModel.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "blockpuzzle/ElsCodes.h"
#include "blockpuzzle/IElsBoardListener.h"

namespace pl {

ElsBoardModel::ElsBoardModel() = default;

// HIGHLIGHT sets both bits: a previewed cell still accepts the shape, yet already completes lines.
// READY_BOM is not full, so lines must be scanned before LinePreviewOn. Changing status, reserved
// or wasFilled without coming through here leaves the bit sets stale.
void ElsBoardModel::Refresh(int cell) {
  const ElsCell& c = cells_[cell];
  bool free = false;
  switch (c.status) {
    case CellStatus::NONE:
    case CellStatus::HIGHLIGHT:
      free = !c.reserved;
      break;
    case CellStatus::READY_BOM:
      free = !c.reserved && !c.wasFilled;
      break;
    default:
      break;
  }
  free_.Assign(cell, free);
  full_.Assign(cell, c.status == CellStatus::FILL || c.status == CellStatus::HIGHLIGHT);
}

void ElsBoardModel::Notify(int cell) {
  Refresh(cell);
  if (listener_ != nullptr) listener_->OnCellChanged(cell);
}

void ElsBoardModel::SetStatus(int cell, CellStatus status) {
  cells_[cell].status = status;
  if (status == CellStatus::FILL) cells_[cell].tip = Tips::NONE;
  Notify(cell);
}

void ElsBoardModel::SetStatus(int cell, CellStatus status, int colour) {
  cells_[cell].colour = colour;
  SetStatus(cell, status);
}

void ElsBoardModel::SetReserved(int cell, bool reserved) {
  cells_[cell].reserved = reserved;
  Notify(cell);
}

void ElsBoardModel::ClearCell(int cell) {
  ElsCell& c = cells_[cell];
  c.status = CellStatus::NONE;
  c.reserved = false;
  c.wasFilled = false;
  Notify(cell);
}

void ElsBoardModel::LinePreviewOn(int cell, int colour) {
  ElsCell& c = cells_[cell];
  // Has to be read before the status is overwritten. A reserved cell counts as filled and returns
  // as FILL, while an unreserved HIGHLIGHT cell returns as NONE. Pair each call with
  // LinePreviewOff, since a second call in a row would save the preview colour as the original.
  c.wasFilled = c.reserved || c.status == CellStatus::FILL;
  c.status = CellStatus::READY_BOM;
  c.savedColour = c.colour;
  c.colour = colour;
  Notify(cell);
}

void ElsBoardModel::LinePreviewOff(int cell) {
  ElsCell& c = cells_[cell];
  c.status = c.wasFilled ? CellStatus::FILL : CellStatus::NONE;
  if (c.savedColour >= 0) c.colour = c.savedColour;
  c.savedColour = -1;
  Notify(cell);
}

void ElsBoardModel::SetTip(int cell, Tips tip) {
  if (cells_[cell].tip == tip) return;
  cells_[cell].tip = tip;
  Notify(cell);
}

void ElsBoardModel::ClearAll() {
  for (int i = 0; i < CellCount; ++i) {
    cells_[i] = ElsCell{};
    Notify(i);
  }
}

bool ElsBoardModel::FitsAt(const ElsRotation& rotation, int column, int row) const {
  if (!OnBoard(column, row)) return false;
  const int anchor = CellOf(column, row);
  // Cell numbers run on from one column into the next: cell 9 plus offset 1 is cell 10, the top of
  // column 1. The anchor mask has to rule such wraps out, because the free bits cannot show them.
  if (!rotation.Anchors().Test(anchor)) return false;
  return (rotation.CellsAt(anchor) & ~free_).Empty();
}

ElsBits ElsBoardModel::FitAnchors(const ElsRotation& rotation) const {
  ElsBits anchors = rotation.Anchors();
  // Moved brings the freedom of cell i + offset to bit i. With offsets 0 and 10, anchor 34
  // survives only if cells 34 and 44 are both free.
  for (const int offset : rotation.Offsets()) anchors &= free_.Moved(offset);
  return anchors;
}

int ElsBoardModel::FindPlacements(const ElsRotation& rotation, ElsCellList& last) const {
  const ElsBits anchors = FitAnchors(rotation);
  const int n = anchors.Count();
  last.Clear();
  if (n > 0) {
    const int anchor = anchors.Highest();
    for (const int offset : rotation.Offsets()) last.Add(anchor + offset);
  }
  return n;
}

bool ElsBoardModel::IsGameOver(std::span<const ElsRotation* const> shapes) const {
  bool any = false;
  for (const ElsRotation* r : shapes) {
    if (r == nullptr) continue;
    if (FitsAnywhere(*r)) return false;
    any = true;
  }
  // False when the slots are all null, so an empty hand does not end the game.
  return any;
}

bool ElsBoardModel::TryPlace(const ElsRotation& rotation, int column, int row, bool testOnly, ElsCellList& preview) {
  int c = column;
  int r = row;
  for (const ElsStep& step : rotation.Steps()) {
    // Steps add up: each is relative to the cell before it, not to the anchor. OnBoard must come
    // before IsFree, because column 3, row 10 would otherwise be read as cell 40, which is column
    // 4, row 0.
    c += step.dx;
    r += step.dy;
    if (!OnBoard(c, r) || !IsFree(CellOf(c, r))) {
      if (!testOnly) {
        for (const int cell : preview) SetStatus(cell, CellStatus::NONE);
        preview.Clear();
      }
      return false;
    }
    if (!testOnly) preview.Add(CellOf(c, r));
  }
  return true;
}

int ElsBoardModel::ScanFullLines(ElsCellList& list) const {
  static constexpr auto columns = [] {
    std::array<ElsBits, Columns> a{};
    for (int c = 0; c < Columns; ++c) a[c] = ElsBits::ColumnCells(c);
    return a;
  }();
  static constexpr auto rows = [] {
    std::array<ElsBits, Rows> a{};
    for (int r = 0; r < Rows; ++r) a[r] = ElsBits::RowCells(r);
    return a;
  }();
  // A row is full when every column slice has its bit; a column when its slice is all ones.
  unsigned fullRows = 0x3FFu;
  unsigned fullColumns = 0;
#pragma GCC unroll 10
  for (int c = 0; c < Columns; ++c) {
    const unsigned slice = full_.Column(c);
    // Bit r survives only if row r is full in each column's slice.
    fullRows &= slice;
    fullColumns |= (slice == 0x3FFu ? 1u : 0u) << c;
  }
  int lines = 0;
  for (; fullColumns != 0; fullColumns &= fullColumns - 1) {
    const int c = std::countr_zero(fullColumns);
    lines += list.AddLine(10 * c, 1, columns[c]) ? 1 : 0;
  }
  // Rows come after columns, so a crossing cell is already listed. With row 3 and column 5 full,
  // the row adds nine cells and both lines count. On a completely full board with an empty list,
  // the columns take all 100 cells and the rows add none, giving 10 lines.
  for (; fullRows != 0; fullRows &= fullRows - 1) {
    const int r = std::countr_zero(fullRows);
    lines += list.AddLine(r, 10, rows[r]) ? 1 : 0;
  }
  return lines;
}

int ElsBoardModel::NearestFree(float x, float y) const {
  if (!std::isfinite(x) || !std::isfinite(y)) return -1;
  const float pitch = static_cast<float>(CellPitch);
  // Only cells within the snap distance can win; scanned in board order for the tie-break.
  const int c0 = std::max(0, static_cast<int>(std::ceil((x - SnapDistance) / pitch)));
  // For x = 100 the window is columns 1 to 2: 57 / 66 rounded up and 143 / 66 rounded down.
  const int c1 = std::min(Columns - 1, static_cast<int>(std::floor((x + SnapDistance) / pitch)));
  const int r0 = std::max(0, static_cast<int>(std::ceil((y - SnapDistance) / pitch)));
  const int r1 = std::min(Rows - 1, static_cast<int>(std::floor((y + SnapDistance) / pitch)));
  int best = -1;
  float bestDistance = 0.0f;
  for (int c = c0; c <= c1; ++c) {
    for (int r = r0; r <= r1; ++r) {
      const int cell = CellOf(c, r);
      if (!IsFree(cell)) continue;
      const float dx = x - pitch * static_cast<float>(c);
      const float dy = y - pitch * static_cast<float>(r);
      const float d = std::sqrt(dx * dx + dy * dy);
      if (best < 0 || d < bestDistance) {
        best = cell;
        bestDistance = d;
      }
    }
  }
  // The window is a square, so its corners can lie beyond the snap distance: at (33, 33) the four
  // nearest cells are each about 46.7 away and the answer is -1.
  return best >= 0 && bestDistance <= SnapDistance ? best : -1;
}

bool ElsBoardModel::Place(const ElsRotation& rotation, int column, int row, int colour, ElsDrop& drop) {
  drop = ElsDrop{};
  if (!TryPlace(rotation, column, row, false, drop.placed)) return false;
  // The scan counts HIGHLIGHT but not NONE, so the targets must be highlighted before it runs.
  for (const int cell : drop.placed) Highlight(cell, colour);
  drop.lines = ScanFullLines(drop.lineCells);
  drop.cells = drop.placed.Size();
  drop.bonus = LineBonus(drop.lines);
  for (const int cell : drop.placed) SetStatus(cell, CellStatus::FILL);
  // Clearing comes last, or filling would bring back dropped cells that belong to a cleared line.
  for (const int cell : drop.lineCells) ClearCell(cell);
  return true;
}

void ElsBoardModel::SetupGuide1() {
  for (int c = 0; c < Columns; ++c) {
    for (int r = 0; r < Rows; ++r) {
      const int cell = CellOf(c, r);
      ClearCell(cell);
      if (r == 3 || r == 4) {
        // Filling this two by two hole completes rows 3 and 4. The NOUSE cells keep every column
        // from becoming full.
        const bool hole = c == 4 || c == 5;
        SetStatus(cell, hole ? CellStatus::NONE : CellStatus::FILL, hole ? 1 : 0);
      } else {
        SetStatus(cell, CellStatus::NOUSE, 0);
      }
    }
  }
}

void ElsBoardModel::SetupGuide2() {
  for (int c = 0; c < Columns; ++c) {
    for (int r = 0; r < Rows; ++r) {
      const int cell = CellOf(c, r);
      ClearCell(cell);
      if (c < 3 || c > 5) {
        SetStatus(cell, CellStatus::NOUSE, 0);
      } else {
        // The hole is an L of five cells. Filling it completes columns 3, 4 and 5, for a bonus of
        // 5 * 3 * 4 = 60.
        const bool hole = (r == 3) || (c == 3 && (r == 4 || r == 5));
        SetStatus(cell, hole ? CellStatus::NONE : CellStatus::FILL, hole ? 0 : 1);
      }
    }
  }
}

void ElsBoardModel::SetupGuide3() {
  auto mid = [](int v) { return v >= 3 && v <= 5; };
  for (int c = 0; c < Columns; ++c) {
    for (int r = 0; r < Rows; ++r) {
      const int cell = CellOf(c, r);
      ClearCell(cell);
      if (mid(c) && mid(r)) SetStatus(cell, CellStatus::NONE, 0);
      else if (mid(c) || mid(r)) SetStatus(cell, CellStatus::FILL, 3);
      else SetStatus(cell, CellStatus::NOUSE, 0);
    }
  }
}

int ElsBoardModel::SaveValue(int cell) const {
  const ElsCell& c = cells_[cell];
  CellStatus s = c.status;
  if (s == CellStatus::HIGHLIGHT || s == CellStatus::READY_BOM) s = CellStatus::FILL;
  // A filled cell of colour 3 gives 3 * 256 + 1 + 1 = 770. The added 1 makes an empty cell of
  // colour 0 store as 1, not 0.
  return c.colour * 256 + static_cast<int>(s) + 1;
}

bool ElsBoardModel::IsValidSaveValue(int value) {
  if (value < 0) return false;
  const int status = ElsCodes::KindOfCode(value);
  const int colour = ElsCodes::ColorOfCode(value);
  const bool knownStatus = status == static_cast<int>(CellStatus::NONE) || status == static_cast<int>(CellStatus::FILL) ||
                           status == static_cast<int>(CellStatus::NOUSE);
  return knownStatus && ElsCodes::IsColour(colour);
}

bool ElsBoardModel::RestoreValue(int cell, int value) {
  if (cell < 0 || cell >= CellCount || !IsValidSaveValue(value)) return false;
  SetStatus(cell, static_cast<CellStatus>(ElsCodes::KindOfCode(value)), ElsCodes::ColorOfCode(value));
  return true;
}

}  // namespace pl
