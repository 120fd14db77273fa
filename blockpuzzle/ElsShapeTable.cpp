/*
 * Turns a hand-written catalogue of shape steps into the cell lists and bit masks that ElsRotation
 * offers for fit tests. The first call to Rotations builds all the tables at once through Tables,
 * which passes each catalogue row through ElsRotation::Make; later calls only index the finished
 * result. The kind number is the row's position in the catalogue, so adding, removing or moving a
 * row changes what the other numbers mean. Nothing is altered after it is built, so the spans and
 * names handed out stay valid.
 */
#include "blockpuzzle/ElsShapeTable.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace pl {
namespace {

using S = ElsStep;

struct KindRow {
  std::string_view name;
  // One empty inner list still counts as a rotation, the single cell of Zfx1_1; an empty outer
  // list means the kind has no rotations.
  std::vector<std::vector<ElsStep>> rotations;  // steps 1 … n-1; step 0 is added
};

// The catalogue, kind by kind; step 0 (0, 0) is implied.
const std::array<KindRow, ElsShapeTable::KindCount>& Catalogue() {
  // A step may jump diagonally where a shape cannot be walked cell by cell: the first Zfx_T
  // rotation visits (0, 0), (1, 0), (1, -1), then jumps by (1, 1) to (2, 0).
  static const std::array<KindRow, ElsShapeTable::KindCount> rows = {{
      {"Zfx1_1", {{}}},
      {"Zfx1x2", {{S{0, 1}}, {S{1, 0}}}},
      {"Zfx1x2_1", {{S{0, 1}, S{1, 0}}, {S{0, -1}, S{1, 0}}, {S{1, 0}, S{0, 1}}, {S{1, 0}, S{0, -1}}}},
      {"Zfx1x3", {{S{0, 1}, S{0, 1}}, {S{1, 0}, S{1, 0}}}},
      {"Zfx1x4", {{S{0, 1}, S{0, 1}, S{0, 1}}, {S{1, 0}, S{1, 0}, S{1, 0}}}},
      {"Zfx1x5", {{S{0, 1}, S{0, 1}, S{0, 1}, S{0, 1}}, {S{1, 0}, S{1, 0}, S{1, 0}, S{1, 0}}}},
      {"Zfx1x2_1_1",
       {{S{1, 0}, S{0, 1}, S{0, 1}},
        {S{1, 0}, S{1, 0}, S{0, -1}},
        {S{0, 1}, S{0, 1}, S{1, 0}},
        {S{0, -1}, S{1, 0}, S{1, 0}}}},
      {"Zfx2x1_1_1",
       {{S{0, -1}, S{0, -1}, S{1, 0}},
        {S{1, 0}, S{1, 0}, S{0, 1}},
        {S{1, 0}, S{0, -1}, S{0, -1}},
        {S{0, 1}, S{1, 0}, S{1, 0}}}},
      {"Zfx2x2", {{S{0, 1}, S{1, 0}, S{0, -1}}}},
      {"Zfx1x3_1_1",
       {{S{0, -1}, S{0, -1}, S{1, 0}, S{1, 0}},
        {S{1, 0}, S{1, 0}, S{0, 1}, S{0, 1}},
        {S{1, 0}, S{1, 0}, S{0, -1}, S{0, -1}},
        {S{0, 1}, S{0, 1}, S{1, 0}, S{1, 0}}}},
      {"Zfx3x1_1_1",
       {{S{1, 0}, S{1, 0}, S{0, 1}, S{0, 1}},
        {S{1, 0}, S{1, 0}, S{0, -1}, S{0, -1}},
        {S{0, 1}, S{0, 1}, S{1, 0}, S{1, 0}},
        {S{0, -1}, S{0, -1}, S{1, 0}, S{1, 0}}}},
      {"Zfx011x110", {{S{1, 0}, S{0, 1}, S{1, 0}}, {S{0, -1}, S{1, 0}, S{0, -1}}}},
      {"Zfx011x110s", {{S{1, 0}, S{0, -1}, S{1, 0}}, {S{0, 1}, S{1, 0}, S{0, 1}}}},
      {"Zfx3x3", {{S{0, 1}, S{0, 1}, S{1, 0}, S{0, -1}, S{0, -1}, S{1, 0}, S{0, 1}, S{0, 1}}}},
      {"Zfx_T",
       {{S{1, 0}, S{0, -1}, S{1, 1}},
        {S{0, 1}, S{0, 1}, S{1, -1}},
        {S{1, 0}, S{1, 0}, S{-1, 1}},
        {S{1, -1}, S{0, 1}, S{0, 1}}}},
      {"Zfx_T2",
       {{S{1, 0}, S{0, -1}, S{0, -1}, S{1, 2}},
        {S{0, 1}, S{0, 1}, S{1, -1}, S{1, 0}},
        {S{1, 0}, S{1, 0}, S{-1, 1}, S{0, 1}},
        {S{1, 0}, S{1, -1}, S{0, 1}, S{0, 1}}}},
      {"Zfx_100x111x001",
       {{S{0, 1}, S{1, 0}, S{1, 0}, S{0, 1}},
        {S{-1, 0}, S{0, 1}, S{0, 1}, S{-1, 0}},
        {S{0, -1}, S{-1, 0}, S{-1, 0}, S{0, -1}},
        {S{1, 0}, S{0, -1}, S{0, -1}, S{1, 0}}}},
      {"Zfx_11x10x10x10",
       {{S{0, -1}, S{0, -1}, S{0, -1}, S{1, 0}},
        {S{1, 0}, S{1, 0}, S{1, 0}, S{0, 1}},
        {S{1, 0}, S{0, -1}, S{0, -1}, S{0, -1}},
        {S{0, 1}, S{1, 0}, S{1, 0}, S{1, 0}}}},
      {"Zfx10x4",
       {{S{1, 0}, S{0, 1}, S{0, 1}, S{0, 1}},
        {S{1, 0}, S{1, 0}, S{1, 0}, S{0, -1}},
        {S{0, 1}, S{0, 1}, S{0, 1}, S{1, 0}},
        {S{0, -1}, S{1, 0}, S{1, 0}, S{1, 0}}}},
      {"Zfx010x111x010", {{S{1, 0}, S{0, -1}, S{1, 1}, S{-1, 1}}}},
      {"", {}},  // Zfx_Max
      {"", {}},  // ElsUnitUI
      {"", {}},  // Max
      {"Guide1x3", {{S{1, 0}, S{1, 0}}}},
      {"Guide1x4", {{S{1, 0}, S{1, 0}, S{1, 0}}}},
      {"Guide1x5", {{S{1, 0}, S{1, 0}, S{1, 0}, S{1, 0}}}},
  }};
  return rows;
}

struct Tables {
  std::array<std::vector<ElsRotation>, ElsShapeTable::KindCount> rotations;
  Tables() {
    const auto& rows = Catalogue();
    for (int k = 0; k < ElsShapeTable::KindCount; ++k) {
      for (const auto& tail : rows[k].rotations) {
        // The longest row, Zfx3x3, has eight steps here, so with step 0 it just reaches MaxCells.
        std::vector<ElsStep> steps{ElsStep{0, 0}};
        steps.insert(steps.end(), tail.begin(), tail.end());
        rotations[k].push_back(ElsRotation::Make(steps));
      }
    }
  }
};

// A function-local static is built on first use, so other static initialisers can call this in any
// order.
const Tables& TheTables() {
  static const Tables t;
  return t;
}

}  // namespace

// Walks the steps once, keeping the running position and its extremes, then derives both masks.
// For steps (0, 0), (0, -1), (1, 0) the cells are (0, 0), (0, -1), (1, -1) and the offsets 0, -1,
// 9.
ElsRotation ElsRotation::Make(std::span<const ElsStep> steps) {
  // Callers must keep to this range, as the loop writes one entry per step into arrays of nine.
  assert(!steps.empty() && steps.size() <= MaxCells && steps[0] == ElsStep{} && "a rotation has 1..9 steps from (0,0)");
  ElsRotation r;
  r.count_ = static_cast<int>(steps.size());
  int x = 0;
  int y = 0;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  r.minOffset_ = 0;
  for (int i = 0; i < r.count_; ++i) {
    r.steps_[i] = steps[i];
    x += steps[i].dx;
    y += steps[i].dy;
    r.cells_[i] = ElsStep{x, y};
    r.offsets_[i] = 10 * x + y;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
    r.minOffset_ = std::min(r.minOffset_, r.offsets_[i]);
  }
  // A bit index cannot be negative, so the lowest offset moves to bit 0: offsets 0, -1, 9 set bits
  // 1, 0, 10. CellsAt adds minOffset_ back in its shift.
  for (int i = 0; i < r.count_; ++i) r.shape_.Set(r.offsets_[i] - r.minOffset_);
  for (int c = 0; c < 10; ++c) {
    for (int row = 0; row < 10; ++row) {
      // Column and row are tested apart because the cell number alone would wrap: anchor 10
      // (column 1, row 0) with dy -1 gives 9, which is column 0, row 9.
      if (c + minX >= 0 && c + maxX < 10 && row + minY >= 0 && row + maxY < 10) r.anchors_.Set(10 * c + row);
    }
  }
  return r;
}

std::span<const ElsRotation> ElsShapeTable::Rotations(int kind) {
  // An out-of-range number gets the same empty answer as kinds 20 to 22, so callers need only test
  // for an empty span.
  if (kind < 0 || kind >= KindCount) return {};
  return TheTables().rotations[kind];
}

std::string_view ElsShapeTable::ClassName(int kind) {
  if (kind < 0 || kind >= KindCount) return {};
  return Catalogue()[kind].name;
}

}  // namespace pl
