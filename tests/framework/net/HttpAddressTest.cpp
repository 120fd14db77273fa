/*
 * Feeds addresses to the parser and compares the normalized text it returns, or nullopt for a
 * refusal.
 */
#include "framework/net/HttpAddress.h"

#include <gtest/gtest.h>

namespace pl {
namespace {

TEST(HttpAddress, AcceptsHttpAndHttpsInAbsoluteForm) {
  // Scheme and host become lower case while the path keeps its case, and a missing path becomes
  // "/". A stray percent sign is escaped but a complete escape stays: "100%/%41" gives
  // "100%25/%41".
  const std::pair<const char*, const char*> cases[] = {
      {"http://example.com", "http://example.com/"},
      {"HTTPS://Files.Example.COM/cfg/more_game.json", "https://files.example.com/cfg/more_game.json"},
      {"  http://127.0.0.1:8080/a?x=1&y=2#f  ", "http://127.0.0.1:8080/a?x=1&y=2#f"},
      {"http://host?q=1", "http://host/?q=1"},
      {"http://host/a b/ü", "http://host/a%20b/%C3%BC"},
      {"http://host/100%/%41", "http://host/100%25/%41"},
      {"http://[::1]:99/x", "http://[::1]:99/x"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ParseHttpAddress(in), out) << in;
}

TEST(HttpAddress, RefusesEverythingElse) {
  // Ports 0 and 65536 lie just outside the accepted range at either end.
  const char* cases[] = {"", "example.com/x", "ftp://host/x", "file:///etc/passwd", "javascript:alert(1)",
                         "http://", "http:///path", "http://ho st/", "http://host:0/", "http://host:65536/",
                         "http://host:8a/", "http://user:pw@host/", "http://[::1/", "http://a\\b/"};
  for (const char* in : cases) EXPECT_EQ(ParseHttpAddress(in), std::nullopt) << in;
}

}  // namespace
}  // namespace pl
