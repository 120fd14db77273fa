/*
 * Decodes an image held in memory and writes it to disk as a PNG. The picture passes through a
 * size check and a conversion to RGBA before it is saved; each failure is logged and returns
 * false.
 */
#include "engine/render/ImageFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/Log.h"

namespace engine {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

bool SaveImageAsPng(std::span<const std::uint8_t> encoded, const std::string& path) {
  // SDL takes the size as an int, so larger buffers are refused before the cast.
  if (encoded.empty() || encoded.size() > static_cast<std::size_t>(INT32_MAX)) {
    Log::Warning("image: no bytes to save as " + path);
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
  // The 1 makes IMG_Load_RW close rw, also when decoding fails.
  Surface loaded(rw ? IMG_Load_RW(rw, 1) : nullptr);
  if (!loaded) {
    Log::Warning("image: cannot decode the picture for " + path + ": " + IMG_GetError());
    return false;
  }
  if (loaded->w > MaxImageSide || loaded->h > MaxImageSide) {
    Log::Warning("image: picture too large for " + path);
    return false;
  }
  Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    Log::Warning(std::string("image: cannot convert the picture: ") + SDL_GetError());
    return false;
  }
  // Written beside the target and then renamed, so a failed write leaves an existing file at path
  // untouched.
  const std::string temp = path + ".part";
  if (IMG_SavePNG(rgba.get(), temp.c_str()) != 0) {
    Log::Warning("image: cannot write " + temp + ": " + IMG_GetError());
    std::remove(temp.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    Log::Warning("image: cannot replace " + path + ": " + ec.message());
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
