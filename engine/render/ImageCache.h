// Images drawn scaled on the offscreen software renderer: SDL stretches the texture into a
// temporary surface on every copy and then blends that onto the target. The stretched
// surface depends only on the texture and the target size, so it is kept and blended again.
#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace engine {

class ImageCache {
 public:
  ImageCache() = default;
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // `texture` at w x h pixels in the texture's own format, made from `rgba` (the pixels the
  // texture was made from); nullptr when that cannot be made.
  // `linear`: filtered as SDL's linear scale mode, else sampled as its nearest scaled blits.
  SDL_Surface* Scaled(SDL_Texture* texture, SDL_Surface* rgba, int w, int h, bool linear = true);
  // Drops what was kept for a texture about to be destroyed.
  void Forget(SDL_Texture* texture);

 private:
  struct Key {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool linear = true;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      const auto p = reinterpret_cast<std::uintptr_t>(k.texture);
      return std::hash<std::uintptr_t>()(p ^ (static_cast<std::uintptr_t>(k.w) << 40) ^
                                         (static_cast<std::uintptr_t>(k.h) << 20) ^ (k.linear ? 1u : 0u));
    }
  };
  void Clear();

  std::unordered_map<Key, SDL_Surface*, KeyHash> entries_;  // w, h 0: the unscaled copy
  std::size_t pixels_ = 0;
};

// `src` (ARGB8888) over `dst` (ARGB8888) at x, y within `clip`, each pixel modulated by
// `mod` and blended as SDL's scaled ARGB8888 blits do; clear source pixels are skipped.
void BlendModulated(const SDL_Surface* src, SDL_Surface* dst, int x, int y, const SDL_Rect& clip, SDL_Color mod);

}  // namespace engine
