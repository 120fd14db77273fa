// The fonts text is drawn with: Debian's Noto faces found by path (with a search under
// /usr/share/fonts as fallback), chains of faces per style, and open TTF_Font handles per
// pixel size. A missing font file is logged once and left out of its chain.
#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine::text {

struct FaceInfo {
  std::string name;      // file name, for logs
  std::string file;      // full path; empty when not found
  long index = 0;        // face in a collection (.ttc)
  int strike = 0;        // bitmap fonts: the one pixel size they have (0 = scalable)
  bool color = false;    // colour glyphs: drawn untinted
};

class FontLibrary {
public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool Ready() const { return ready_; }
  // Faces in fallback order. "" and the design font name give the default chain; any other
  // name is looked up as a font file name and goes in front of the default chain.
  const std::vector<int>& Chain(const std::string& fontName, bool bold);
  const FaceInfo& Face(int face) const { return faces_[static_cast<std::size_t>(face)]; }

  bool Provides(int face, char32_t cp);
  // nullptr when the face cannot be opened. Bitmap faces open at their strike whatever px is.
  TTF_Font* Get(int face, int px, int outline);
  // Output pixels per font pixel: 1 for scalable faces, px / strike for bitmap ones.
  float Scale(int face, int px) const;
  // Sets direction and script on the handle before shaping a run.
  static void PrepareShaping(TTF_Font* font, bool rtl, std::u32string_view text);
  float Width(int face, int px, bool rtl, std::u32string_view text);

private:
  int AddFace(const std::string& fileName, long index, int strike, bool color, bool quiet = false);
  std::string Locate(const std::string& fileName);

  bool ready_ = false;
  std::vector<FaceInfo> faces_;
  std::map<std::pair<std::string, bool>, std::vector<int>> chains_;
  struct Open {
    TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
  };
  std::map<std::tuple<int, int, int>, Open> open_;
  std::map<int, bool> openFailed_;
  std::uint64_t useTick_ = 0;
};

}  // namespace engine::text
