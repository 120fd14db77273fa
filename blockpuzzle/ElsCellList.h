// A list of distinct board cells (10 * column + row) in the order they were added, with a bit
// set for the membership test. Fixed capacity (the whole board), so it never allocates.
#pragma once
#include <array>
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
