// Filled shapes (rounded rectangles, gradients, outlines, circles) drawn as one cached texture
// copy instead of dozens of triangles. SDL's software rasteriser pays a temporary surface and
// a blit per blended triangle; a copy of a prepared texture is one blit.
//
// The software rasteriser places triangle corners on whole pixels, so the key is exactly the
// triangle list with those whole-pixel corners (relative to the shape's top left), their
// colours and indices: equal keys mean equal pixels, and a texture never depends on what was
// drawn before. The texture is rasterised with the same rules (pixel centres, top-left edges,
// colours interpolated across each triangle), so a copy matches the triangles it replaces.
#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <list>
#include <unordered_map>
#include <vector>

namespace engine {

struct MeshPoint {
  int x = 0, y = 0;
  std::uint32_t argb = 0;
};

// Pixels (ARGB8888, row after row, 0 where no triangle covers) of triangles on a w x h grid.
std::vector<std::uint32_t> RasteriseTriangles(const std::vector<MeshPoint>& points, const std::vector<int>& indices,
                                              int w, int h);

// What a shape's triangles are made from (kind, rectangle, radius, colours, transform, style).
// Equal bits make equal triangles, so a known set of inputs skips building them at all.
struct ShapeInputs {
  std::array<float, 28> values{};
  int count = 0;
  void Add(float v) { values[static_cast<std::size_t>(count++)] = v; }
  bool operator==(const ShapeInputs& o) const {
    return count == o.count && std::memcmp(values.data(), o.values.data(), sizeof(float) * values.size()) == 0;
  }
};

class ShapeCache {
 public:
  // `target`: the surface a software renderer draws on when it is ours (offscreen); copies
  // then go straight onto it as run-length coded blits, which skip transparent pixels and
  // copy opaque runs whole. Otherwise (a window) they are texture copies.
  ShapeCache(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer), target_(target) {}
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // Draws the triangles (output pixels, normal blending) as one copy. False when they are not
  // for this path (too large, out of range) and nothing was drawn.
  // `clip`: the renderer's clip rectangle, nullptr for none.
  // `inputs`, when given, are remembered for DrawKnown.
  bool Draw(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, const SDL_Rect* clip,
            const ShapeInputs* inputs = nullptr);
  // Draws the shape last drawn from these inputs; false when they are not known (any more).
  bool DrawKnown(const ShapeInputs& inputs, const SDL_Rect* clip);
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Key {
    std::vector<std::int32_t> data;  // point count, points (x, y, colour), indices
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct InputsHash {
    std::size_t operator()(const ShapeInputs& in) const;
  };
  struct Entry {
    Key key;
    std::vector<ShapeInputs> inputs;  // that lead here (some may have been forgotten)
    SDL_Surface* pixels = nullptr;   // nullptr: the triangles cover no pixel
    SDL_Texture* texture = nullptr;  // made on first copy to a window
    int w = 0, h = 0;
  };
  struct Known {
    std::list<Entry>::iterator entry;
    int x = 0, y = 0;  // where the entry's top left goes
  };
  Entry* Find(int w, int h, const std::vector<int>& indices);
  bool Copy(Entry& e, int x, int y, const SDL_Rect* clip);
  void Evict();
  static void Release(Entry& e);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  std::size_t pixels_ = 0;    // held in textures
  std::unordered_map<ShapeInputs, Known, InputsHash> known_;
  // Reused between calls so a cache hit allocates nothing.
  Key key_;
  std::vector<MeshPoint> points_;
};

}  // namespace engine
