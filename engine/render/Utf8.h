// UTF-8 to code points and back, and the character classes text layout needs
// (direction, breaking, clustering). Invalid bytes decode as U+FFFD.
#pragma once
#include <string>
#include <string_view>

namespace engine::text {

std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(std::u32string_view text);

bool IsRtlStrong(char32_t cp);      // Arabic, Hebrew and related scripts
bool IsLtrStrong(char32_t cp);      // letters of left-to-right scripts, ideographs, emoji
bool IsDigit(char32_t cp);          // European and Arabic-Indic digits
bool IsSpace(char32_t cp);
// Marks, joiners, variation selectors, skin-tone modifiers: belong to the character before.
bool IsClusterContinuation(char32_t cp);
// Ideographs, kana, hangul: a line may break before or after them.
bool IsBreakAnywhere(char32_t cp);
// Closing punctuation that must not start a line ("。", "，", ")" ...).
bool IsNoBreakBefore(char32_t cp);
bool IsArabicScript(char32_t cp);

}  // namespace engine::text
