// The block shapes' rotation tables: for each kind, its rotations in catalogue order, each a
// list of steps (dx, dy) in step order. Step 0 is (0, 0) and names the anchor; every later step
// is relative to the cell before it. dx grows to the right (column), dy downward (row).
// Kinds 20, 21 and 22 are places in the kind table, not shapes: they have no rotations.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "blockpuzzle/ElsBits.h"

namespace pl {

struct ElsStep {
  int dx = 0;
  int dy = 0;
  friend constexpr bool operator==(const ElsStep&, const ElsStep&) = default;
};

// One rotation of a shape with the forms the board's fit tests use.
class ElsRotation {
public:
  static constexpr int MaxCells = 9;

  // The catalogue's steps, step 0 included.
  std::span<const ElsStep> Steps() const { return {steps_.data(), static_cast<std::size_t>(count_)}; }
  // Each cell's offset from the anchor, in step order (the running sum of the steps).
  std::span<const ElsStep> Cells() const { return {cells_.data(), static_cast<std::size_t>(count_)}; }
  int Count() const { return count_; }

  // Anchors (as cells 10 * column + row) at which every cell lies on the board.
  ElsBits Anchors() const { return anchors_; }
  // The cells laid with the anchor on cell `anchor` (which must be in Anchors()).
  ElsBits CellsAt(int anchor) const { return ElsBits(shape_.Raw() << (anchor + minOffset_)); }
  // Offsets of the cells in cell numbers (10 * dx + dy), step order.
  std::span<const int> Offsets() const { return {offsets_.data(), static_cast<std::size_t>(count_)}; }

  // Builds the derived forms from `steps` (1 … MaxCells, first (0, 0)).
  static ElsRotation Make(std::span<const ElsStep> steps);

private:
  std::array<ElsStep, MaxCells> steps_{};
  std::array<ElsStep, MaxCells> cells_{};
  std::array<int, MaxCells> offsets_{};
  int count_ = 0;
  int minOffset_ = 0;
  ElsBits shape_;    // the cells shifted so the lowest offset is bit 0
  ElsBits anchors_;
};

class ElsShapeTable {
public:
  static constexpr int KindCount = 26;  // places in the kind table, 0 … 25
  static constexpr int DrawKinds = 20;  // the random draw runs over kinds 0 … 19

  // True for 0 … 19 and 23 … 25.
  static constexpr bool IsShape(int kind) { return (kind >= 0 && kind < DrawKinds) || (kind >= 23 && kind < KindCount); }
  // The kind's rotations; empty for a kind that is not a shape.
  static std::span<const ElsRotation> Rotations(int kind);
  // The class name of the kind ("Zfx2x2"), or "" for one that is not a shape.
  static std::string_view ClassName(int kind);
};

}  // namespace pl
