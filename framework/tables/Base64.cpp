/*
 * Converts between Base64 text and raw bytes through one alphabet table and its reverse. The
 * decoder collects six bits per character and emits three bytes for every full group of four; a
 * shorter last group is accepted only when '=' brings it to four. The encoder works the other way
 * and pads, so its output decodes to the same bytes.
 */
#include "framework/tables/Base64.h"

#include <array>
#include <cstdint>

namespace pl {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeReverse() {
  std::array<std::int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}
// Built at compile time; -1 marks the bytes outside the alphabet, so a single lookup both
// validates and translates a character.
constexpr auto kReverse = MakeReverse();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int filled = 0;   // sextets in the current group
  int padding = 0;  // '=' seen; only more '=' or space may follow
  for (char c : text) {
    if (IsSpace(c)) continue;
    if (c == '=') {
      // Padding completes a group that has two or three sextets.
      if (filled + padding < 2) return std::nullopt;
      ++padding;
      if (filled + padding > 4) return std::nullopt;
      continue;
    }
    if (padding > 0) return std::nullopt;
    // The cast keeps the index in 0..255; a plain char may be negative for bytes above 127.
    const std::int8_t v = kReverse[static_cast<unsigned char>(c)];
    if (v < 0) return std::nullopt;
    group = (group << 6) | static_cast<std::uint32_t>(v);
    if (++filled == 4) {
      out.push_back(static_cast<char>((group >> 16) & 0xFF));
      out.push_back(static_cast<char>((group >> 8) & 0xFF));
      out.push_back(static_cast<char>(group & 0xFF));
      group = 0;
      filled = 0;
    }
  }
  if (padding > 0) {
    if (filled + padding != 4) return std::nullopt;
    // Two sextets hold 12 bits, of which the low 4 are filler: "QQ==" gives 16 and 16, group 1040,
    // and 1040 >> 4 is 65, 'A'. Three sextets hold 18 bits: two bytes and 2 filler bits.
    if (filled == 2) {
      out.push_back(static_cast<char>((group >> 4) & 0xFF));
    } else {
      out.push_back(static_cast<char>((group >> 10) & 0xFF));
      out.push_back(static_cast<char>((group >> 2) & 0xFF));
    }
  } else if (filled != 0) {
    return std::nullopt;
  }
  return out;
}

std::string EncodeBase64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t g = (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16) |
                            (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8) |
                            static_cast<unsigned char>(bytes[i + 2]);
    out.push_back(kAlphabet[(g >> 18) & 63]);
    out.push_back(kAlphabet[(g >> 12) & 63]);
    out.push_back(kAlphabet[(g >> 6) & 63]);
    out.push_back(kAlphabet[g & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  // One or two bytes remain. They sit at the top of the 24-bit group with zeros below, so the
  // shifts match the main loop; a single byte needs two '='.
  if (rest > 0) {
    std::uint32_t g = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (rest == 2) g |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    out.push_back(kAlphabet[(g >> 18) & 63]);
    out.push_back(kAlphabet[(g >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(g >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

}  // namespace pl
