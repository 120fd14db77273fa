// The stored forms of shapes and cells. A shape's save code is colour * 256 + kind + 1 (0 = an
// empty slot; the rotation is not stored); a board cell's value is colour * 256 + status + 1.
// Both decode as (v AND 0xFF) - 1 and (v >> 8) AND 0xFF.
#pragma once

namespace pl {

class ElsCodes {
public:
  static constexpr int Colours = 7;

  static constexpr int SaveCode(int kind, int colour) { return colour * 256 + kind + 1; }
  static constexpr int KindOfCode(int code) { return (code & 0xFF) - 1; }
  static constexpr int ColorOfCode(int code) { return (code >> 8) & 0xFF; }
  static constexpr bool IsColour(int colour) { return colour >= 0 && colour < Colours; }
};

}  // namespace pl
