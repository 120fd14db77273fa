/*
 * Walks the page from one opening text to the next with a plain search and runs the block pattern
 * only at those places. The first closed block that holds the marker decides the result: a second
 * pattern looks for the version inside its brackets, and ParseVersion turns the hit into a number.
 * Both patterns run under the one match context from Limits, and a handle that could not be
 * created ends the scan before any matching.
 */
#include "services/analytics/StoreVersionScan.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Log.h"

namespace pl {
namespace {

// Passing a limit makes pcre2_match return a negative code instead of running on, which the scan
// answers with nullopt. The heap limit counts in KiB, so 16 * 1024 is 16 MiB.
constexpr std::uint32_t kMatchLimit = 5'000'000;
constexpr std::uint32_t kDepthLimit = 10'000;
constexpr std::uint32_t kHeapLimitKiB = 16 * 1024;

struct CodeFree {
  void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};
struct DataFree {
  void operator()(pcre2_match_data* d) const { pcre2_match_data_free(d); }
};
struct ContextFree {
  void operator()(pcre2_match_context* c) const { pcre2_match_context_free(c); }
};
using Code = std::unique_ptr<pcre2_code, CodeFree>;
using Data = std::unique_ptr<pcre2_match_data, DataFree>;
using Context = std::unique_ptr<pcre2_match_context, ContextFree>;

// A pattern that does not compile gives a null Code; the error number and offset are dropped, so
// the caller has to test the pointer.
Code Compile(const char* pattern) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  return Code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, 0, &error, &offset, nullptr));
}

Context Limits() {
  Context ctx(pcre2_match_context_create(nullptr));
  if (ctx) {
    pcre2_set_match_limit(ctx.get(), kMatchLimit);
    pcre2_set_depth_limit(ctx.get(), kDepthLimit);
    pcre2_set_heap_limit(ctx.get(), kHeapLimitKiB);
  }
  return ctx;
}

// Blanks out the JSON punctuation and reads what is left: [[["1.25"]], becomes 1.25 between spaces
// and gives 1.25. The number must fill the trimmed text, and one too large for a float gives
// nullopt.
std::optional<float> ParseVersion(std::string_view matched) {
  std::string text;
  for (char c : matched) text.push_back((c == '[' || c == ']' || c == '"' || c == ',') ? ' ' : c);
  const std::size_t b = text.find_first_not_of(' ');
  const std::size_t e = text.find_last_not_of(' ');
  if (b == std::string::npos) return std::nullopt;
  float value = 0;
  const char* first = text.data() + b;
  const char* last = text.data() + e + 1;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<float> ScanStoreVersion(std::string_view page) {
  // A block runs from its opening to the first ")" on the same line (what a lazy ".*?\)"
  // without DOTALL matches); possessive, so a failed block costs one walk of its line.
  static const char* const kCallback = R"(AF_initDataCallback\(([^)\n]*+)\))";
  static const char* const kVersion = R"(\[\[\["\d{1,}\.\d{1,}"\]\],)";
  static constexpr std::string_view kOpening = "AF_initDataCallback(";
  static constexpr std::string_view kMarker = "包含廣告";

  Code callback = Compile(kCallback);
  Code version = Compile(kVersion);
  Context limits = Limits();
  // The limits are required as well: pcre2_match accepts a null context and would then use the
  // library's defaults.
  if (!callback || !version || !limits) {
    engine::Log::Warning("商店页面解析器创建失败");
    return std::nullopt;
  }
  Data data(pcre2_match_data_create_from_pattern(callback.get(), nullptr));
  Data inner(pcre2_match_data_create_from_pattern(version.get(), nullptr));
  if (!data || !inner) return std::nullopt;

  const auto* subject = reinterpret_cast<PCRE2_SPTR>(page.data());
  std::size_t pos = 0;
  while ((pos = page.find(kOpening, pos)) != std::string_view::npos) {
    // The whole page is the subject and pos only the start offset, so the returned offsets count
    // from the page's start. Without PCRE2_ANCHORED a failed block would let the search run ahead
    // to a later one.
    const int rc = pcre2_match(callback.get(), subject, page.size(), pos, PCRE2_ANCHORED, data.get(), limits.get());
    if (rc == PCRE2_ERROR_NOMATCH) {
      // No ")" before the line ends: no later opening on this line can close either.
      const std::size_t newline = page.find('\n', pos);
      if (newline == std::string_view::npos) return std::nullopt;
      pos = newline + 1;
      continue;
    }
    if (rc < 0) {
      engine::Log::Warning("商店页面解析中止，错误 " + std::to_string(rc));
      return std::nullopt;
    }
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.get());
    const std::string_view whole = page.substr(ov[0], ov[1] - ov[0]);
    // The first marked block is final: if it holds no version, later blocks are not tried.
    if (whole.find(kMarker) != std::string_view::npos) {
      if (rc < 2 || ov[2] == PCRE2_UNSET) return std::nullopt;
      const std::string_view group = page.substr(ov[2], ov[3] - ov[2]);
      const int rc2 = pcre2_match(version.get(), reinterpret_cast<PCRE2_SPTR>(group.data()), group.size(), 0, 0,
                                  inner.get(), limits.get());
      if (rc2 < 0) return std::nullopt;
      const PCRE2_SIZE* iv = pcre2_get_ovector_pointer(inner.get());
      return ParseVersion(group.substr(iv[0], iv[1] - iv[0]));
    }
    // ov[1] lies just past the ")", so the search moves forward on each round.
    pos = ov[1];
  }
  return std::nullopt;
}

}  // namespace pl
