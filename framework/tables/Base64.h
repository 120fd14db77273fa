// Standard Base64 (RFC 4648 alphabet, '=' padding) decoding for tables stored encoded.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pl {

// Decodes `text`, skipping white space between groups; nullopt when a character is outside
// the alphabet, the padding is misplaced or the length is not a whole number of groups.
std::optional<std::string> DecodeBase64(std::string_view text);
std::string EncodeBase64(std::string_view bytes);

}  // namespace pl
