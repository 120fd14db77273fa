// What one frame draws, call by call, without the pixels: a key per draw call (what it draws and
// where, to the whole output pixel) and the output-pixel box it covers. Two lists of consecutive
// frames give the damage: the boxes where their pictures can differ. A window that keeps its
// picture redraws only those, and a frame whose list did not change is not drawn at all (so an
// animation that moves less than a pixel costs no frame).
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

PixelRect Union(const PixelRect& a, const PixelRect& b);
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

class DrawList {
public:
  void Clear() {
    keys_.clear();
    boxes_.clear();
  }
  void Add(std::uint64_t key, PixelRect box) {
    keys_.push_back(key);
    boxes_.push_back(box);
  }
  std::size_t Size() const { return keys_.size(); }
  std::uint64_t Key(std::size_t i) const { return keys_[i]; }
  const PixelRect& Box(std::size_t i) const { return boxes_[i]; }
  friend bool operator==(const DrawList&, const DrawList&) = default;

private:
  std::vector<std::uint64_t> keys_;
  std::vector<PixelRect> boxes_;
};

// At most `maxRects` rectangles that cover every pixel whose colour can differ between a frame
// drawn from `before` and one drawn from `after`; none when both draw the same.
std::vector<PixelRect> Damage(const DrawList& before, const DrawList& after, int maxRects);

// Accumulates the key of one draw call.
class DrawKey {
public:
  explicit DrawKey(std::uint64_t kind) { Add(kind); }
  void Add(std::uint64_t v) {
    h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
    h_ *= 0x100000001b3ull;
  }
  // A value to 1/step: changes below that do not change the key.
  void Add(float v, float step) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v * step + (v < 0 ? -0.5f : 0.5f)))); }
  std::uint64_t Value() const { return h_; }

private:
  std::uint64_t h_ = 1469598103934665603ull;
};

}  // namespace engine
