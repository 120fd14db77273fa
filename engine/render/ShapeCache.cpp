/*
 * Turns filled shapes given as triangle lists into finished pixel images and replays them as
 * single copies. Draw truncates corners to whole pixels, builds a position-free key in key_ and
 * points_, and lets Find fetch or rasterise the matching entry before Copy puts it on the output.
 * DrawKnown skips that work by going from the raw inputs straight to an entry. The list entries_
 * is ordered by last use, and both index_ and known_ hold iterators into it, so an entry may leave
 * only through Evict, which drops those references first.
 */
#include "engine/render/ShapeCache.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

constexpr int MaxSide = 4096;                // larger shapes stay triangles
constexpr std::size_t MaxEntries = 1024;
constexpr std::size_t MaxPixels = 2u << 20;  // about 8 MB of textures at most
constexpr std::size_t MaxKnown = 4096;       // moving shapes add inputs every frame

// Alpha sits in the top byte, which the coverage tests in Find rely on; opaque red becomes
// 0xFFFF0000, ready to store in an ARGB8888 surface.
std::uint32_t Argb(SDL_Color c) {
  return static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 |
         static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

// Twice the signed area of (a, b, p); positive when p lies right of a -> b on screen.
std::int64_t Edge(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t px,
                  std::int64_t py) {
  // With y pointing down, a = (0,0), b = (4,0) and p = (1,1) give 4 * 1 - 0 * 1 = 4, so a point
  // below a rightward edge counts as inside.
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

std::vector<std::uint32_t> RasteriseTriangles(const std::vector<MeshPoint>& points, const std::vector<int>& indices,
                                              int w, int h) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)),
                                 0u);
  const int n = static_cast<int>(points.size());
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    if (indices[t] < 0 || indices[t] >= n || indices[t + 1] < 0 || indices[t + 1] >= n || indices[t + 2] < 0 ||
        indices[t + 2] >= n)
      continue;
    const MeshPoint* p[3] = {&points[static_cast<std::size_t>(indices[t])],
                             &points[static_cast<std::size_t>(indices[t + 1])],
                             &points[static_cast<std::size_t>(indices[t + 2])]};
    // Doubled coordinates put pixel centres on whole numbers.
    auto X = [&](int i) { return 2 * static_cast<std::int64_t>(p[i]->x); };
    auto Y = [&](int i) { return 2 * static_cast<std::int64_t>(p[i]->y); };
    std::int64_t area = Edge(X(0), Y(0), X(1), Y(1), X(2), Y(2));
    // A triangle collapsed to a line covers nothing, and its zero area would be the divisor of the
    // colour sums below.
    if (area == 0) continue;
    if (area < 0) {
      // X and Y read through p, so after the swap they see the reversed winding and the edge tests
      // below need only one sign.
      std::swap(p[1], p[2]);
      area = -area;
    }
    // The upper bounds are exclusive: a corner at x = 5 means the last possible centre is 4.5, in
    // pixel 4. Clamping to the grid keeps every write inside its row.
    const int x0 = std::max(0, std::min({p[0]->x, p[1]->x, p[2]->x}));
    const int x1 = std::min(w, std::max({p[0]->x, p[1]->x, p[2]->x}));
    const int y0 = std::max(0, std::min({p[0]->y, p[1]->y, p[2]->y}));
    const int y1 = std::min(h, std::max({p[0]->y, p[1]->y, p[2]->y}));
    // Edge k faces point k. A centre exactly on an edge belongs to the triangle when that is
    // a top or a left edge, so triangles sharing an edge never both take a pixel.
    const int from[3] = {1, 2, 0}, to[3] = {2, 0, 1};
    bool topLeft[3];
    for (int k = 0; k < 3; ++k) {
      const std::int64_t dx = X(to[k]) - X(from[k]), dy = Y(to[k]) - Y(from[k]);
      // With the winding made clockwise on screen, a top edge runs to the right and a left edge
      // runs upwards.
      topLeft[k] = (dy == 0 && dx > 0) || dy < 0;
    }
    const bool uniform = p[0]->argb == p[1]->argb && p[1]->argb == p[2]->argb;
    for (int j = y0; j < y1; ++j) {
      const std::int64_t py = 2 * static_cast<std::int64_t>(j) + 1;
      std::uint32_t* row = out.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(w);
      for (int i = x0; i < x1; ++i) {
        const std::int64_t px = 2 * static_cast<std::int64_t>(i) + 1;
        std::int64_t e[3];
        bool inside = true;
        for (int k = 0; k < 3 && inside; ++k) {
          e[k] = Edge(X(from[k]), Y(from[k]), X(to[k]), Y(to[k]), px, py);
          inside = e[k] > 0 || (e[k] == 0 && topLeft[k]);
        }
        if (!inside) continue;
        if (uniform) {
          row[i] = p[0]->argb;
          continue;
        }
        // The three edge values add up to area, so each is the weight of the corner it faces. For
        // (0,0), (2,0), (0,2) the doubled area is 16 and pixel (0,0) has weights 8, 4 and 4; a
        // channel of 255, 0, 0 gives 2040 / 16 = 127, rounded down.
        std::uint32_t c = 0;
        for (int shift = 24; shift >= 0; shift -= 8) {
          std::int64_t sum = 0;
          for (int k = 0; k < 3; ++k) sum += e[k] * static_cast<std::int64_t>((p[k]->argb >> shift) & 0xFFu);
          c |= static_cast<std::uint32_t>(std::clamp<std::int64_t>(sum / area, 0, 255)) << shift;
        }
        row[i] = c;
      }
    }
  }
  return out;
}

std::size_t ShapeCache::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = 1469598103934665603ull;
  for (std::int32_t v : k.data) h = (h ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
  return static_cast<std::size_t>(h);
}

// Hashes bit patterns, as operator== compares them: 0.0 and -0.0 are different inputs and merely
// cost a second lookup through the triangles.
std::size_t ShapeCache::InputsHash::operator()(const ShapeInputs& in) const {
  std::uint64_t h = 1469598103934665603ull;
  for (int i = 0; i < in.count; ++i) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &in.values[static_cast<std::size_t>(i)], sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  }
  return static_cast<std::size_t>(h);
}

// Destroying an SDL renderer also frees its textures, so the cache has to be destroyed before the
// renderer.
ShapeCache::~ShapeCache() {
  for (Entry& e : entries_) Release(e);
}

void ShapeCache::Release(Entry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  if (e.pixels) SDL_FreeSurface(e.pixels);
  e.texture = nullptr;
  e.pixels = nullptr;
}

bool ShapeCache::Draw(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                      const SDL_Rect* clip, const ShapeInputs* inputs) {
  if (vertices.empty() || indices.empty()) return false;
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  points_.clear();
  for (const SDL_Vertex& v : vertices) {
    // Written as a negated comparison so that NaN is refused too; the limit also keeps the casts
    // to int below in range.
    if (!(std::fabs(v.position.x) < 1e6f) || !(std::fabs(v.position.y) < 1e6f)) return false;
    // Corners go to whole pixels the way the software rasteriser places them: truncated.
    const MeshPoint p{static_cast<int>(v.position.x), static_cast<int>(v.position.y), Argb(v.color)};
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
    points_.push_back(p);
  }
  if (maxX - minX > MaxSide || maxY - minY > MaxSide) return false;
  const int n = static_cast<int>(points_.size());
  key_.data.clear();
  // The leading count marks where points end and indices begin, so two different meshes cannot
  // flatten to the same key.
  key_.data.push_back(n);
  // Subtracting the top left lets a shape moved by whole pixels share its entry: corners truncated
  // to 10 and 50, or to 30 and 70, both become 0 and 40.
  for (MeshPoint& p : points_) {
    p.x -= minX;
    p.y -= minY;
    key_.data.insert(key_.data.end(), {p.x, p.y, static_cast<std::int32_t>(p.argb)});
  }
  for (int i : indices) {
    if (i < 0 || i >= n) return false;
    key_.data.push_back(i);
  }
  Entry* e = Find(maxX - minX, maxY - minY, indices);
  if (!e) return false;
  if (inputs) {
    // Both sides are forgotten together, otherwise the entries would keep collecting stale inputs.
    // The images stay, so the next Draw of a shape still finds its pixels by key.
    if (known_.size() >= MaxKnown) {
      known_.clear();
      for (Entry& other : entries_) other.inputs.clear();
    }
    // Find leaves its result at the front of the list, so begin() is the iterator of e.
    known_[*inputs] = Known{entries_.begin(), minX, minY};
    e->inputs.push_back(*inputs);
  }
  return Copy(*e, minX, minY, clip);
}

bool ShapeCache::DrawKnown(const ShapeInputs& inputs, const SDL_Rect* clip) {
  auto it = known_.find(inputs);
  if (it == known_.end()) return false;
  // Splicing relinks the node without invalidating iterators, so those in index_ and known_ stay
  // good.
  entries_.splice(entries_.begin(), entries_, it->second.entry);
  return Copy(*it->second.entry, it->second.x, it->second.y, clip);
}

bool ShapeCache::Copy(Entry& entry, int x, int y, const SDL_Rect* clip) {
  Entry* e = &entry;
  // A shape without visible pixels counts as drawn, so the caller does not take it for a refused
  // one.
  if (!e->pixels) return true;
  SDL_Rect rect{x, y, e->w, e->h};
  if (target_) {
    // Whatever the renderer still holds lands first; then the blit obeys the same clip.
    SDL_RenderFlush(renderer_);
    SDL_SetClipRect(target_, clip);
    return SDL_BlitSurface(e->pixels, nullptr, target_, &rect) == 0;
  }
  if (!e->texture) {
    e->texture = SDL_CreateTextureFromSurface(renderer_, e->pixels);
    if (!e->texture) return false;
    SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
  }
  return SDL_RenderCopy(renderer_, e->texture, nullptr, &rect) == 0;
}

// Expects key_ and points_ as Draw has just filled them. The entry returned is at the front of the
// list; nullptr means the surface could not be created and nothing was added.
ShapeCache::Entry* ShapeCache::Find(int w, int h, const std::vector<int>& indices) {
  auto it = index_.find(key_);
  if (it != index_.end()) {
    entries_.splice(entries_.begin(), entries_, it->second);
    return &entries_.front();
  }
  Entry e{key_, {}, nullptr, nullptr, w, h};
  std::vector<std::uint32_t> pixels;
  if (w > 0 && h > 0) pixels = RasteriseTriangles(points_, indices, w, h);
  // Also true for the empty vector of a zero-width or zero-height shape. Such entries are kept
  // with size 0, so an invisible shape is not rasterised again while cached.
  if (std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t px) { return (px >> 24) == 0; })) {
    e.w = e.h = 0;
  } else {
    e.pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!e.pixels) return nullptr;
    // Copied row by row because the surface pitch may be wider than w pixels.
    for (int j = 0; j < h; ++j)
      std::copy_n(pixels.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(w), w,
                  reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(e.pixels->pixels) + j * e.pixels->pitch));
    SDL_SetSurfaceBlendMode(e.pixels, SDL_BLENDMODE_BLEND);
    // Run-length blits blend translucent pixels with their own rounding; only shapes with
    // nothing between clear and opaque take them, so copies keep the triangles' exact pixels.
    const bool solid = std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t px) {
      const std::uint32_t a = px >> 24;
      return a == 0 || a == 255;
    });
    if (solid) SDL_SetSurfaceRLE(e.pixels, 1);
  }
  pixels_ += static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h);
  entries_.push_front(std::move(e));
  index_[entries_.front().key] = entries_.begin();
  // Runs after the new entry is at the front, and Evict spares the last one left. A 4096 x 4096
  // shape alone exceeds MaxPixels: it pushes out the others but remains valid for the caller.
  Evict();
  return &entries_.front();
}

void ShapeCache::Evict() {
  while (entries_.size() > 1 && (entries_.size() > MaxEntries || pixels_ > MaxPixels)) {
    Entry& last = entries_.back();
    for (const ShapeInputs& in : last.inputs) {
      // The same inputs may since have been linked to another entry, whose link must survive.
      auto known = known_.find(in);
      if (known != known_.end() && &*known->second.entry == &last) known_.erase(known);
    }
    Release(last);
    pixels_ -= static_cast<std::size_t>(last.w) * static_cast<std::size_t>(last.h);
    // The key is still read from the entry here, so the node is popped last.
    index_.erase(last.key);
    entries_.pop_back();
  }
}

}  // namespace engine
