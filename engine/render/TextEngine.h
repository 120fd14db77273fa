// Text for the renderer: layouts (cached by text, style and pixel size) and rendered run
// textures (LRU by run text, face, pixel size and outline). Glyphs are rasterised at the
// output pixel size, so text stays sharp at any view scale.
#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;
typedef struct SDL_Surface SDL_Surface;

namespace engine::text {

class TextEngine {
public:
  // keepPixels: keep each run's pixels beside its texture, for copies straight onto a surface.
  TextEngine(SDL_Renderer* renderer, bool keepPixels);
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // A rendered run: its texture and, for copies straight onto a surface, its pixels.
  struct RunTexture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // what the texture holds
    int inkX = 0, inkY = 0, inkW = 0, inkH = 0;  // the part of `pixels` that is not clear
    int w = 0, h = 0;
    std::list<std::string>::iterator order;
  };

  // One textured quad of drawn text: rect in UI units, colour before the draw style.
  using Emit = std::function<void(RunTexture&, RectF, Color)>;

  // scale: output pixels per UI unit.
  TextMetrics Measure(std::string_view utf8, const TextStyle& style, float maxWidth, float scale);
  void Draw(std::string_view utf8, const TextStyle& style, RectF box, TextAlign align, VAlign valign,
            bool wrap, float scale, bool gray, const Emit& emit);
  std::vector<char32_t> Missing(std::string_view utf8, const std::string& font);

  std::size_t CachedRuns() const { return runs_.size(); }
  // Called with each run texture just before it is destroyed.
  void SetReleaseHook(std::function<void(SDL_Texture*)> hook) { releaseHook_ = std::move(hook); }

private:
  struct CachedLayout {
    Layout layout;
    std::vector<int> chain;
    int px = 0;
    float lineSkip = 0;
    float ascent = 0;
  };
  const CachedLayout& GetLayout(std::string_view utf8, const TextStyle& style, int px, float wrapPx);
  RunTexture* GetRun(int face, int px, int outline, bool gray, const Run& run);
  void Free(RunTexture& run);
  static std::size_t RunBytes(const RunTexture& run);
  void EvictRuns();

  SDL_Renderer* renderer_ = nullptr;
  FontLibrary fonts_;
  std::unordered_map<std::string, CachedLayout> layouts_;
  std::list<std::string> layoutOrder_;
  std::unordered_map<std::string, std::list<std::string>::iterator> layoutPos_;
  std::unordered_map<std::string, RunTexture> runs_;
  std::list<std::string> runOrder_;  // most recent first
  std::size_t runBytes_ = 0;
  bool keepPixels_ = false;
  std::function<void(SDL_Texture*)> releaseHook_;
};

}  // namespace engine::text
