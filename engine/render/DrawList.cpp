#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace engine {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

long long Area(const PixelRect& r) { return r.Empty() ? 0 : static_cast<long long>(r.w) * r.h; }

bool Same(const DrawList& a, std::size_t i, const DrawList& b, std::size_t j) {
  return a.Key(i) == b.Key(j) && a.Box(i) == b.Box(j);
}

// Merges rectangles until at most `maxRects` are left, each step joining the pair whose union
// wastes least; overlapping ones always join.
std::vector<PixelRect> Merge(std::vector<PixelRect> rects, int maxRects) {
  constexpr std::size_t kManyRects = 64;  // past this one box serves as well and costs less
  if (rects.size() > kManyRects) {
    PixelRect all;
    for (const PixelRect& r : rects) all = Union(all, r);
    return {all};
  }
  for (;;) {
    std::size_t bi = 0, bj = 0;
    long long best = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const long long waste = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]) +
                                Area(Intersect(rects[i], rects[j]));
        const bool overlap = !Intersect(rects[i], rects[j]).Empty();
        const long long score = overlap ? std::numeric_limits<long long>::min() : waste;
        if (score < best) {
          best = score;
          bi = i;
          bj = j;
        }
      }
    const bool mustJoin = best == std::numeric_limits<long long>::min();
    if (rects.size() <= 1 || (!mustJoin && static_cast<int>(rects.size()) <= std::max(1, maxRects))) break;
    rects[bi] = Union(rects[bi], rects[bj]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
  }
  return rects;
}

}  // namespace

std::vector<PixelRect> Damage(const DrawList& before, const DrawList& after, int maxRects) {
  // Calls in the same place at both ends of the lists draw the same pixels in the same order.
  std::size_t head = 0;
  const std::size_t n = before.Size(), m = after.Size();
  while (head < n && head < m && Same(before, head, after, head)) ++head;
  std::size_t tail = 0;
  while (tail < n - head && tail < m - head && Same(before, n - 1 - tail, after, m - 1 - tail)) ++tail;
  if (head == n && head == m) return {};

  // In between, a call found in both lists (same key, same box) drew the same; the others
  // changed their boxes. Calls found in both must also keep their order, else their boxes change.
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> unused;  // key -> indexes in `before`
  for (std::size_t i = n - tail; i-- > head;) unused[before.Key(i)].push_back(i);
  std::vector<PixelRect> changed;
  std::vector<char> matched(n, 0);
  std::vector<PixelRect> kept;
  std::size_t lastIndex = 0;
  bool ordered = true;
  for (std::size_t j = head; j < m - tail; ++j) {
    auto it = unused.find(after.Key(j));
    std::size_t found = n;
    if (it != unused.end()) {
      auto& list = it->second;
      for (std::size_t k = list.size(); k-- > 0;) {
        if (before.Box(list[k]) == after.Box(j)) {
          found = list[k];
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
          break;
        }
      }
    }
    if (found == n) {
      changed.push_back(after.Box(j));
      continue;
    }
    matched[found] = 1;
    kept.push_back(after.Box(j));
    if (found < lastIndex) ordered = false;
    lastIndex = found;
  }
  for (std::size_t i = head; i < n - tail; ++i)
    if (!matched[i]) changed.push_back(before.Box(i));
  if (!ordered) changed.insert(changed.end(), kept.begin(), kept.end());
  std::erase_if(changed, [](const PixelRect& r) { return r.Empty(); });
  if (changed.empty()) return {};
  return Merge(std::move(changed), maxRects);
}

}  // namespace engine
