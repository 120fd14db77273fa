// Downloaded pictures kept as files: the bytes are decoded (PNG or JPEG, at most
// MaxImageSide pixels a side) and written as PNG through a temporary file in the same
// folder, so an undecodable or half-written download never replaces a good file.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine {

inline constexpr int MaxImageSide = 2048;

// False, with a log line, when the bytes are no image or the file cannot be written.
bool SaveImageAsPng(std::span<const std::uint8_t> encoded, const std::string& path);

}  // namespace engine
