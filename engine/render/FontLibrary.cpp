/*
 * Finds font files, orders them into fallback chains and hands out open font handles. Chain
 * registers candidate faces through AddFace, which looks for the file with Locate, and keeps only
 * those found. A face is from then on an index into faces_, which Get, Provides, Scale and Width
 * take. Get is the one place fonts are opened; it shares handles by face, size and outline and
 * closes the least recently used when the table is full.
 */
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "engine/render/Utf8.h"

namespace engine::text {
namespace {

constexpr std::size_t MaxOpenFonts = 48;
constexpr int EmojiStrike = 109;  // Noto Color Emoji carries one 109 ppem strike

// The design's title font is not packaged on Debian; its name maps to the default chain
// (bold Noto Sans, the closest rounded heavy look we have).
constexpr const char* DesignFontName = "PoetsenOne-Regular";

const char* const FontDirs[] = {"/usr/share/fonts/truetype/noto/", "/usr/share/fonts/opentype/noto/"};

// The first character of a known script decides for the whole text; digits, spaces and punctuation
// are passed over. A text with none gives Zyyy, the ISO 15924 code for common characters.
const char* ScriptOf(std::u32string_view text) {
  for (char32_t cp : text) {
    if (IsArabicScript(cp)) return "Arab";
    if (cp >= 0x0590 && cp <= 0x05FF) return "Hebr";
    if (cp >= 0x0400 && cp <= 0x052F) return "Cyrl";
    if (cp >= 0x0370 && cp <= 0x03FF) return "Grek";
    if (cp >= 0xAC00 && cp <= 0xD7AF) return "Hang";
    if (cp >= 0x3040 && cp <= 0x30FF) return "Kana";
    if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF)) return "Hani";
    if ((cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z') || (cp >= 0xC0 && cp <= 0x24F) ||
        (cp >= 0x1E00 && cp <= 0x1EFF))
      return "Latn";
  }
  return "Zyyy";
}

}  // namespace

FontLibrary::FontLibrary() {
  if (TTF_Init() != 0) {
    Log::Error(std::string("text: font library failed to start: ") + TTF_GetError());
    return;
  }
  // Get returns nullptr while this is false, and the destructor then leaves out TTF_Quit.
  ready_ = true;
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [key, open] : open_) TTF_CloseFont(open.font);
  open_.clear();
  if (ready_) TTF_Quit();
}

// The usual directories come first because walking the whole font tree is slow. File system errors
// go to ec instead of throwing, and an empty result means not found.
std::string FontLibrary::Locate(const std::string& fileName) {
  std::error_code ec;
  for (const char* dir : FontDirs) {
    std::filesystem::path p = std::filesystem::path(dir) / fileName;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  std::filesystem::recursive_directory_iterator it("/usr/share/fonts",
      std::filesystem::directory_options::skip_permission_denied, ec);
  for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path().string();
  }
  return {};
}

// A face that was not found is registered too, with an empty file, so asking again returns the
// same index without another search or warning.
int FontLibrary::AddFace(const std::string& fileName, long index, int strike, bool color, bool quiet) {
  for (std::size_t i = 0; i < faces_.size(); ++i)
    if (faces_[i].name == fileName && faces_[i].index == index) return static_cast<int>(i);
  FaceInfo info;
  info.name = fileName;
  info.index = index;
  info.strike = strike;
  info.color = color;
  info.file = Locate(fileName);
  if (info.file.empty() && !quiet) Log::Warning("text: font not found, left out of the chain: " + fileName);
  faces_.push_back(info);
  return static_cast<int>(faces_.size() - 1);
}

const std::vector<int>& FontLibrary::Chain(const std::string& fontName, bool bold) {
  const bool designFont = fontName.empty() || fontName == DesignFontName;
  const bool heavy = bold || (!fontName.empty() && fontName == DesignFontName);
  // The empty name and the design name share the default faces but not the weight: the design name
  // is heavy even when bold is false.
  auto key = std::make_pair(designFont ? std::string() : fontName, heavy);
  auto found = chains_.find(key);
  if (found != chains_.end()) return found->second;

  std::vector<int> candidates;
  if (!designFont) {
    // A named font: a file of that name (any common extension) heads the chain.
    for (const char* ext : {"", ".ttf", ".otf", ".ttc"}) {
      // Quiet, because misses are expected while extensions are tried; one warning follows if none
      // fits.
      int f = AddFace(fontName + ext, 0, 0, false, true);
      if (!faces_[static_cast<std::size_t>(f)].file.empty()) {
        candidates.push_back(f);
        break;
      }
    }
    if (candidates.empty()) Log::Warning("text: unknown font name, default chain used: " + fontName);
  }
  const char* w = heavy ? "Bold" : "Regular";
  candidates.push_back(AddFace(std::string("NotoSans-") + w + ".ttf", 0, 0, false));
  // Index 2 of the CJK collection is the Simplified Chinese face; it covers Traditional
  // characters, kana and hangul as well.
  candidates.push_back(AddFace(std::string("NotoSansCJK-") + w + ".ttc", 2, 0, false));
  candidates.push_back(AddFace(std::string("NotoSansArabic-") + w + ".ttf", 0, 0, false));
  candidates.push_back(AddFace(std::string("NotoSansHebrew-") + w + ".ttf", 0, 0, false));
  candidates.push_back(AddFace("NotoColorEmoji.ttf", 0, EmojiStrike, true));
  candidates.push_back(AddFace("NotoSansSymbols2-Regular.ttf", 0, 0, false));

  // Drops missing faces and repeats. A named font such as NotoSans-Regular is also in the default
  // list, and AddFace gives both the same index.
  std::vector<int> chain;
  for (int f : candidates)
    if (!faces_[static_cast<std::size_t>(f)].file.empty() &&
        std::find(chain.begin(), chain.end(), f) == chain.end())
      chain.push_back(f);
  // Map entries do not move when others are added, so the returned reference stays good as long as
  // the library lives.
  return chains_.emplace(key, std::move(chain)).first->second;
}

// The library keeps ownership of the handle. A later Get may evict and close it, so fetch it again
// rather than store it.
TTF_Font* FontLibrary::Get(int face, int px, int outline) {
  if (!ready_ || face < 0 || face >= static_cast<int>(faces_.size())) return nullptr;
  const FaceInfo& info = faces_[static_cast<std::size_t>(face)];
  if (info.file.empty() || openFailed_.count(face)) return nullptr;
  if (info.strike > 0) {
    px = info.strike;
    outline = 0;  // bitmap glyphs cannot be stroked
  }
  px = std::clamp(px, 1, 1024);
  // The key is made after the strike and the clamp, so all requests for a bitmap face share one
  // handle.
  auto key = std::make_tuple(face, px, outline);
  auto it = open_.find(key);
  if (it != open_.end()) {
    it->second.lastUse = ++useTick_;
    return it->second.font;
  }
  if (open_.size() >= MaxOpenFonts) {
    auto oldest = std::min_element(open_.begin(), open_.end(),
        [](const auto& x, const auto& y) { return x.second.lastUse < y.second.lastUse; });
    TTF_CloseFont(oldest->second.font);
    open_.erase(oldest);
  }
  TTF_Font* font = TTF_OpenFontIndex(info.file.c_str(), px, info.index);
  if (!font) {
    Log::Warning("text: cannot open font " + info.file + ": " + TTF_GetError());
    // Recorded per face, not per size: after one failure the face is not tried again at any size.
    openFailed_[face] = true;
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  open_[key] = Open{font, ++useTick_};
  return font;
}

bool FontLibrary::Provides(int face, char32_t cp) {
  const FaceInfo& info = faces_[static_cast<std::size_t>(face)];
  // Which characters a scalable face has does not depend on size, so one fixed size serves every
  // query.
  TTF_Font* font = Get(face, info.strike > 0 ? info.strike : 32, 0);
  return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
}

float FontLibrary::Scale(int face, int px) const {
  const FaceInfo& info = faces_[static_cast<std::size_t>(face)];
  // With a strike of 109, text wanted at 32 px is scaled by 32 / 109, about 0.29.
  return info.strike > 0 ? static_cast<float>(px) / static_cast<float>(info.strike) : 1.0f;
}

// Handles are shared and keep these settings, so a run must set its own or it is shaped with those
// of the run before.
void FontLibrary::PrepareShaping(TTF_Font* font, bool rtl, std::u32string_view text) {
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, ScriptOf(text));
}

float FontLibrary::Width(int face, int px, bool rtl, std::u32string_view text) {
  TTF_Font* font = Get(face, px, 0);
  if (!font || text.empty()) return 0;
  PrepareShaping(font, rtl, text);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, EncodeUtf8(text).c_str(), &w, &h) != 0) return 0;
  // SDL_ttf measured at the size the font was opened with, so a bitmap face's width still has to
  // be brought to px.
  return static_cast<float>(w) * Scale(face, px);
}

}  // namespace engine::text
