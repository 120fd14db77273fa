#include "engine/render/ImageCache.h"

namespace engine {
namespace {

constexpr std::size_t MaxPixels = 4u << 20;  // about 16 MB kept at most
constexpr int MaxSide = 4096;

}  // namespace

ImageCache::~ImageCache() { Clear(); }

void ImageCache::Clear() {
  for (auto& [key, surface] : entries_) SDL_FreeSurface(surface);
  entries_.clear();
  pixels_ = 0;
}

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

SDL_Surface* ImageCache::Scaled(SDL_Texture* texture, SDL_Surface* rgba, int w, int h) {
  if (!texture || !rgba || w <= 0 || h <= 0 || w > MaxSide || h > MaxSide) return nullptr;
  auto hit = entries_.find(Key{texture, w, h});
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
    if (base->format->BytesPerPixel != 4 || SDL_MUSTLOCK(base)) {
      SDL_FreeSurface(base);
      return nullptr;
    }
    if (pixels_ > MaxPixels) Clear();
    entries_[Key{texture, 0, 0}] = base;
    pixels_ += static_cast<std::size_t>(base->w) * static_cast<std::size_t>(base->h);
  }
  if (w == base->w && h == base->h) return base;
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, base->format->format);
  if (!scaled) return nullptr;
  if (SDL_SoftStretchLinear(base, nullptr, scaled, nullptr) != 0) {
    SDL_FreeSurface(scaled);
    return nullptr;
  }
  if (pixels_ > MaxPixels) {
    Clear();  // the base goes too; the next call makes it again
    SDL_FreeSurface(scaled);
    return nullptr;
  }
  entries_[Key{texture, w, h}] = scaled;
  pixels_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  return scaled;
}

}  // namespace engine
