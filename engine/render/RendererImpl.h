// Inside of Renderer, shared by its source files: the SDL renderer, textures with their
// pixels (for the gray copy), the clip stack and the low-level geometry submission.
#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/ImageCache.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/TextEngine.h"

namespace engine {

struct TextureEntry {
  SDL_Texture* texture = nullptr;
  SDL_Texture* gray = nullptr;   // made on first gray draw
  SDL_Surface* pixels = nullptr; // RGBA32 copy the gray texture is made from
  int w = 0, h = 0;
  std::string path;              // cache key of loaded textures
};

struct Renderer::Impl {
  Impl(SDL_Renderer* r, SDL_Surface* offscreenTarget, const Resources& res);
  ~Impl();

  // UI units to output pixels: view scale after the caller's transform.
  Affine Output(const Affine& xf) const { return Affine::Scale(viewScale, viewScale).Multiply(xf); }
  SDL_Color VertexColor(Color c, const DrawStyle& style) const;
  // Triangles in output pixels; nothing is drawn while the clip is empty.
  void Submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
              const std::vector<int>& indices, BlendMode blend);
  // A textured quad: uv in 0..1, dst in UI units, `out` maps UI units to output pixels.
  void Quad(SDL_Texture* texture, float u0, float v0, float u1, float v1, RectF dst, const Affine& out,
            SDL_Color color, BlendMode blend, bool snap);
  // Untextured shape triangles: one cached texture copy where that is faster, else Submit.
  void SubmitShape(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, BlendMode blend,
                   const ShapeInputs& inputs);
  // True when the shape these inputs make was drawn from the cache (or the clip is empty);
  // the inputs gain the transform and the style here.
  bool DrawKnownShape(ShapeInputs& inputs, const Affine& out, const DrawStyle& style);
  // A text run straight onto the offscreen surface, pre-coloured; false when it must be a quad.
  bool CopyRun(text::TextEngine::RunTexture& run, RectF dst, const Affine& out, SDL_Color color, BlendMode blend);
  // A whole texture straight onto the offscreen surface from its kept stretched copy; false
  // when it must be a quad.
  bool CopyImage(TextureEntry& entry, RectF dst, const Affine& out, SDL_Color color, BlendMode blend);
  // A text run stretched to another size straight onto the offscreen surface; false when it
  // must be a quad.
  bool CopyScaledRun(text::TextEngine::RunTexture& run, RectF dst, const Affine& out, SDL_Color color,
                     BlendMode blend);
  SDL_Texture* TextureFor(TextureEntry& entry, bool gray);
  TextureId Register(SDL_Surface* rgba, const std::string& path);
  void ApplyClip();
  // Record mode: lists a call drawing `dst` (UI units) through `out`, grown by `inflate` pixels.
  void Record(DrawKey key, RectF dst, const Affine& out, float inflate);
  // Record mode: lists a call covering `box` (output pixels), cut by the clip.
  void RecordBox(DrawKey key, PixelRect box);
  void AddStyle(DrawKey& key, const DrawStyle& style) const;
  // A window draws into `canvas`, which keeps the picture between frames; false without one.
  bool UseCanvas();

  SDL_Renderer* renderer = nullptr;
  SDL_Surface* target = nullptr;  // offscreen surface, owned; nullptr for a window
  const Resources& resources;
  float viewScale = 1;
  std::vector<SDL_Rect> clips;
  bool clipEmpty = false;
  std::unordered_map<TextureId, TextureEntry> textures;
  std::unordered_map<std::string, TextureId> byPath;
  // Paths that failed to load: logged once, not retried every frame. A file address is
  // retried once the file exists (a download saved meanwhile).
  std::unordered_map<std::string, std::string> failed;  // path -> local file ("" for assets)
  TextureId nextId = 1;
  ImageCache images;  // offscreen only; declared before `text`, whose runs it copies
  std::unique_ptr<text::TextEngine> text;
  // SDL's software renderer ignores additive blending for untextured triangles; a 1 x 1
  // white texture takes that path instead, on every renderer alike.
  SDL_Texture* white = nullptr;
  std::unique_ptr<ShapeCache> shapes;  // software renderers only
  bool cachedCopies = true;
  std::vector<SDL_Vertex> quadVertices;
  DrawList* recording = nullptr;
  SDL_Texture* canvas = nullptr;  // window on a graphics renderer only
  int canvasW = 0, canvasH = 0;
  bool pictureKept = false;
  // SDL's software renderer on a window draws into the window surface, which keeps its
  // picture after presenting: no canvas needed.
  bool software = false;
  int keptW = 0, keptH = 0;
};

}  // namespace engine
