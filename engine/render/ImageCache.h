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
  SDL_Surface* Scaled(SDL_Texture* texture, SDL_Surface* rgba, int w, int h);
  // Drops what was kept for a texture about to be destroyed.
  void Forget(SDL_Texture* texture);

 private:
  struct Key {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      const auto p = reinterpret_cast<std::uintptr_t>(k.texture);
      return std::hash<std::uintptr_t>()(p ^ (static_cast<std::uintptr_t>(k.w) << 40) ^
                                         (static_cast<std::uintptr_t>(k.h) << 20));
    }
  };
  void Clear();

  std::unordered_map<Key, SDL_Surface*, KeyHash> entries_;  // w, h 0: the unscaled copy
  std::size_t pixels_ = 0;
};

}  // namespace engine
