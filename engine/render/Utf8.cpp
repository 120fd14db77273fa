/*
 * Converts between UTF-8 bytes and code points, and sorts code points into the classes text layout
 * asks about. DecodeUtf8 replaces malformed sequences with U+FFFD and carries on; EncodeUtf8 goes
 * the other way through AppendUtf8. The class tests are plain range checks without shared state,
 * but some lean on others: both direction tests first rule out digits and cluster marks, whose
 * ranges lie inside the scripts' own blocks.
 */
#include "engine/render/Utf8.h"

namespace engine::text {

// Each pass consumes at least one byte and adds one code point, so the reserve suffices and
// malformed input cannot stall the loop. The lead byte sets the length, the first payload bits and
// the smallest value that length may carry: E2 82 AC starts as 0x2, grows to 0x82, then 0x20AC,
// which clears the minimum 0x800.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1Fu, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0Fu, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07u, min = 0x10000;
    } else {
      // A stray continuation byte (80 to BF) or a lead of F8 and up: drop this one byte and resume
      // at the next.
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    std::size_t seen = 0;  // valid continuation bytes
    while (seen < static_cast<std::size_t>(extra) && i + 1 + seen < s.size()) {
      const auto cc = static_cast<unsigned char>(s[i + 1 + seen]);
      if ((cc & 0xC0) != 0x80) break;
      cp = (cp << 6) | (cc & 0x3Fu);
      ++seen;
    }
    // Refuses cut-off sequences, overlong forms, surrogates and values beyond Unicode. C0 80, for
    // example, yields 0, below the two-byte minimum of 0x80.
    if (seen < static_cast<std::size_t>(extra) || cp < min || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(U'\uFFFD');
      // Skips the lead and the continuations that did fit, not the byte that broke the sequence:
      // in E2 82 41 the 41 still decodes as 'A'.
      i += 1 + seen;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// Expects a code point up to 0x10FFFF outside the surrogates, as DecodeUtf8 produces; the value is
// not checked here.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) AppendUtf8(out, cp);
  return out;
}

namespace {
bool In(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }
}  // namespace

bool IsArabicScript(char32_t cp) {
  return In(cp, 0x0600, 0x06FF) || In(cp, 0x0750, 0x077F) || In(cp, 0x08A0, 0x08FF) ||
         In(cp, 0xFB50, 0xFDFF) || In(cp, 0xFE70, 0xFEFF);
}

bool IsDigit(char32_t cp) {
  return In(cp, U'0', U'9') || In(cp, 0x0660, 0x0669) || In(cp, 0x06F0, 0x06F9);
}

bool IsRtlStrong(char32_t cp) {
  // Must come first: Arabic-Indic digits such as U+0660 and vowel marks such as U+064B fall inside
  // the ranges below.
  if (IsDigit(cp) || IsClusterContinuation(cp)) return false;
  // Arabic punctuation (comma, semicolon, question mark) is written in the run's direction too.
  return In(cp, 0x0590, 0x08FF) || In(cp, 0xFB1D, 0xFDFF) || In(cp, 0xFE70, 0xFEFF);
}

bool IsSpace(char32_t cp) {
  return cp == U' ' || cp == U'\t' || cp == 0x00A0 || cp == 0x3000 || In(cp, 0x2000, 0x200A);
}

// Keeps a keycap together: in "1", U+FE0F, U+20E3 both followers pass. The character after a
// joiner (U+200D) is not covered by this test.
bool IsClusterContinuation(char32_t cp) {
  return In(cp, 0x0300, 0x036F) || In(cp, 0x0483, 0x0489) || In(cp, 0x0591, 0x05BD) ||
         In(cp, 0x0610, 0x061A) || In(cp, 0x064B, 0x065F) || cp == 0x0670 ||
         In(cp, 0x06D6, 0x06DC) || In(cp, 0x06DF, 0x06E4) || In(cp, 0x1AB0, 0x1AFF) ||
         In(cp, 0x1DC0, 0x1DFF) || In(cp, 0x20D0, 0x20FF) || In(cp, 0xFE00, 0xFE0F) ||
         In(cp, 0xFE20, 0xFE2F) || cp == 0x200C || cp == 0x200D || In(cp, 0x1F3FB, 0x1F3FF) ||
         In(cp, 0xE0020, 0xE007F) || In(cp, 0x3099, 0x309A);
}

bool IsBreakAnywhere(char32_t cp) {
  return In(cp, 0x2E80, 0x2FFF) || In(cp, 0x3040, 0x30FF) || In(cp, 0x3100, 0x31FF) ||
         In(cp, 0x3400, 0x4DBF) || In(cp, 0x4E00, 0x9FFF) || In(cp, 0xAC00, 0xD7AF) ||
         In(cp, 0xF900, 0xFAFF) || In(cp, 0xFF00, 0xFFEF) || In(cp, 0x3000, 0x303F) ||
         In(cp, 0x20000, 0x3FFFF);
}

// Some of these, such as U+3002 and the small kana U+3063, also pass IsBreakAnywhere, so that
// answer alone does not allow a break before them.
bool IsNoBreakBefore(char32_t cp) {
  switch (cp) {
    case U'.': case U',': case U'!': case U'?': case U':': case U';': case U')': case U']':
    case U'}': case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F:
    case 0xFF1A: case 0xFF1B: case 0xFF09: case 0x300D: case 0x300F: case 0x3011: case 0x3009:
    case 0x300B: case 0x30FC: case 0x2019: case 0x201D: case 0x3063: case 0x30C3: case 0x00BB:
      return true;
    default:
      return false;
  }
}

bool IsLtrStrong(char32_t cp) {
  // Ruling out right-to-left letters here means no character is strong in both directions.
  if (IsDigit(cp) || IsSpace(cp) || IsRtlStrong(cp) || IsClusterContinuation(cp)) return false;
  if (In(cp, U'A', U'Z') || In(cp, U'a', U'z')) return true;
  if (cp < 0x80) return false;  // ASCII punctuation and controls are neutral
  if (In(cp, 0x00C0, 0x024F) || In(cp, 0x0370, 0x052F) || In(cp, 0x1E00, 0x1FFF)) return true;
  if (IsBreakAnywhere(cp) && !In(cp, 0x3000, 0x303F) && !In(cp, 0xFF00, 0xFF20)) return true;
  // Emoji and pictographs count as left-to-right content.
  if (In(cp, 0x1F000, 0x1FAFF) || In(cp, 0x2600, 0x27BF)) return true;
  // Other letters of the basic multilingual plane outside punctuation blocks.
  return !In(cp, 0x2000, 0x2BFF) && !In(cp, 0x00A0, 0x00BF) && cp != 0x00D7 && cp != 0x00F7;
}

}  // namespace engine::text
