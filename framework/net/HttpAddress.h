// Checks a download address before it goes to the network: only absolute http and https
// addresses with a host pass. The result is the absolute form sent on the wire: scheme and
// host in lower case, "/" for an empty path, and bytes that may not appear in an address
// (spaces, controls, non-ASCII) percent-encoded.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pl {

std::optional<std::string> ParseHttpAddress(std::string_view address);

}  // namespace pl
