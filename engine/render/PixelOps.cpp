/*
 * Makes new RGBA32 surfaces from existing ones, either grayed or shrunk, and leaves the source
 * untouched. Both operations convert to RGBA32 first, so their loops can step four bytes a pixel
 * and read R, G, B, A in that order whatever the source format was. A null source or a failed SDL
 * allocation comes back as nullptr; otherwise the caller owns the result and frees it.
 */
#include "engine/render/PixelOps.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Converted copy in RGBA32 (bytes R, G, B, A in memory), or nullptr.
SDL_Surface* ToRgba(SDL_Surface* source) {
  if (!source) return nullptr;
  return SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
}

std::uint8_t* Row(SDL_Surface* s, int y) {
  return static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
}

}  // namespace

std::uint8_t Luma(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // The weights add up to 1000 and the 500 rounds to nearest: pure green gives (587 * 255 + 500) /
  // 1000 = 150.
  const int v = (299 * r + 587 * g + 114 * b + 500) / 1000;
  return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

SDL_Surface* MakeGraySurface(SDL_Surface* source) {
  SDL_Surface* out = ToRgba(source);
  if (!out) return nullptr;
  SDL_LockSurface(out);
  for (int y = 0; y < out->h; ++y) {
    std::uint8_t* p = Row(out, y);
    for (int x = 0; x < out->w; ++x, p += 4) {
      const std::uint8_t l = Luma(p[0], p[1], p[2]);
      p[0] = p[1] = p[2] = l;
    }
  }
  SDL_UnlockSurface(out);
  return out;
}

SDL_Surface* DownscaleArea(SDL_Surface* source, int w, int h) {
  SDL_Surface* src = ToRgba(source);
  if (!src) return nullptr;
  w = std::max(1, w);
  h = std::max(1, h);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) {
    SDL_FreeSurface(src);
    return nullptr;
  }
  SDL_LockSurface(src);
  SDL_LockSurface(out);
  const double sx = static_cast<double>(src->w) / w, sy = static_cast<double>(src->h) / h;
  for (int y = 0; y < h; ++y) {
    const int y0 = static_cast<int>(std::floor(y * sy));
    // A partly covered source row counts in full on both sides: shrinking 3 rows to 2 averages
    // rows 0 and 1, then rows 1 and 2. At least one row is taken, so enlarging works too.
    const int y1 = std::max(y0 + 1, std::min(src->h, static_cast<int>(std::ceil((y + 1) * sy))));
    std::uint8_t* o = Row(out, y);
    for (int x = 0; x < w; ++x, o += 4) {
      const int x0 = static_cast<int>(std::floor(x * sx));
      const int x1 = std::max(x0 + 1, std::min(src->w, static_cast<int>(std::ceil((x + 1) * sx))));
      std::uint64_t r = 0, g = 0, b = 0, a = 0, n = 0;
      for (int yy = y0; yy < y1 && yy < src->h; ++yy) {
        const std::uint8_t* p = Row(src, yy) + static_cast<std::ptrdiff_t>(x0) * 4;
        for (int xx = x0; xx < x1 && xx < src->w; ++xx, p += 4) {
          r += static_cast<std::uint64_t>(p[0]) * p[3];
          g += static_cast<std::uint64_t>(p[1]) * p[3];
          b += static_cast<std::uint64_t>(p[2]) * p[3];
          a += p[3];
          ++n;
        }
      }
      // A wholly transparent area has no colour weight to divide by, so it becomes transparent
      // black.
      if (a == 0 || n == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      o[0] = static_cast<std::uint8_t>((r + a / 2) / a);
      o[1] = static_cast<std::uint8_t>((g + a / 2) / a);
      o[2] = static_cast<std::uint8_t>((b + a / 2) / a);
      o[3] = static_cast<std::uint8_t>((a + n / 2) / n);
    }
  }
  SDL_UnlockSurface(out);
  SDL_UnlockSurface(src);
  SDL_FreeSurface(src);
  return out;
}

}  // namespace engine
