/*
 * Turns UTF-8 strings into textured quads. Measure and Draw convert UI units to output pixels,
 * then fetch a wrapped layout through GetLayout; Draw walks its lines, gets a texture for each
 * visible run from GetRun and hands it to the caller's callback. Layouts and run textures sit in
 * two least-recently-used caches, each a map plus a list of keys with the newest in front. Map and
 * list have to change together, and for runs the byte total too, or eviction loses track of its
 * entries.
 */
#include "engine/render/TextEngine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Utf8.h"

namespace engine::text {
namespace {

constexpr std::size_t MaxLayouts = 256;
constexpr std::size_t MaxRuns = 1024;
constexpr std::size_t MaxRunBytes = 16u * 1024u * 1024u;

// Chain faces seen through the layout's eyes, with run widths memoised for one layout.
class ChainSource : public FontSource {
public:
  ChainSource(FontLibrary& lib, const std::vector<int>& chain, int px) : lib_(lib), chain_(chain), px_(px) {}
  int FaceCount() const override { return static_cast<int>(chain_.size()); }
  bool Provides(int face, char32_t cp) override { return lib_.Provides(chain_[static_cast<std::size_t>(face)], cp); }
  bool IsColorFace(int face) override { return lib_.Face(chain_[static_cast<std::size_t>(face)]).color; }
  // Wrapping measures the same leading runs repeatedly as it tries longer lines, so widths are
  // looked up here first. The two units added to the key have a fixed place after the text, so
  // different inputs cannot share a key.
  float RunWidth(int face, bool rtl, std::u32string_view text) override {
    std::u32string key(text);
    key.push_back(static_cast<char32_t>(face));
    key.push_back(rtl ? 1 : 0);
    auto it = widths_.find(key);
    if (it != widths_.end()) return it->second;
    const float w = lib_.Width(chain_[static_cast<std::size_t>(face)], px_, rtl, text);
    widths_.emplace(std::move(key), w);
    return w;
  }

private:
  FontLibrary& lib_;
  const std::vector<int>& chain_;
  int px_ = 0;
  std::unordered_map<std::u32string, float> widths_;
};

// Size 13 at scale 1.5 gives 19.5, which rounds to 20. Callers therefore take their unit factor
// from the result, 20 / 13, and not from the scale.
int PixelSize(float size, float scale) {
  const float px = std::round(size * scale);
  return std::clamp(static_cast<int>(px), 1, 1024);
}

bool AllSpaces(const std::u32string& s) {
  return std::all_of(s.begin(), s.end(), [](char32_t c) { return IsSpace(c); });
}

// Bounding box of the pixels with any alpha: copies skip the clear margins around glyphs.
void FindInk(TextEngine::RunTexture& run) {
  SDL_Surface* s = run.pixels;
  const Uint32 amask = s->format->Amask;
  // The scan needs an alpha mask and four-byte pixels; for other formats the whole surface counts
  // as ink.
  if (amask == 0 || s->format->BytesPerPixel != 4) {
    run.inkW = s->w;
    run.inkH = s->h;
    return;
  }
  // The box starts inverted and its maximums are exclusive: one inked pixel at (3, 5) gives x0 =
  // 3, x1 = 4 and a width of 1. If no pixel has alpha it stays inverted, and the ink size keeps
  // its zero default.
  int x0 = s->w, y0 = s->h, x1 = 0, y1 = 0;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] & amask) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x + 1);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y + 1);
      }
  }
  if (x1 <= x0 || y1 <= y0) return;
  run.inkX = x0;
  run.inkY = y0;
  run.inkW = x1 - x0;
  run.inkH = y1 - y0;
}

}  // namespace

TextEngine::TextEngine(SDL_Renderer* renderer, bool keepPixels)
    : renderer_(renderer), keepPixels_(keepPixels) {}

// Destroying textures needs the renderer to exist still, and the release hook runs here too, so
// whatever it refers to must also be alive.
TextEngine::~TextEngine() {
  for (auto& [key, run] : runs_) Free(run);
}

// A 100 by 20 run counts as 8000 bytes, or 16000 with kept pixels. Eviction must subtract what
// insertion added, so a cached run's size and pixels pointer must not change.
std::size_t TextEngine::RunBytes(const RunTexture& run) {
  // The texture and the pixels kept beside it.
  return static_cast<std::size_t>(run.w) * static_cast<std::size_t>(run.h) * (run.pixels ? 8u : 4u);
}

// Releases only the SDL objects; map, order list and byte total are the caller's job. The hook
// goes first, while the texture handle is still valid.
void TextEngine::Free(RunTexture& run) {
  if (releaseHook_) releaseHook_(run.texture);
  SDL_DestroyTexture(run.texture);
  SDL_FreeSurface(run.pixels);
}

const TextEngine::CachedLayout& TextEngine::GetLayout(std::string_view utf8, const TextStyle& style,
                                                      int px, float wrapPx) {
  // Colour, outline and alignment stay out of the key because Draw applies them later, so
  // recoloured text reuses its layout.
  std::string key = style.font;
  key += style.bold ? "|b|" : "|r|";
  key += std::to_string(px) + "|" + std::to_string(static_cast<int>(std::floor(wrapPx))) + "|";
  key += utf8;
  auto found = layouts_.find(key);
  if (found != layouts_.end()) {
    // splice relinks the node without copying it, so the iterators in layoutPos_ stay valid.
    layoutOrder_.splice(layoutOrder_.begin(), layoutOrder_, layoutPos_[key]);
    return found->second;
  }
  if (layouts_.size() >= MaxLayouts) {
    // The list node owns the key that both erase calls read, so it is popped last.
    layouts_.erase(layoutOrder_.back());
    layoutPos_.erase(layoutOrder_.back());
    layoutOrder_.pop_back();
  }
  CachedLayout entry;
  entry.chain = fonts_.Chain(style.font, style.bold);
  entry.px = px;
  entry.lineSkip = static_cast<float>(px) * 1.2f;
  entry.ascent = static_cast<float>(px) * 0.9f;
  for (int face : entry.chain) {
    // Line metrics come from the first face that opens and has no strike. A strike face reports
    // sizes that still need fonts_.Scale. If none qualifies, the estimates above stand: at 20 px,
    // a skip of 24 and an ascent of 18.
    if (fonts_.Face(face).strike > 0) continue;
    if (TTF_Font* font = fonts_.Get(face, px, 0)) {
      entry.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
      entry.ascent = static_cast<float>(TTF_FontAscent(font));
      break;
    }
  }
  ChainSource source(fonts_, entry.chain, px);
  entry.layout = LayoutText(DecodeUtf8(utf8), source, wrapPx);
  // Runs refer to chain positions; store library face ids from here on.
  for (Line& line : entry.layout.lines)
    for (Run& run : line.runs)
      if (!entry.chain.empty()) run.face = entry.chain[static_cast<std::size_t>(run.face)];
      else run.face = -1;
  layoutOrder_.push_front(key);
  layoutPos_[key] = layoutOrder_.begin();
  return layouts_.emplace(std::move(key), std::move(entry)).first->second;
}

TextMetrics TextEngine::Measure(std::string_view utf8, const TextStyle& style, float maxWidth, float scale) {
  TextMetrics m;
  if (utf8.empty() || style.size <= 0 || scale <= 0) return m;
  const int px = PixelSize(style.size, scale);
  const float k = static_cast<float>(px) / style.size;  // layout pixels per UI unit
  // Draw forms its wrap width the same way, so measuring and drawing at one width share a layout.
  // Zero means no wrapping.
  const CachedLayout& l = GetLayout(utf8, style, px, maxWidth > 0 ? maxWidth * k : 0);
  m.lines = static_cast<int>(l.layout.lines.size());
  m.width = l.layout.width / k;
  m.height = static_cast<float>(m.lines) * l.lineSkip / k;
  return m;
}

// Returns null when font, rendering or texture creation fails; failures are not stored, so the
// next call tries again. The pointer survives a rehash of the map but not eviction, so use it
// before calling GetRun again.
TextEngine::RunTexture* TextEngine::GetRun(int face, int px, int outline, bool gray, const Run& run) {
  const FaceInfo& info = fonts_.Face(face);
  if (info.color) outline = 0;
  const std::string utf8 = EncodeUtf8(run.text);
  // Gray alters only colour faces, so other faces share one texture for both modes. The text goes
  // last, so a '|' inside it cannot be taken for a separator.
  std::string key = std::to_string(face) + "|" + std::to_string(px) + "|" + std::to_string(outline) +
                    (run.rtl ? "|r" : "|l") + ((gray && info.color) ? "g|" : "c|") + utf8;
  auto found = runs_.find(key);
  if (found != runs_.end()) {
    runOrder_.splice(runOrder_.begin(), runOrder_, found->second.order);
    return &found->second;
  }
  TTF_Font* font = fonts_.Get(face, px, outline);
  if (!font) return nullptr;
  FontLibrary::PrepareShaping(font, run.rtl, run.text);
  // White glyphs: the colour comes from the vertex colour, so one texture serves every colour.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    Log::Warning(std::string("text: cannot render run: ") + TTF_GetError());
    return nullptr;
  }
  // Strike faces render at their own size and are shrunk to px here, before any gray conversion.
  if (info.strike > 0) {
    const float s = fonts_.Scale(face, px);
    SDL_Surface* scaled = DownscaleArea(surface, static_cast<int>(std::lround(static_cast<float>(surface->w) * s)),
                                        static_cast<int>(std::lround(static_cast<float>(surface->h) * s)));
    SDL_FreeSurface(surface);
    surface = scaled;
  }
  if (surface && gray && info.color) {
    SDL_Surface* g = MakeGraySurface(surface);
    SDL_FreeSurface(surface);
    surface = g;
  }
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  RunTexture entry;
  entry.w = surface->w;
  entry.h = surface->h;
  if (!texture) {
    SDL_FreeSurface(surface);
    Log::Warning(std::string("text: cannot make run texture: ") + SDL_GetError());
    return nullptr;
  }
  // Kept in the texture's own format for copies straight onto a surface.
  if (keepPixels_) {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    entry.pixels = SDL_ConvertSurfaceFormat(surface, format, 0);
  }
  SDL_FreeSurface(surface);
  if (entry.pixels) {
    SDL_SetSurfaceBlendMode(entry.pixels, SDL_BLENDMODE_BLEND);
    FindInk(entry);
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  entry.texture = texture;
  runOrder_.push_front(key);
  entry.order = runOrder_.begin();
  runBytes_ += RunBytes(entry);
  // The map stores a copy, so handles and list position must be filled in by now. Eviction works
  // from the back of the list, which leaves this new front entry until last.
  auto& stored = runs_.emplace(std::move(key), entry).first->second;
  EvictRuns();
  return &stored;
}

void TextEngine::EvictRuns() {
  // Keep the newest entry even when it alone is over budget: it is about to be drawn.
  while (runs_.size() > 1 && (runs_.size() > MaxRuns || runBytes_ > MaxRunBytes)) {
    auto it = runs_.find(runOrder_.back());
    runBytes_ -= RunBytes(it->second);
    Free(it->second);
    runs_.erase(it);
    runOrder_.pop_back();
  }
}

// Positions are worked out in output pixels from the box corner and divided by k only when
// emitted. A later run can evict the texture passed to emit, so the callback must not keep the
// reference.
void TextEngine::Draw(std::string_view utf8, const TextStyle& style, RectF box, TextAlign align,
                      VAlign valign, bool wrap, float scale, bool gray, const Emit& emit) {
  if (utf8.empty() || style.size <= 0 || scale <= 0) return;
  const int px = PixelSize(style.size, scale);
  const float k = static_cast<float>(px) / style.size;
  const CachedLayout& l = GetLayout(utf8, style, px, wrap && box.w > 0 ? box.w * k : 0);
  // Drawing adds runs but never layouts, so the cached layout stays in place meanwhile.
  const Layout& layout = l.layout;
  const float lineSkip = l.lineSkip, ascent = l.ascent;
  // A visible outline is at least one pixel: width 0.3 at k = 1 rounds to 0 and is raised to 1.
  const int outline = style.outlineWidth > 0 && style.outline.a > 0
                          ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * k)))
                          : 0;
  const float boxW = box.w * k, boxH = box.h * k;
  const float height = static_cast<float>(layout.lines.size()) * lineSkip;
  float top = 0;
  if (valign == VAlign::Middle) top = (boxH - height) / 2;
  if (valign == VAlign::Bottom) top = boxH - height;

  auto toUi = [&](float x, float y, float w, float h) {
    return RectF{box.x + x / k, box.y + y / k, w / k, h / k};
  };
  // Outlines first, so no run's outline covers its neighbour's glyphs.
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      const Line& line = layout.lines[i];
      float left = 0;
      if (align == TextAlign::Center) left = (boxW - line.width) / 2;
      if (align == TextAlign::Right) left = boxW - line.width;
      left = std::round(left);
      // Rounding the full sum stops errors from building up: with top 0 and a skip of 19.2, lines
      // start at 0, 19, 38 and 58.
      const float lineTop = std::round(top + static_cast<float>(i) * lineSkip);
      for (const Run& run : line.runs) {
        if (run.face < 0 || AllSpaces(run.text)) continue;
        TTF_Font* font = fonts_.Get(run.face, px, 0);
        if (!font) continue;
        const FaceInfo& info = fonts_.Face(run.face);
        const float runAscent = static_cast<float>(TTF_FontAscent(font)) * fonts_.Scale(run.face, px);
        const float x = left + run.x;
        // Puts different faces on one baseline: with a line ascent of 18, a run whose ascent is 22
        // starts 4 pixels higher.
        const float y = lineTop + std::round(ascent - runAscent);
        if (pass == 0) {
          if (info.color) continue;
          // The outlined texture has a border around the glyphs, so its quad starts that far up
          // and left to line up with the fill pass.
          if (RunTexture* o = GetRun(run.face, px, outline, gray, run))
            emit(*o, toUi(x - static_cast<float>(outline), y - static_cast<float>(outline),
                                  static_cast<float>(o->w), static_cast<float>(o->h)),
                 style.outline);
        } else if (RunTexture* t = GetRun(run.face, px, 0, gray, run)) {
          // White leaves a colour glyph's own colours alone; the style adds only its alpha.
          const Color c = info.color ? Color{1, 1, 1, style.color.a} : style.color;
          emit(*t, toUi(x, y, static_cast<float>(t->w), static_cast<float>(t->h)), c);
        }
      }
    }
  }
}

std::vector<char32_t> TextEngine::Missing(std::string_view utf8, const std::string& font) {
  std::vector<char32_t> missing;
  const std::vector<int> chain = fonts_.Chain(font, false);
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (cp == U'\n' || cp == U'\r' || cp == U'\t' || cp == 0x200D || cp == 0x200C) continue;
    if (cp >= 0xFE00 && cp <= 0xFE0F) continue;  // variation selectors select, they are not drawn
    const bool found = std::any_of(chain.begin(), chain.end(), [&](int f) { return fonts_.Provides(f, cp); });
    // Each missing code point is reported once, in order of first appearance.
    if (!found && std::find(missing.begin(), missing.end(), cp) == missing.end()) missing.push_back(cp);
  }
  return missing;
}

}  // namespace engine::text
