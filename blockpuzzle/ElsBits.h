// A set of board cells as one 128-bit word, bit i = cell i = 10 * column + row (the cell's save
// key). Column-major order makes "columns outer, rows inner" scans a walk from the lowest bit,
// a column ten adjacent bits, and a shape moved one column a shift by ten.
#pragma once
#include <bit>
#include <cstdint>

namespace pl {

class ElsBits {
public:
  __extension__ typedef unsigned __int128 Word;

  constexpr ElsBits() = default;
  constexpr explicit ElsBits(Word w) : w_(w) {}

  static constexpr ElsBits Cell(int index) { return ElsBits(Word{1} << index); }
  // Cells 0 … 99.
  static constexpr ElsBits Board() { return ElsBits((Word{1} << 100) - 1); }

  constexpr Word Raw() const { return w_; }
  constexpr bool Test(int index) const { return ((w_ >> index) & 1u) != 0; }
  constexpr void Set(int index) { w_ |= Word{1} << index; }
  constexpr void Reset(int index) { w_ &= ~(Word{1} << index); }
  constexpr void Assign(int index, bool on) { on ? Set(index) : Reset(index); }
  constexpr bool Empty() const { return w_ == 0; }
  constexpr bool Any() const { return w_ != 0; }

  constexpr int Count() const {
    return std::popcount(static_cast<std::uint64_t>(w_)) + std::popcount(static_cast<std::uint64_t>(w_ >> 64));
  }
  // Lowest set cell, -1 when empty.
  constexpr int Lowest() const {
    const auto lo = static_cast<std::uint64_t>(w_);
    if (lo != 0) return std::countr_zero(lo);
    const auto hi = static_cast<std::uint64_t>(w_ >> 64);
    return hi != 0 ? 64 + std::countr_zero(hi) : -1;
  }
  // Highest set cell, -1 when empty.
  constexpr int Highest() const {
    const auto hi = static_cast<std::uint64_t>(w_ >> 64);
    if (hi != 0) return 127 - std::countl_zero(hi);
    const auto lo = static_cast<std::uint64_t>(w_);
    return lo != 0 ? 63 - std::countl_zero(lo) : -1;
  }
  // The ten cells of column c / of row r.
  static constexpr ElsBits ColumnCells(int c) { return ElsBits(Word{0x3FF} << (10 * c)); }
  static constexpr ElsBits RowCells(int r) {
    Word w = 0;
    for (int c = 0; c < 10; ++c) w |= Word{1} << (10 * c + r);
    return ElsBits(w);
  }

  // Bit i of the result = bit i + offset of this set (offset may be negative; |offset| < 128).
  constexpr ElsBits Moved(int offset) const { return ElsBits(offset >= 0 ? w_ >> offset : w_ << -offset); }
  // The ten rows of column c as bits 0 … 9.
  constexpr unsigned Column(int c) const { return static_cast<unsigned>(w_ >> (10 * c)) & 0x3FFu; }

  constexpr ElsBits operator&(ElsBits o) const { return ElsBits(w_ & o.w_); }
  constexpr ElsBits operator|(ElsBits o) const { return ElsBits(w_ | o.w_); }
  constexpr ElsBits operator~() const { return ElsBits(~w_ & Board().w_); }
  constexpr ElsBits& operator&=(ElsBits o) {
    w_ &= o.w_;
    return *this;
  }
  constexpr ElsBits& operator|=(ElsBits o) {
    w_ |= o.w_;
    return *this;
  }
  friend constexpr bool operator==(ElsBits, ElsBits) = default;

private:
  Word w_ = 0;
};

}  // namespace pl
