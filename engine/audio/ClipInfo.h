// Length of a sound file from its header, without decoding: RIFF/WAVE (PCM and others with
// a byte rate) and Ogg Vorbis (last page's granule position over the sample rate).
#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace engine::audio {

std::optional<double> WavLength(std::span<const std::uint8_t> bytes);
std::optional<double> OggVorbisLength(std::span<const std::uint8_t> bytes);
// Whichever of the two the bytes are.
std::optional<double> ClipLengthFromBytes(std::span<const std::uint8_t> bytes);

}  // namespace engine::audio
