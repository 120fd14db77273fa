// Pixel work on 32-bit surfaces: the gray look and an area-averaging downscale
// (colour emoji come from a 109 px strike and are shrunk once, not per frame).
#pragma once
#include <cstdint>

typedef struct SDL_Surface SDL_Surface;

namespace engine {

// Luma of an 8-bit RGB triple (Rec. 601 weights), rounded.
std::uint8_t Luma(std::uint8_t r, std::uint8_t g, std::uint8_t b);
// A new RGBA32 surface with every pixel's colour replaced by its luma; alpha kept.
SDL_Surface* MakeGraySurface(SDL_Surface* source);
// A new RGBA32 surface of w x h, each pixel the alpha-weighted mean of the source area it covers.
SDL_Surface* DownscaleArea(SDL_Surface* source, int w, int h);

}  // namespace engine
