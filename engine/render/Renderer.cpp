/*
 * Draws shapes, images and text through SDL, into a window renderer owned by the caller or an
 * offscreen surface of its own. Geometry ends in Submit, but software rendering first tries cached
 * shapes, and offscreen drawing tries direct surface blits, which decline whatever they cannot
 * place exactly. A frame runs from Begin to End; on a hardware window it is painted on a canvas
 * texture that End copies out, so BeginArea can later repaint one part of the kept picture.
 * Between BeginRecord and EndRecord, text is noted as keys and boxes in a DrawList instead of
 * painted.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <string_view>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/PixelOps.h"
#include "engine/render/RendererImpl.h"

namespace engine {

// A non-null offscreenTarget means this object owns both that surface and the renderer drawing
// into it; with nullptr the renderer belongs to the caller and is left alone by the destructor.
Renderer::Impl::Impl(SDL_Renderer* r, SDL_Surface* offscreenTarget, const Resources& res)
    : renderer(r), target(offscreenTarget), resources(res) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  text = std::make_unique<text::TextEngine>(renderer, target != nullptr);
  // Scaled copies are looked up by texture pointer, so they must be dropped when the text engine
  // releases a texture; a later texture could get the same address.
  text->SetReleaseHook([this](SDL_Texture* t) { images.Forget(t); });
  // Graphics cards draw triangles cheaply; the software rasteriser is where copies win.
  SDL_RendererInfo info{};
  // If the query fails, software stays false: no shape cache is made, and a window renderer is
  // treated like a graphics card, with a canvas.
  software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  if (software) shapes = std::make_unique<ShapeCache>(renderer, target);
  // One opaque white pixel, through which Submit sends additive shapes that have no texture of
  // their own.
  white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (white) {
    const Uint32 pixel = 0xFFFFFFFFu;
    SDL_UpdateTexture(white, nullptr, &pixel, 4);
  }
}

// Order matters: the text engine, the shape cache and the textures depend on the renderer, so they
// go before it, and the target surface goes last because the software renderer draws into it.
Renderer::Impl::~Impl() {
  text.reset();
  shapes.reset();
  if (canvas) SDL_DestroyTexture(canvas);
  if (white) SDL_DestroyTexture(white);
  for (auto& [id, t] : textures) {
    SDL_DestroyTexture(t.texture);
    if (t.gray) SDL_DestroyTexture(t.gray);
    SDL_FreeSurface(t.pixels);
  }
  if (target) {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
}

// Tint multiplies the colour before graying, so a tinted gray picture takes the luma of the tinted
// colour. Values are clamped before conversion: 0.5 becomes 128, and a tint above 1 saturates at
// 255 instead of wrapping round.
SDL_Color Renderer::Impl::VertexColor(Color c, const DrawStyle& style) const {
  float r = c.r * style.tint.r, g = c.g * style.tint.g, b = c.b * style.tint.b;
  const float a = c.a * style.tint.a * style.alpha;
  if (style.gray) r = g = b = 0.299f * r + 0.587f * g + 0.114f * b;
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return SDL_Color{byte(r), byte(g), byte(b), byte(a)};
}

void Renderer::Impl::Submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                            const std::vector<int>& indices, BlendMode blend) {
  // The clipEmpty test is needed because ApplyClip leaves SDL's previous clip in force for an
  // empty one; without it the geometry would show inside that older rectangle.
  if (clipEmpty || vertices.empty()) return;
  SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // Fully opaque untextured geometry gives the same pixels with blending off, which spares reading
  // the destination. One vertex with alpha below 255 is enough to keep blending on.
  if (!texture && blend == BlendMode::Normal &&
      std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 255; }))
    mode = SDL_BLENDMODE_NONE;
  // The white texel leaves the vertex colours unchanged. If that texture could not be made, the
  // pointer stays null and the renderer's draw blend mode carries the additive blend instead.
  if (!texture && blend == BlendMode::Additive) texture = white;
  if (texture) SDL_SetTextureBlendMode(texture, mode);
  else SDL_SetRenderDrawBlendMode(renderer, mode);
  SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void Renderer::Impl::SubmitShape(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                                 BlendMode blend, const ShapeInputs& inputs) {
  if (clipEmpty) return;
  // The cache is tried just for normal blending, with the current clip passed along because it
  // does not go through SDL's clip state. When it declines, the same vertices go to Submit.
  if (shapes && cachedCopies && blend == BlendMode::Normal &&
      shapes->Draw(vertices, indices, clips.empty() ? nullptr : &clips.back(), &inputs))
    return;
  Submit(nullptr, vertices, indices, blend);
}

// Lets a caller skip building the geometry: true means nothing is left to draw, false means the
// vertices must be built and submitted. The transform and style are appended to the caller's
// inputs, so two calls match only if these agree as well as what the caller added before. The
// early returns leave inputs as they were.
bool Renderer::Impl::DrawKnownShape(ShapeInputs& inputs, const Affine& out, const DrawStyle& style) {
  if (clipEmpty) return true;
  if (!shapes || !cachedCopies || style.blend != BlendMode::Normal) return false;
  for (float v : {out.a, out.b, out.c, out.d, out.tx, out.ty, style.tint.r, style.tint.g, style.tint.b, style.tint.a,
                  style.alpha, style.gray ? 1.0f : 0.0f})
    inputs.Add(v);
  return shapes->DrawKnown(inputs, clips.empty() ? nullptr : &clips.back());
}

// Blits a text run straight onto the offscreen surface. True means the run is dealt with,
// including when there is nothing to show; false sends DrawText on to CopyScaledRun and then Quad.
bool Renderer::Impl::CopyRun(text::TextEngine::RunTexture& run, RectF dst, const Affine& out, SDL_Color color,
                             BlendMode blend) {
  // Rotation, skew, mirroring and additive blending need real geometry. Writing the scale tests as
  // !(x > 0) also turns NaN away.
  if (!target || !cachedCopies || blend != BlendMode::Normal || out.b != 0 || out.c != 0 || !(out.a > 0) ||
      !(out.d > 0))
    return false;
  if (clipEmpty || color.a == 0) return true;
  // Placed as Quad snaps glyph quads; only a copy at the run's own size is a plain blit.
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  out.Apply(dst.x, dst.y, x0, y0);
  out.Apply(dst.x + dst.w, dst.y + dst.h, x1, y1);
  // Casting NaN or a huge float to int is undefined, and the negated comparison catches NaN along
  // with values out of range.
  if (!(std::fabs(x0) < 1e6f) || !(std::fabs(y0) < 1e6f)) return false;
  SDL_Rect rect{static_cast<int>(std::round(x0)), static_cast<int>(std::round(y0)),
                static_cast<int>(std::round(x1 - x0)), static_cast<int>(std::round(y1 - y0))};
  // Position and size are rounded separately: edges at 10.4 and 30.4 give x = 10 and width 20,
  // which passes for a run 20 pixels wide. A different width or height would need scaling and is
  // refused.
  if (rect.w != run.w || rect.h != run.h) return false;
  if (!run.pixels || SDL_MUSTLOCK(run.pixels)) return false;
  // A run without ink, such as one of spaces, counts as drawn.
  if (run.inkW <= 0) return true;
  // Modulated as a texture copy would be, so the same blitter gives the same pixels; clear
  // margins change nothing and are left out.
  SDL_SetSurfaceColorMod(run.pixels, color.r, color.g, color.b);
  // The modulation stays on the shared surface after the blit, so both colour and alpha are set
  // again before each copy.
  SDL_SetSurfaceAlphaMod(run.pixels, color.a);
  SDL_Rect src{run.inkX, run.inkY, run.inkW, run.inkH};
  rect = SDL_Rect{rect.x + run.inkX, rect.y + run.inkY, run.inkW, run.inkH};
  // SDL queues its draws while this blit writes at once. Without the flush, earlier draws still in
  // the queue would land on top of the text.
  SDL_RenderFlush(renderer);
  // The surface has a clip of its own, separate from the one set on the renderer, so the current
  // clip has to be handed over here.
  SDL_SetClipRect(target, clips.empty() ? nullptr : &clips.back());
  return SDL_BlitSurface(run.pixels, &src, target, &rect) == 0;
}

// The image counterpart of CopyRun: it takes a copy already scaled to the destination size from
// images and blits that. The result has the same meaning, true for done or nothing to draw and
// false for the caller to draw it another way.
bool Renderer::Impl::CopyImage(TextureEntry& entry, RectF dst, const Affine& out, SDL_Color color,
                               BlendMode blend) {
  if (!target || !cachedCopies || blend != BlendMode::Normal || out.b != 0 || out.c != 0 || !(out.a > 0) ||
      !(out.d > 0) || !entry.texture || !entry.pixels)
    return false;
  if (clipEmpty || color.a == 0) return true;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  out.Apply(dst.x, dst.y, x0, y0);
  out.Apply(dst.x + dst.w, dst.y + dst.h, x1, y1);
  // Negative corners are refused since the casts below cut toward zero, which would move -0.5 to
  // 0; the upper bound and the negated form keep NaN and huge values out of the casts.
  if (!(x0 >= 0) || !(y0 >= 0) || !(x1 < 65536.0f) || !(y1 < 65536.0f)) return false;
  // Corners land on whole pixels the way the software renderer places a textured rectangle.
  const SDL_Rect rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                      static_cast<int>(y1 - y0)};
  // Here the casts truncate where CopyRun rounds: edges at 10.7 and 20.2 give x = 10 and width 9.
  // A picture less than one pixel wide or high is left to the normal path.
  if (rect.w <= 0 || rect.h <= 0) return false;
  // A clipped stretch shifts its samples; only copies wholly inside take this path.
  SDL_Rect bounds{0, 0, target->w, target->h};
  if (!clips.empty()) bounds = clips.back();
  if (rect.x < bounds.x || rect.y < bounds.y || rect.x + rect.w > bounds.x + bounds.w ||
      rect.y + rect.h > bounds.y + bounds.h)
    return false;
  // The scaled surface stays with images and must not be freed here.
  SDL_Surface* pixels = images.Scaled(entry.texture, entry.pixels, rect.w, rect.h);
  if (!pixels) return false;
  SDL_SetSurfaceColorMod(pixels, color.r, color.g, color.b);
  SDL_SetSurfaceAlphaMod(pixels, color.a);
  SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_BLEND);
  SDL_RenderFlush(renderer);
  SDL_SetClipRect(target, &bounds);
  // SDL_BlitSurface writes the clipped rectangle back into its destination argument, so it gets a
  // copy.
  SDL_Rect place = rect;
  return SDL_BlitSurface(pixels, nullptr, target, &place) == 0;
}

// Handles text runs drawn at a size other than their own, for which CopyRun gives up. Both
// surfaces must be ARGB8888 and need no locking, because BlendModulated works on their pixels
// directly.
bool Renderer::Impl::CopyScaledRun(text::TextEngine::RunTexture& run, RectF dst, const Affine& out,
                                    SDL_Color color, BlendMode blend) {
  if (!target || !cachedCopies || blend != BlendMode::Normal || out.b != 0 || out.c != 0 || !(out.a > 0) ||
      !(out.d > 0) || !run.texture || !run.pixels || SDL_MUSTLOCK(target) || SDL_MUSTLOCK(run.pixels) ||
      target->format->format != SDL_PIXELFORMAT_ARGB8888 || run.pixels->format->format != SDL_PIXELFORMAT_ARGB8888)
    return false;
  SDL_ScaleMode mode = SDL_ScaleModeLinear;
  // The scale mode is read from the texture itself, since the result has to match what a textured
  // quad would show; a run whose texture is not set to nearest sampling goes to Quad.
  if (SDL_GetTextureScaleMode(run.texture, &mode) != 0 || mode != SDL_ScaleModeNearest) return false;
  if (clipEmpty || color.a == 0) return true;
  // Whole pixels as Quad snaps glyph quads.
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  out.Apply(dst.x, dst.y, x0, y0);
  out.Apply(dst.x + dst.w, dst.y + dst.h, x1, y1);
  if (!(x0 >= 0) || !(y0 >= 0) || !(x1 < 65536.0f) || !(y1 < 65536.0f)) return false;
  const float left = std::round(x0), top = std::round(y0);
  const SDL_Rect rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::round(x1 - x0)),
                      static_cast<int>(std::round(y1 - y0))};
  // At its own size SDL copies without scaling, which blends with other rounding.
  if (rect.w <= 0 || rect.h <= 0 || (rect.w == run.w && rect.h == run.h)) return false;
  SDL_Rect bounds{0, 0, target->w, target->h};
  if (!clips.empty()) bounds = clips.back();
  // As in CopyImage, a run that crosses the clip or the surface edge is refused as a whole and
  // drawn as a quad.
  if (rect.x < bounds.x || rect.y < bounds.y || rect.x + rect.w > bounds.x + bounds.w ||
      rect.y + rect.h > bounds.y + bounds.h)
    return false;
  SDL_Surface* pixels = images.Scaled(run.texture, run.pixels, rect.w, rect.h, false);
  if (!pixels || pixels->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  // Earlier queued draws must reach the surface before it is written directly.
  SDL_RenderFlush(renderer);
  BlendModulated(pixels, target, rect.x, rect.y, bounds, color);
  return true;
}

// Draws a textured or plain rectangle under any affine transform, and is the last resort for text.
// Corners run top left, top right, bottom right, bottom left, an order shared by the positions,
// the texture coordinates and both index lists.
void Renderer::Impl::Quad(SDL_Texture* texture, float u0, float v0, float u1, float v1, RectF dst,
                          const Affine& out, SDL_Color color, BlendMode blend, bool snap) {
  if (color.a == 0 && blend == BlendMode::Normal) return;
  float xs[4], ys[4];
  out.Apply(dst.x, dst.y, xs[0], ys[0]);
  out.Apply(dst.x + dst.w, dst.y, xs[1], ys[1]);
  out.Apply(dst.x + dst.w, dst.y + dst.h, xs[2], ys[2]);
  out.Apply(dst.x, dst.y + dst.h, xs[3], ys[3]);
  if (snap && out.b == 0 && out.c == 0) {
    // Axis-aligned glyph quads land on whole pixels, keeping their pixel size.
    const float x0 = std::round(xs[0]), y0 = std::round(ys[0]);
    // The size is rounded on its own and not taken from the rounded far edge. A glyph 20.3 wide at
    // 10.4 spans 10 to 30; rounding its right edge of 30.7 would make it 21 wide, and the width
    // would flicker as text moves.
    const float x1 = x0 + std::round(xs[1] - xs[0]), y1 = y0 + std::round(ys[3] - ys[0]);
    xs[0] = xs[3] = x0;
    xs[1] = xs[2] = x1;
    ys[0] = ys[1] = y0;
    ys[2] = ys[3] = y1;
  }
  const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
  // Reused: quads are the most frequent draw and must not allocate.
  std::vector<SDL_Vertex>& v = quadVertices;
  // Resizing to 4 also drops the fifth vertex that an additive quad may have left behind.
  v.resize(4);
  for (int i = 0; i < 4; ++i) v[static_cast<std::size_t>(i)] = SDL_Vertex{{xs[i], ys[i]}, color, {us[i], vs[i]}};
  if (blend == BlendMode::Additive) {
    // SDL turns a rectangle of two triangles into a plain copy that loses additive blending
    // on the software renderer; a fan around the centre is drawn as geometry everywhere.
    static const std::vector<int> fan{4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    // The centre is the midpoint of opposite corners in position and texture coordinates alike, so
    // the four triangles show the same picture as two would.
    v.push_back(SDL_Vertex{{(xs[0] + xs[2]) / 2, (ys[0] + ys[2]) / 2}, color, {(u0 + u1) / 2, (v0 + v1) / 2}});
    Submit(texture, v, fan, blend);
    return;
  }
  static const std::vector<int> pair{0, 1, 2, 0, 2, 3};
  Submit(texture, v, pair, blend);
}

// The gray copy is made from the kept pixels at the first gray draw and then reused until
// UnloadTexture. If it cannot be made, the picture is shown in colour, and the next gray draw
// tries again.
SDL_Texture* Renderer::Impl::TextureFor(TextureEntry& entry, bool gray) {
  if (!gray) return entry.texture;
  if (!entry.gray && entry.pixels) {
    SDL_Surface* g = MakeGraySurface(entry.pixels);
    if (g) {
      entry.gray = SDL_CreateTextureFromSurface(renderer, g);
      SDL_FreeSurface(g);
    }
    if (!entry.gray) {
      Log::Warning("render: cannot make the gray copy of " + entry.path);
      return entry.texture;
    }
  }
  return entry.gray ? entry.gray : entry.texture;
}

// Takes over rgba in both outcomes: it is freed when the texture fails and otherwise kept in the
// entry, where graying, saving, reading back and direct copies need it. Zero is the failure
// result, so callers can pass it on as it is.
TextureId Renderer::Impl::Register(SDL_Surface* rgba, const std::string& path) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rgba);
  if (!texture) {
    Log::Warning("render: cannot make a texture" + (path.empty() ? "" : " for " + path) + ": " + SDL_GetError());
    SDL_FreeSurface(rgba);
    return 0;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const TextureId id = nextId++;
  textures[id] = TextureEntry{texture, nullptr, rgba, rgba->w, rgba->h, path};
  if (!path.empty()) byPath[path] = id;
  return id;
}

// Brings SDL in line with the top of the clip stack and must follow each change to that stack.
void Renderer::Impl::ApplyClip() {
  clipEmpty = false;
  if (clips.empty()) {
    SDL_RenderSetClipRect(renderer, nullptr);
    return;
  }
  const SDL_Rect& r = clips.back();
  // An empty clip is kept as a flag instead of being given to SDL, whose old rectangle stays set.
  // Drawing code therefore has to test clipEmpty itself.
  if (r.w <= 0 || r.h <= 0) {
    clipEmpty = true;
    return;
  }
  SDL_RenderSetClipRect(renderer, &r);
}

// Notes one draw while recording, cut down to the current clip. A draw that falls wholly outside
// the clip leaves no entry.
void Renderer::Impl::RecordBox(DrawKey key, PixelRect box) {
  if (clipEmpty) return;
  if (!clips.empty()) {
    const SDL_Rect& c = clips.back();
    box = Intersect(box, PixelRect{c.x, c.y, c.w, c.h});
    // The clip is part of the key, so a draw whose clip changes counts as changed even when its
    // own corners stay put. For values from 0 to 65535 the four fields do not overlap.
    key.Add(static_cast<std::uint64_t>(c.x) << 48 ^ static_cast<std::uint64_t>(c.y) << 32 ^
            static_cast<std::uint64_t>(c.w) << 16 ^ static_cast<std::uint64_t>(c.h));
  }
  if (box.Empty()) return;
  recording->Add(key.Value(), box);
}

// Transforms the four corners, adds them to the key and records the upright box around them, so a
// rotated rectangle gets a box that holds all of it. Non-finite corners record nothing.
void Renderer::Impl::Record(DrawKey key, RectF dst, const Affine& out, float inflate) {
  float xs[4], ys[4];
  out.Apply(dst.x, dst.y, xs[0], ys[0]);
  out.Apply(dst.x + dst.w, dst.y, xs[1], ys[1]);
  out.Apply(dst.x, dst.y + dst.h, xs[2], ys[2]);
  out.Apply(dst.x + dst.w, dst.y + dst.h, xs[3], ys[3]);
  float x0 = xs[0], x1 = xs[0], y0 = ys[0], y1 = ys[0];
  for (int i = 0; i < 4; ++i) {
    // Where the call lands, to the whole pixel: a smaller move keeps the key.
    key.Add(xs[i], 1.0f);
    key.Add(ys[i], 1.0f);
    x0 = std::min(x0, xs[i]);
    x1 = std::max(x1, xs[i]);
    y0 = std::min(y0, ys[i]);
    y1 = std::max(y1, ys[i]);
  }
  if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return;
  // The box follows the rounded corners, so it changes with the key and not in between; two
  // pixels more hold what a corner up to half a pixel away from its rounding touches.
  constexpr float kLimit = 1 << 20;
  // With corners from 10.3 to 30.6 and inflate 1, grow is 3 and the box runs from 10 - 3 = 7 to 31
  // + 3 = 34, which is 27 pixels wide. The clamp keeps the casts and sums within int range.
  const float grow = std::ceil(inflate) + 2;
  auto whole = [&](float v) { return std::round(std::clamp(v, -kLimit, kLimit)); };
  const int ix0 = static_cast<int>(whole(x0) - grow);
  const int iy0 = static_cast<int>(whole(y0) - grow);
  const int ix1 = static_cast<int>(whole(x1) + grow);
  const int iy1 = static_cast<int>(whole(y1) + grow);
  RecordBox(key, PixelRect{ix0, iy0, ix1 - ix0, iy1 - iy0});
}

void Renderer::Impl::AddStyle(DrawKey& key, const DrawStyle& style) const {
  // The style enters as the bytes it produces on a default Color, so a change of tint or alpha too
  // small to alter a byte keeps the key.
  const SDL_Color c = VertexColor(Color{}, style);
  key.Add(static_cast<std::uint64_t>(c.r) << 24 | static_cast<std::uint64_t>(c.g) << 16 |
          static_cast<std::uint64_t>(c.b) << 8 | c.a);
  // Two flags in one number: gray is worth 2 and additive 1, so gray additive drawing adds 3.
  key.Add(static_cast<std::uint64_t>(style.gray) << 1 | static_cast<std::uint64_t>(style.blend == BlendMode::Additive));
}

// Points the renderer at the canvas, making it anew when the window size has changed. False means
// drawing goes straight to the output: for offscreen targets, software renderers, an empty window,
// or when SDL fails.
bool Renderer::Impl::UseCanvas() {
  if (target || software) return false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  if (w <= 0 || h <= 0) return false;
  if (!canvas || w != canvasW || h != canvasH) {
    if (canvas) SDL_DestroyTexture(canvas);
    // A fresh canvas has no valid contents, so HasPicture must say no until End has finished a
    // whole frame on it.
    pictureKept = false;
    canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    canvasW = w;
    canvasH = h;
    if (!canvas) {
      Log::Warning(std::string("render: no canvas texture, every frame draws whole: ") + SDL_GetError());
      return false;
    }
    // Copying the canvas to the window must replace the pixels there; blending would mix
    // translucent parts with what the back buffer happened to hold.
    SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
  }
  return SDL_SetRenderTarget(renderer, canvas) == 0;
}

// ---- Renderer ----

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl type.
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::CreateForWindow(void* sdlRenderer, const Resources& resources) {
  if (!sdlRenderer) {
    Log::Error("render: no window renderer to draw with");
    return nullptr;
  }
  // With a null target the destructor leaves this renderer alone, so the caller still destroys it,
  // and has to do so after this object is gone.
  auto* r = static_cast<SDL_Renderer*>(sdlRenderer);
  return std::unique_ptr<Renderer>(new Renderer(std::make_unique<Impl>(r, nullptr, resources)));
}

// The surface and its software renderer pass to Impl, which frees both; on failure what has been
// made so far is freed here and nullptr is returned.
std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height, const Resources& resources) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    Log::Error("render: offscreen size out of range: " + std::to_string(width) + "x" + std::to_string(height));
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error(std::string("render: cannot make the offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    Log::Error(std::string("render: cannot make the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(std::make_unique<Impl>(r, surface, resources)));
}

namespace {

constexpr int MaxTextureSide = 8192;

// Decoded image as RGBA32, or nullptr with a log line naming `what`.
SDL_Surface* ToRgbaSurface(SDL_Surface* loaded, const std::string& what) {
  if (!loaded) {
    Log::Warning("render: cannot decode image " + what + ": " + IMG_GetError());
    return nullptr;
  }
  // Checked before the conversion, so an oversized picture is not copied a second time first. The
  // loaded surface is freed on every path, so callers must not touch it afterwards.
  if (loaded->w > MaxTextureSide || loaded->h > MaxTextureSide) {
    Log::Warning("render: image too large: " + what + " (" + std::to_string(loaded->w) + "x" +
                 std::to_string(loaded->h) + ")");
    SDL_FreeSurface(loaded);
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) Log::Warning("render: cannot convert image " + what + ": " + SDL_GetError());
  return rgba;
}

// Compares whole segments between slashes: "/a/../b" splits into an empty one, "a", ".." and is
// caught, while "/a..b/c" passes because no segment is exactly two dots.
bool HasParentSegment(const std::string& path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end - start == 2 && path.compare(start, 2, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

// Answers from byPath or from the list of failures before touching the disk, so a missing picture
// asked for in each frame costs one lookup and logs once.
TextureId Renderer::LoadTexture(const std::string& resourcePath) {
  auto cached = impl_->byPath.find(resourcePath);
  if (cached != impl_->byPath.end()) return cached->second;
  auto failed = impl_->failed.find(resourcePath);
  if (failed != impl_->failed.end()) {
    std::error_code ec;
    if (failed->second.empty() || !std::filesystem::is_regular_file(failed->second, ec)) return 0;
    impl_->failed.erase(failed);
  }
  const TextureId id = LoadTextureNow(resourcePath);
  if (id == 0) {
    constexpr std::string_view scheme = "file://";
    const bool fileAddress = resourcePath.compare(0, scheme.size(), scheme) == 0;
    // Assigned after the attempt, so a retry that fails again puts back the entry erased above.
    impl_->failed[resourcePath] = fileAddress ? resourcePath.substr(scheme.size()) : std::string();
  }
  return id;
}

TextureId Renderer::LoadTextureNow(const std::string& resourcePath) {
  std::optional<std::string> file;
  constexpr std::string_view scheme = "file://";
  if (resourcePath.compare(0, scheme.size(), scheme) == 0) {
    const std::string local = resourcePath.substr(scheme.size());
    if (local.empty() || local.front() != '/' || HasParentSegment(local)) {
      Log::Warning("render: image path refused: " + resourcePath);
      return 0;
    }
    file = local;
  } else {
    file = impl_->resources.Resolve(resourcePath, {".png", ".jpg", ".jpeg"});
  }
  if (!file) {
    Log::Warning("render: image not found: " + resourcePath);
    return 0;
  }
  SDL_Surface* rgba = ToRgbaSurface(IMG_Load(file->c_str()), *file);
  // Registered under the address as it was asked for, not the resolved file name, because
  // LoadTexture looks it up by that address.
  return rgba ? impl_->Register(rgba, resourcePath) : 0;
}

TextureId Renderer::CreateTextureFromEncoded(const std::uint8_t* data, std::size_t size) {
  // SDL_RWFromConstMem takes an int, so a larger size would not survive the cast.
  if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
    Log::Warning("render: no image bytes to decode");
    return 0;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The 1 tells SDL_image to close the stream itself, also when decoding fails. The bytes are
  // needed just for this call, since the decoded surface is a separate copy.
  SDL_Surface* rgba = ToRgbaSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, "from memory");
  return rgba ? impl_->Register(rgba, "") : 0;
}

std::vector<std::uint32_t> Renderer::TexturePixels(TextureId id) const {
  auto it = impl_->textures.find(id);
  if (it == impl_->textures.end() || !it->second.pixels) return {};
  SDL_Surface* s = it->second.pixels;
  // Rows are packed without padding, and red sits in the highest byte of each number whatever the
  // machine's byte order: opaque red reads 0xFF0000FF. CreateTexture takes the same layout.
  std::vector<std::uint32_t> out(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA8888, out.data(),
                    s->w * 4);
  return out;
}

bool Renderer::SaveTexturePng(TextureId id, const std::string& path) const {
  auto it = impl_->textures.find(id);
  if (it == impl_->textures.end() || !it->second.pixels) {
    Log::Warning("render: no texture to save: " + path);
    return false;
  }
  // Writes the pixels kept in memory, so neither tint nor clip affects the file and nothing is
  // read back from the renderer.
  const bool ok = IMG_SavePNG(it->second.pixels, path.c_str()) == 0;
  if (!ok) Log::Warning("render: cannot write " + path + ": " + IMG_GetError());
  return ok;
}

TextureId Renderer::CreateTexture(int w, int h, const std::uint32_t* rgba) {
  if (w <= 0 || h <= 0 || !rgba) {
    Log::Warning("render: texture needs pixels and a positive size");
    return 0;
  }
  // This surface merely wraps the caller's array, w * 4 bytes a row, and is only read, which is
  // why const can be cast away. The conversion below makes the copy that stays, so the array may
  // go after the call.
  SDL_Surface* packed = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(rgba), w, h, 32,
                                                            w * 4, SDL_PIXELFORMAT_RGBA8888);
  if (!packed) {
    Log::Warning(std::string("render: cannot wrap texture pixels: ") + SDL_GetError());
    return 0;
  }
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(packed, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(packed);
  if (!copy) return 0;
  return impl_->Register(copy, "");
}

void Renderer::UnloadTexture(TextureId id) {
  auto it = impl_->textures.find(id);
  if (it == impl_->textures.end()) return;
  // Must come before the texture is destroyed: cached scaled copies are found by its address,
  // which SDL may hand out again for another picture.
  impl_->images.Forget(it->second.texture);
  SDL_DestroyTexture(it->second.texture);
  if (it->second.gray) SDL_DestroyTexture(it->second.gray);
  SDL_FreeSurface(it->second.pixels);
  // Without this, LoadTexture would go on returning the dead id instead of loading the file again.
  if (!it->second.path.empty()) impl_->byPath.erase(it->second.path);
  impl_->textures.erase(it);
}

std::pair<int, int> Renderer::TextureSize(TextureId id) const {
  auto it = impl_->textures.find(id);
  if (it == impl_->textures.end()) return {0, 0};
  return {it->second.w, it->second.h};
}

void Renderer::Begin(Color clear) {
  // The result can be ignored: without a canvas the frame is drawn straight to the output.
  impl_->UseCanvas();
  // HasPicture compares this size with the current one for a window drawn in software.
  SDL_GetRendererOutputSize(impl_->renderer, &impl_->keptW, &impl_->keptH);
  impl_->clips.clear();
  impl_->ApplyClip();
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  // Blending is off, so the clear colour replaces the old pixels together with their alpha.
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, byte(clear.r), byte(clear.g), byte(clear.b), byte(clear.a));
  SDL_Surface* target = impl_->target;
  // The direct fill below needs an unlocked surface of four bytes a pixel; other outputs use SDL's
  // own clear.
  if (!target || SDL_MUSTLOCK(target) || target->format->BytesPerPixel != 4) {
    SDL_RenderClear(impl_->renderer);
    return;
  }
  // SDL clears with streaming stores that push the whole surface out of the cache just
  // before the frame draws over it; plain stores keep it at hand.
  SDL_RenderFlush(impl_->renderer);
  // The colour is put into the surface's own format once, then written row by row because the
  // pitch can be longer than the visible row.
  const Uint32 pixel = SDL_MapRGBA(target->format, byte(clear.r), byte(clear.g), byte(clear.b), byte(clear.a));
  for (int y = 0; y < target->h; ++y)
    std::fill_n(reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch),
                target->w, pixel);
}

// Finishes the frame and marks the picture as kept, which HasPicture requires before areas can be
// redrawn. An offscreen surface or a window without a canvas needs just the flush.
void Renderer::End() {
  SDL_RenderFlush(impl_->renderer);
  impl_->pictureKept = true;
  if (!impl_->canvas || impl_->target) return;
  // The window shows the canvas: the back buffer does not survive presenting, the canvas does.
  SDL_SetRenderTarget(impl_->renderer, nullptr);
  // A clip left over from drawing would let only part of the canvas through to the window.
  impl_->clips.clear();
  impl_->ApplyClip();
  SDL_RenderCopy(impl_->renderer, impl_->canvas, nullptr, nullptr);
  SDL_RenderFlush(impl_->renderer);
}

// From here to EndRecord, DrawText notes its key and box in the list and paints nothing. The list
// is held by pointer, so it must live until EndRecord.
void Renderer::BeginRecord(DrawList& into) {
  into.Clear();
  impl_->recording = &into;
  impl_->clips.clear();
  impl_->ApplyClip();
}

void Renderer::EndRecord() {
  impl_->recording = nullptr;
  impl_->clips.clear();
  impl_->ApplyClip();
}

// Tells whether the last finished frame can still be built upon with BeginArea. An offscreen
// surface keeps its pixels; a window must have the size it had then, and on a graphics card the
// canvas must exist as well.
bool Renderer::HasPicture() const {
  if (!impl_->pictureKept) return false;
  if (impl_->target) return true;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  if (impl_->software) return w == impl_->keptW && h == impl_->keptH;
  return impl_->canvas && w == impl_->canvasW && h == impl_->canvasH;
}

// Starts a partial redraw over the kept picture. On a graphics card it does nothing if the canvas
// cannot be used.
void Renderer::BeginArea(Color clear, PixelRect area) {
  if (!impl_->target && !impl_->software && !impl_->UseCanvas()) return;
  impl_->clips.clear();
  // The area is the bottom of the clip stack, and later clips are cut to it, so drawing stays
  // inside. One PopClip too many would remove it.
  impl_->clips.push_back(SDL_Rect{area.x, area.y, area.w, area.h});
  impl_->ApplyClip();
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, byte(clear.r), byte(clear.g), byte(clear.b), byte(clear.a));
  const SDL_Rect r{area.x, area.y, area.w, area.h};
  // Filling the rectangle leaves the rest of the picture standing, which SDL_RenderClear would
  // wipe.
  SDL_RenderFillRect(impl_->renderer, &r);
}

void Renderer::SetViewScale(float pixelsPerUnit) {
  // Zero, negative, infinite and NaN values are ignored and the previous scale stays.
  if (pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit)) impl_->viewScale = pixelsPerUnit;
}

float Renderer::ViewScale() const { return impl_->viewScale; }

// Switched off, shapes, text runs and images bypass the cached and direct copies and are drawn as
// geometry; the caches themselves are not emptied.
void Renderer::SetCachedCopies(bool enabled) { impl_->cachedCopies = enabled; }

void Renderer::PushClip(RectF r) {
  // Edges are widened to whole pixels: x = 10.3 with width 5.4 ends at 15.7, giving 10 to 16 and a
  // width of 6, so partly covered pixels stay visible.
  SDL_Rect rect{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), 0, 0};
  rect.w = std::max(0, static_cast<int>(std::ceil(r.x + r.w)) - rect.x);
  rect.h = std::max(0, static_cast<int>(std::ceil(r.y + r.h)) - rect.y);
  if (!impl_->clips.empty()) {
    SDL_Rect both{0, 0, 0, 0};
    // A nested clip can only shrink the one around it. Two that do not meet give a zero size,
    // which ApplyClip turns into clipEmpty.
    if (!SDL_IntersectRect(&impl_->clips.back(), &rect, &both)) both = SDL_Rect{0, 0, 0, 0};
    rect = both;
  }
  impl_->clips.push_back(rect);
  impl_->ApplyClip();
}

void Renderer::PopClip() {
  if (impl_->clips.empty()) {
    Log::Warning("render: PopClip without PushClip");
    return;
  }
  // Entries were already cut to their parents when pushed, so the one now on top is the complete
  // clip again.
  impl_->clips.pop_back();
  impl_->ApplyClip();
}

TextMetrics Renderer::MeasureText(std::string_view utf8, const TextStyle& text, float maxWidth) {
  // Measures at the view scale, while DrawText rasterises at the scale of its full transform.
  return impl_->text->Measure(utf8, text, maxWidth, impl_->viewScale);
}

void Renderer::DrawText(std::string_view utf8, const TextStyle& text, RectF box, TextAlign align,
                        VAlign valign, bool wrap, const Affine& xf, const DrawStyle& style) {
  const Affine out = impl_->Output(xf);
  // Rasterise at the size the text ends up on screen.
  const float scale = std::sqrt(std::fabs(out.a * out.d - out.b * out.c));
  if (!(scale > 0) || !std::isfinite(scale)) return;
  if (impl_->recording) {
    DrawKey key(7);
    key.Add(std::hash<std::string_view>{}(utf8));
    // The box enters with its size alone; its position follows below as the transformed origin, to
    // the whole pixel.
    for (float v : {text.size, text.color.r, text.color.g, text.color.b, text.color.a, text.outline.r, text.outline.g,
                    text.outline.b, text.outline.a, text.outlineWidth, box.w, box.h, out.a, out.b, out.c, out.d})
      key.Add(v, 256.0f);
    key.Add(std::hash<std::string>{}(text.font));
    // Packs the flags into separate bits, bold in bit 0, align from bit 1, valign from bit 3 and
    // wrap in bit 5: align 2, valign 1 and wrap without bold make 4 + 8 + 32 = 44.
    key.Add(static_cast<std::uint64_t>(text.bold) | static_cast<std::uint64_t>(align) << 1 |
            static_cast<std::uint64_t>(valign) << 3 | static_cast<std::uint64_t>(wrap) << 5);
    impl_->AddStyle(key, style);
    float ox = 0, oy = 0;
    out.Apply(box.x, box.y, ox, oy);
    key.Add(ox, 1.0f);
    key.Add(oy, 1.0f);
    // The runs' own boxes: a line longer than its box runs over it.
    RectF runs{};
    bool any = false;
    // Runs the same layout as the painting call further down, so the boxes match what will be
    // drawn, but the callback merely joins the rectangles: runs over 10 to 50 and 40 to 90 become
    // x = 10, width 80.
    impl_->text->Draw(utf8, text, box, align, valign, wrap, scale, style.gray,
                      [&](text::TextEngine::RunTexture&, RectF dst, Color) {
                        if (!any) {
                          runs = dst;
                          any = true;
                          return;
                        }
                        const float x0 = std::min(runs.x, dst.x), y0 = std::min(runs.y, dst.y);
                        const float x1 = std::max(runs.x + runs.w, dst.x + dst.w);
                        const float y1 = std::max(runs.y + runs.h, dst.y + dst.h);
                        runs = RectF{x0, y0, x1 - x0, y1 - y0};
                      });
    // The box is widened by the outline at its size on screen plus one pixel. Text that yields no
    // runs leaves no entry.
    if (any) impl_->Record(key, runs, out, text.outlineWidth * scale + 1);
    return;
  }
  impl_->text->Draw(utf8, text, box, align, valign, wrap, scale, style.gray,
                    [&](text::TextEngine::RunTexture& run, RectF dst, Color color) {
                      const SDL_Color c = impl_->VertexColor(color, style);
                      // Tried from the narrowest path to the widest: an unscaled blit, a scaled
                      // blit, then a snapped quad that takes what the other two refuse.
                      if (!impl_->CopyRun(run, dst, out, c, style.blend) &&
                          !impl_->CopyScaledRun(run, dst, out, c, style.blend))
                        impl_->Quad(run.texture, 0, 0, 1, 1, dst, out, c, style.blend, true);
                    });
}

std::vector<char32_t> Renderer::MissingGlyphs(std::string_view utf8, const std::string& font) {
  return impl_->text->Missing(utf8, font);
}

namespace {

// Output pixels as RGBA32 (R, G, B, A bytes), read back from the renderer.
SDL_Surface* ReadBack(SDL_Renderer* renderer, int w, int h) {
  // The caller frees the returned surface; nullptr covers both a failed allocation and a failed
  // read.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

}  // namespace

bool Renderer::SavePng(const std::string& path) {
  // Read the whole output: a clip set by the caller must not crop the picture.
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  SDL_Surface* s = ReadBack(impl_->renderer, Width(), Height());
  // Puts the caller's clip back before the error check, so a failed read does not leave the
  // renderer unclipped.
  impl_->ApplyClip();
  if (!s) {
    Log::Warning(std::string("render: cannot read back pixels: ") + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::Warning("render: cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

std::uint32_t Renderer::ReadPixel(int x, int y) {
  // Zero is returned outside the output and also when the read fails, so it cannot be told apart
  // from a transparent black pixel.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  SDL_Rect r{x, y, 1, 1};
  std::uint32_t value = 0;
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  const int rc = SDL_RenderReadPixels(impl_->renderer, &r, SDL_PIXELFORMAT_RGBA8888, &value, 4);
  impl_->ApplyClip();
  return rc == 0 ? value : 0;
}

int Renderer::Width() const {
  // The size is asked from SDL at each call, so it follows a resized window.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return w;
}

int Renderer::Height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return h;
}

}  // namespace engine
