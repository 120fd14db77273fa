// The block board without a window: 10 columns by 10 rows of cells with their status, colour,
// landing and line-preview flags and hint mark, plus the free and full cells as bit sets so the
// fit and line tests are a few word operations. Cells are numbered 10 * column + row (the save
// key); columns run left to right, rows top to bottom.
//
// The game window drives it (preview, drop, clear) and mirrors it through IElsBoardListener;
// tools and tests use Place, which runs a whole drop at once. Nothing here allocates.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "blockpuzzle/CellStatus.h"
#include "blockpuzzle/ElsBits.h"
#include "blockpuzzle/ElsCellList.h"
#include "blockpuzzle/ElsShapeTable.h"

namespace pl {

class IElsBoardListener;

struct ElsCell {
  CellStatus status = CellStatus::NONE;
  int colour = 0;
  bool reserved = false;   // a dropped shape is landing on it
  bool wasFilled = false;  // FILL (or reserved) before the line preview made it READY_BOM
  int savedColour = -1;    // colour before the line preview, -1 = none
  Tips tip = Tips::NONE;
};

// What a whole drop did (Place).
struct ElsDrop {
  int cells = 0;  // cells the shape filled
  int lines = 0;  // rows and columns cleared
  int bonus = 0;  // 5 * lines * (lines + 1)
  ElsCellList placed;
  ElsCellList lineCells;
};

class ElsBoardModel {
public:
  static constexpr int Columns = 10;
  static constexpr int Rows = 10;
  static constexpr int CellCount = Columns * Rows;
  static constexpr int CellPitch = 66;        // UI units between cells
  static constexpr float SnapDistance = 43.0f;  // NearestFree gives none beyond it

  static constexpr int CellOf(int column, int row) { return Columns * column + row; }
  static constexpr int ColumnOf(int cell) { return cell / Columns; }
  static constexpr int RowOf(int cell) { return cell % Columns; }
  static constexpr bool OnBoard(int column, int row) {
    return column >= 0 && column < Columns && row >= 0 && row < Rows;
  }
  // Line bonus of n lines cleared at once: 10 × (0 + 1 + … + n).
  static constexpr int LineBonus(int lines) { return 5 * lines * (lines + 1); }

  ElsBoardModel();

  // The listener is a user, not owned; null = none.
  void SetListener(IElsBoardListener* listener) { listener_ = listener; }

  const ElsCell& Cell(int cell) const { return cells_[cell]; }
  const ElsCell& Cell(int column, int row) const { return cells_[CellOf(column, row)]; }
  // NONE or HIGHLIGHT and not reserved, or READY_BOM and neither reserved nor was-filled.
  bool IsFree(int cell) const { return free_.Test(cell); }
  ElsBits FreeCells() const { return free_; }
  // FILL or HIGHLIGHT: the cells a full line is made of.
  ElsBits FullCells() const { return full_; }

  // Cell operations of the cell view.
  void SetStatus(int cell, CellStatus status);  // FILL also turns the tip off
  void SetStatus(int cell, CellStatus status, int colour);
  void Highlight(int cell, int colour) { SetStatus(cell, CellStatus::HIGHLIGHT, colour); }
  void SetReserved(int cell, bool reserved);
  // Status NONE, reserved and was-filled cleared (colour and tip stay).
  void ClearCell(int cell);
  // Line preview on: remember was-filled and the colour, READY_BOM, show `colour` instead.
  void LinePreviewOn(int cell, int colour);
  // Back to FILL when it was filled, else NONE, with its saved colour back.
  void LinePreviewOff(int cell);
  void SetTip(int cell, Tips tip);
  // Every cell NONE, colour 0, flags and tip cleared (the cell part of a new board).
  void ClearAll();

  // Fit of a rotation laid with its anchor on (column, row).
  bool FitsAt(const ElsRotation& rotation, int column, int row) const;
  // Every anchor at which the rotation fits.
  ElsBits FitAnchors(const ElsRotation& rotation) const;
  // The first fitting anchor, columns outer and rows inner, or -1.
  int FirstFit(const ElsRotation& rotation) const { return FitAnchors(rotation).Lowest(); }
  bool FitsAnywhere(const ElsRotation& rotation) const { return FitAnchors(rotation).Any(); }
  // Number of fitting anchors; `last` gets the cells of the last one found (columns outer, rows
  // inner), or is left empty.
  int FindPlacements(const ElsRotation& rotation, ElsCellList& last) const;
  // No shape fits anywhere and at least one is given (null = empty slot).
  bool IsGameOver(std::span<const ElsRotation* const> shapes) const;

  // The placement walk: each step from the anchor must land on a free cell. Unless
  // `testOnly`, the target cells are appended to `preview`; on the first failing step they go
  // back to NONE and the list is emptied.
  bool TryPlace(const ElsRotation& rotation, int column, int row, bool testOnly, ElsCellList& preview);
  // Full rows and columns (every cell FILL or HIGHLIGHT): columns 0 … 9 first, then rows 0 … 9;
  // each line's cells not yet in `list` are appended, and a line counts when it added one.
  int ScanFullLines(ElsCellList& list) const;
  // The free cell nearest to (x, y) in UI units from the board origin (cell (c, r) at (66c, 66r));
  // a later cell wins only when strictly nearer; -1 when none is within 43.
  int NearestFree(float x, float y) const;

  // A whole drop: preview, lines, FILL, clear the lines. False (board unchanged) when it does
  // not fit.
  bool Place(const ElsRotation& rotation, int column, int row, int colour, ElsDrop& drop);

  // The guide boards.
  void SetupGuide1();
  void SetupGuide2();
  void SetupGuide3();

  // Stored value of a cell: colour * 256 + status + 1, HIGHLIGHT and READY_BOM stored as FILL.
  int SaveValue(int cell) const;
  // Sets a cell from a stored value; false (cell unchanged) unless the status is NONE, FILL or
  // NOUSE and the colour 0 … 6.
  static bool IsValidSaveValue(int value);
  bool RestoreValue(int cell, int value);

private:
  void Refresh(int cell);
  void Notify(int cell);

  std::array<ElsCell, CellCount> cells_{};
  ElsBits free_ = ElsBits::Board();
  ElsBits full_;
  IElsBoardListener* listener_ = nullptr;
};

}  // namespace pl
