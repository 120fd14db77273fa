/*
 * Works out a clip's length in seconds from its raw bytes, without decoding any audio. WAV data is
 * measured as data bytes over byte rate, Ogg Vorbis as the last sample position over sample rate.
 * Each parser checks its own signature and answers nullopt for other data, so ClipLengthFromBytes
 * can simply try one after the other.
 */
#include "engine/audio/ClipInfo.h"

#include <cstring>

namespace engine::audio {
namespace {

// Assembles little-endian bytes whatever the host's order. There is no bounds check: the caller
// must make sure four bytes exist at this position.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint64_t U64(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint64_t>(U32(b, at)) | (static_cast<std::uint64_t>(U32(b, at + 4)) << 32);
}

bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag, std::size_t n) {
  return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

}  // namespace

// Walks the chunks until "data", which must come after "fmt " because the byte rate is needed by
// then. 176400 data bytes at 88200 bytes per second give 2.0.
std::optional<double> WavLength(std::span<const std::uint8_t> b) {
  if (b.size() < 12 || !Tag(b, 0, "RIFF", 4) || !Tag(b, 8, "WAVE", 4)) return std::nullopt;
  std::uint32_t byteRate = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = U32(b, at + 4);
    const std::size_t body = at + 8;
    if (Tag(b, at, "fmt ", 4)) {
      if (size < 16 || body + 16 > b.size()) return std::nullopt;
      byteRate = U32(b, body + 8);
    } else if (Tag(b, at, "data", 4)) {
      if (byteRate == 0) return std::nullopt;
      // Streamed files may leave the size unset or too large: count what is there.
      const std::size_t available = b.size() - body;
      const std::size_t dataBytes = size > available ? available : size;
      return static_cast<double>(dataBytes) / byteRate;
    }
    // Chunks are padded to an even length, so a size of 5 advances by 6.
    const std::size_t next = body + static_cast<std::size_t>(size) + (size & 1u);
    // The position must grow on each round; a sum that wraps around would otherwise send the walk
    // backwards.
    if (next <= at) return std::nullopt;
    at = next;
  }
  return std::nullopt;
}

std::optional<double> OggVorbisLength(std::span<const std::uint8_t> b) {
  // First page: header of 27 bytes, segment table, then the identification packet.
  if (b.size() < 28 || !Tag(b, 0, "OggS", 4)) return std::nullopt;
  const std::size_t segments = b[26];
  const std::size_t packet = 27 + segments;
  if (!Tag(b, packet, "\x01vorbis", 7) || packet + 16 > b.size()) return std::nullopt;
  const std::uint32_t rate = U32(b, packet + 12);
  if (rate == 0) return std::nullopt;
  const std::uint32_t serial = U32(b, 14);
  // The last page of this stream with a finished packet carries the total sample count.
  std::size_t at = b.size() - 27 + 1;
  // The first position tried is size - 27, the last where a full page header fits, so the header
  // reads below stay inside the data. Going backwards makes the first match the last page.
  while (at-- > 0) {
    // The version byte and serial number weed out pages of other streams and most chance
    // occurrences of the tag inside audio data.
    if (!Tag(b, at, "OggS", 4) || b[at + 4] != 0 || U32(b, at + 14) != serial) continue;
    const std::uint64_t granule = U64(b, at + 6);
    // All bits set means that no packet ends on this page, so an earlier page has to give the
    // count.
    if (granule == ~0ull) continue;
    return static_cast<double>(granule) / rate;
  }
  return std::nullopt;
}

std::optional<double> ClipLengthFromBytes(std::span<const std::uint8_t> b) {
  if (auto w = WavLength(b)) return w;
  return OggVorbisLength(b);
}

}  // namespace engine::audio
