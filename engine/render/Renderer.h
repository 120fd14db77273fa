// 2D renderer for the UI and games: textured quads under any affine transform, tint/alpha,
// a gray look, additive glow, nested clips, rounded gradient panels, and text through a
// font fallback chain (Latin, CJK, Cyrillic, Vietnamese, Arabic right-to-left, colour emoji).
// Runs on the window's SDL renderer or on an offscreen software surface (deterministic PNGs).
// Coordinates are UI units; SetViewScale maps them to output pixels.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Resources;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
};

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
};

// x' = a x + c y + tx;  y' = b x + d y + ty
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // (this * other): apply `other` first, then this.
  Affine Multiply(const Affine& other) const;
  static Affine Translate(float x, float y);
  static Affine Scale(float sx, float sy);
  static Affine Rotate(float degrees);  // clockwise on screen (y points down)
  // Identity when the matrix is singular.
  Affine Invert() const;
  void Apply(float x, float y, float& outX, float& outY) const;
};

enum class BlendMode { Normal, Additive };

struct DrawStyle {
  Color tint;
  float alpha = 1;
  bool gray = false;
  BlendMode blend = BlendMode::Normal;
};

using TextureId = int;  // 0 = none

struct TextStyle {
  float size = 24;
  Color color;
  bool bold = false;
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;
  std::string font;  // "" = default chain
};

enum class TextAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextMetrics {
  float width = 0, height = 0;
  int lines = 0;
};

class Renderer {
public:
  // sdlRenderer is the SDL_Renderer* of the window (SdlBackend::NativeRenderer()).
  // nullptr (and a log line) when it cannot be used.
  static std::unique_ptr<Renderer> CreateForWindow(void* sdlRenderer, const Resources& resources);
  // SDL software renderer on an RGBA surface; same input gives the same pixels.
  static std::unique_ptr<Renderer> CreateOffscreen(int width, int height, const Resources& resources);

  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // png/jpg under the asset root, cached by path; 0 and one log line on failure (a failed
  // path stays failed, so a draw loop asking each frame does not flood the log).
  // "file:///abs/path.png" reads a file outside the assets (saved downloads); ".." is refused.
  TextureId LoadTexture(const std::string& resourcePath);
  // rgba: w*h pixels, 0xRRGGBBAA each.
  TextureId CreateTexture(int w, int h, const std::uint32_t* rgba);
  // An encoded png/jpg in memory (a downloaded image); 0 and a log line when it does not decode.
  TextureId CreateTextureFromEncoded(const std::uint8_t* data, std::size_t size);
  void UnloadTexture(TextureId id);
  std::pair<int, int> TextureSize(TextureId id) const;  // {0,0} for unknown ids
  // Pixels as 0xRRGGBBAA, row by row; empty for unknown ids.
  std::vector<std::uint32_t> TexturePixels(TextureId id) const;
  bool SaveTexturePng(TextureId id, const std::string& path) const;

  void Begin(Color clear);
  // Finishes the frame's drawing. Presenting a window is the backend's job (Backend::Present,
  // which the app loop calls after its render hook), so a frame is never shown twice.
  void End();
  void SetViewScale(float pixelsPerUnit);
  float ViewScale() const;

  // Frames that redraw only what changed. Between BeginRecord and EndRecord the draw calls list
  // themselves in `into` and draw nothing.
  void BeginRecord(DrawList& into);
  void EndRecord();
  // True when the output still holds the last whole frame drawn since (a window keeps it in a
  // canvas texture, the offscreen surface keeps it anyway), so a frame may redraw its damage only.
  bool HasPicture() const;
  // Redraws `area` (output pixels) over the kept picture: clears it and clips every call to it.
  // Several areas may follow each other before End.
  void BeginArea(Color clear, PixelRect area);

  // src in texture pixels (w = 0: whole texture); dst in UI units, then `xf` applies.
  void DrawImage(TextureId id, RectF src, RectF dst, const Affine& xf, const DrawStyle& style);
  // Nine-slice: borders l/t/r/b in texture pixels keep their size (scaled to UI units 1:1).
  void DrawImage9(TextureId id, RectF src, RectF dst, float l, float t, float r, float b,
                  const Affine& xf, const DrawStyle& style);
  void FillRect(RectF dst, Color fill, const Affine& xf, const DrawStyle& style);
  // Vertical gradient from `top` to `bottom`.
  void FillRoundRect(RectF dst, float radius, Color top, Color bottom, const Affine& xf,
                     const DrawStyle& style);
  void StrokeRoundRect(RectF dst, float radius, float width, Color color, const Affine& xf,
                       const DrawStyle& style);
  void FillCircle(float cx, float cy, float r, Color color, const Affine& xf, const DrawStyle& style);
  // On the software renderer, rounded rectangles and circles are copied from cached textures
  // of their triangles, and offscreen text runs are copied straight onto the surface (on by
  // default); off draws triangles and quads, for comparing the two.
  void SetCachedCopies(bool enabled);

  // Clip rectangles are in output pixels; a pushed clip intersects with the current one.
  void PushClip(RectF rectInOutputPixels);
  void PopClip();

  // Sizes in UI units. maxWidth 0 = no wrapping (only "\n" breaks lines).
  TextMetrics MeasureText(std::string_view utf8, const TextStyle& text, float maxWidth);
  void DrawText(std::string_view utf8, const TextStyle& text, RectF box, TextAlign align,
                VAlign valign, bool wrap, const Affine& xf, const DrawStyle& style);
  // Code points of `utf8` that no font of the chain provides (diagnostics, tests).
  std::vector<char32_t> MissingGlyphs(std::string_view utf8, const std::string& font = "");

  // What was drawn since Begin, read back and written as PNG. On a window this must come
  // before the backend presents (after that the back buffer is undefined).
  bool SavePng(const std::string& path);
  // Pixel read-back at output pixel (x, y), 0xRRGGBBAA; 0 when outside.
  std::uint32_t ReadPixel(int x, int y);
  int Width() const;
  int Height() const;

  struct Impl;

private:
  explicit Renderer(std::unique_ptr<Impl> impl);
  TextureId LoadTextureNow(const std::string& resourcePath);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
