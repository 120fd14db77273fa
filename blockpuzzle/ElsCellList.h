// A list of distinct board cells (10 * column + row) in the order they were added, with a bit
// set for the membership test. Fixed capacity (the whole board), so it never allocates.
#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "blockpuzzle/ElsBits.h"

namespace pl {

class ElsCellList {
public:
  static constexpr int Capacity = 100;

  void Clear() {
    size_ = 0;
    bits_ = ElsBits();
  }
  // Appends a cell not yet in the list; false (nothing added) when it is already there.
  bool Add(int cell) {
    if (bits_.Test(cell)) return false;
    bits_.Set(cell);
    cells_[size_++] = static_cast<std::uint8_t>(cell);
    return true;
  }
  // Appends the cells of `cells` not yet in the list, lowest first; false when none was new.
  bool AddBits(ElsBits cells) {
    cells = ElsBits(cells.Raw() & ~bits_.Raw());
    if (cells.Empty()) return false;
    bits_ |= cells;
    auto lo = static_cast<std::uint64_t>(cells.Raw());
    auto hi = static_cast<std::uint64_t>(cells.Raw() >> 64);
    // A local count: a byte store may alias size_, which would make every store reload it.
    int n = size_;
    std::uint8_t* out = cells_.data();
    for (; lo != 0; lo &= lo - 1) out[n++] = static_cast<std::uint8_t>(std::countr_zero(lo));
    for (; hi != 0; hi &= hi - 1) out[n++] = static_cast<std::uint8_t>(64 + std::countr_zero(hi));
    size_ = n;
    return true;
  }
  // Appends the ten cells first, first + stride, … (`line` as bits) that are not in the list
  // yet; false when none was new. A line sharing no cell with the list is written in one go.
  bool AddLine(int first, int stride, ElsBits line) {
    if ((line & bits_).Any()) return AddBits(line);
    std::uint8_t* out = cells_.data() + size_;
#pragma GCC unroll 10
    for (int i = 0; i < 10; ++i) out[i] = static_cast<std::uint8_t>(first + i * stride);
    size_ += 10;
    bits_ |= line;
    return true;
  }
  bool Contains(int cell) const { return bits_.Test(cell); }
  int Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  int operator[](int i) const { return cells_[i]; }
  const std::uint8_t* begin() const { return cells_.data(); }
  const std::uint8_t* end() const { return cells_.data() + size_; }
  ElsBits Bits() const { return bits_; }

private:
  std::array<std::uint8_t, Capacity> cells_{};
  int size_ = 0;
  ElsBits bits_;
};

}  // namespace pl
