/*
 * Keeps stretched copies of textures and blends them onto a 32-bit target. Scaled first makes an
 * unscaled copy in the texture's format, stored under size 0 x 0, and derives each size from it.
 * Both kinds count towards pixels_, and passing the limit empties the whole cache rather than
 * single entries. BlendModulated then draws such a surface with a colour and alpha factor.
 */
#include "engine/render/ImageCache.h"

namespace engine {
namespace {

constexpr std::size_t MaxPixels = 2u << 20;  // about 8 MB kept at most
constexpr int MaxSide = 4096;

}  // namespace

ImageCache::~ImageCache() { Clear(); }

void ImageCache::Clear() {
  for (auto& [key, surface] : entries_) SDL_FreeSurface(surface);
  entries_.clear();
  pixels_ = 0;
}

// Call this before the texture is destroyed: entries are found by address, and a new texture at
// the same address would get the old picture.
void ImageCache::Forget(SDL_Texture* texture) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->first.texture == texture) {
      pixels_ -= static_cast<std::size_t>(it->second->w) * static_cast<std::size_t>(it->second->h);
      SDL_FreeSurface(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

// The cache owns the surface returned; use it at once and do not free it, as a later call may
// clear the cache.
SDL_Surface* ImageCache::Scaled(SDL_Texture* texture, SDL_Surface* rgba, int w, int h, bool linear) {
  if (!texture || !rgba || w <= 0 || h <= 0 || w > MaxSide || h > MaxSide) return nullptr;
  auto hit = entries_.find(Key{texture, w, h, linear});
  if (hit != entries_.end()) return hit->second;
  // The texture's pixels in its own format, as SDL converted them when it was made.
  SDL_Surface* base = nullptr;
  auto own = entries_.find(Key{texture, 0, 0});
  if (own != entries_.end()) {
    base = own->second;
  } else {
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    base = SDL_ConvertSurfaceFormat(rgba, format, 0);
    if (!base) return nullptr;
    // The nearest sampling below reads pixels directly as 32-bit values, without locking.
    if (base->format->BytesPerPixel != 4 || SDL_MUSTLOCK(base)) {
      SDL_FreeSurface(base);
      return nullptr;
    }
    // Done before base is stored, so the clear cannot free it.
    if (pixels_ > MaxPixels) Clear();
    entries_[Key{texture, 0, 0}] = base;
    pixels_ += static_cast<std::size_t>(base->w) * static_cast<std::size_t>(base->h);
  }
  if (w == base->w && h == base->h) return base;
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, base->format->format);
  if (!scaled) return nullptr;
  if (linear) {
    if (SDL_SoftStretchLinear(base, nullptr, scaled, nullptr) != 0) {
      SDL_FreeSurface(scaled);
      return nullptr;
    }
  } else {
    // 16.16 steps sampling at pixel centres, as the scaled blitters walk.
    const std::int64_t incX = (static_cast<std::int64_t>(base->w) << 16) / w;
    const std::int64_t incY = (static_cast<std::int64_t>(base->h) << 16) / h;
    // Halving a width of 4 gives a step of 2.0 and a start of 1.0, so columns 1 and 3 are taken.
    for (int j = 0; j < h; ++j) {
      const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(base->pixels) +
                                                         ((incY / 2 + j * incY) >> 16) * base->pitch);
      auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(scaled->pixels) + j * scaled->pitch);
      for (int i = 0; i < w; ++i) to[i] = from[(incX / 2 + i * incX) >> 16];
    }
  }
  if (pixels_ > MaxPixels) {
    Clear();  // the base goes too; the next call makes it again
    // Not yet in entries_, so Clear did not free it.
    SDL_FreeSurface(scaled);
    return nullptr;
  }
  entries_[Key{texture, w, h, linear}] = scaled;
  pixels_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  return scaled;
}

// Only clip bounds the writes, so it must lie within dst.
void BlendModulated(const SDL_Surface* src, SDL_Surface* dst, int x, int y, const SDL_Rect& clip, SDL_Color mod) {
  SDL_Rect place{x, y, src->w, src->h}, area{0, 0, 0, 0};
  if (!SDL_IntersectRect(&place, &clip, &area)) return;
  const Uint32 mr = mod.r, mg = mod.g, mb = mod.b, ma = mod.a;
  for (int j = area.y; j < area.y + area.h; ++j) {
    // Shifted back by x so that s and d take the same column index i.
    const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + (j - y) * src->pitch) - x;
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + j * dst->pitch);
    for (int i = area.x; i < area.x + area.w; ++i) {
      const Uint32 sp = s[i];
      Uint32 sa = sp >> 24;
      if (sa == 0) continue;  // leaves the target as it is
      Uint32 sr = (sp >> 16) & 0xFF, sg = (sp >> 8) & 0xFF, sb = sp & 0xFF;
      sr = sr * mr / 255;
      sg = sg * mg / 255;
      sb = sb * mb / 255;
      sa = sa * ma / 255;
      // Colours are multiplied by alpha here, so below only the target needs weighting. White at
      // alpha 128 over opaque black gives 128 per colour and alpha 128 + 127 = 255.
      if (sa < 255) {
        sr = sr * sa / 255;
        sg = sg * sa / 255;
        sb = sb * sa / 255;
      }
      const Uint32 dp = d[i];
      const Uint32 keep = 255 - sa;
      const Uint32 da = sa + keep * (dp >> 24) / 255, dr = sr + keep * ((dp >> 16) & 0xFF) / 255,
                   dg = sg + keep * ((dp >> 8) & 0xFF) / 255, db = sb + keep * (dp & 0xFF) / 255;
      d[i] = da << 24 | dr << 16 | dg << 8 | db;
    }
  }
}

}  // namespace engine
