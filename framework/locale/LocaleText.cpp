/*
 * Looks up translations in a table held for one language at a time. Get compares the table's
 * language with LocaleMgr's current one and reloads through ParseTable when they differ, so a
 * language change needs no call here. The table and its language name are shared by the whole
 * program.
 */
#include "framework/locale/LocaleText.h"

#include <cstdint>

#include "engine/App.h"
#include "engine/Log.h"
#include "framework/locale/LocaleMgr.h"
#include "framework/tables/TextLines.h"

namespace pl {
namespace {

struct State {
  std::string loaded;
  LocaleText::Table table;
};

State& GetState() {
  static State state;
  return state;
}

// Length of the white-space character at the start of `s` (Unicode White_Space, UTF-8), or 0.
std::size_t SpaceAt(std::string_view s) {
  if (s.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 == ' ' || (b0 >= 0x09 && b0 <= 0x0D)) return 1;
  // Two-byte spaces: U+0085 and the no-break space U+00A0.
  if (b0 == 0xC2 && s.size() >= 2) {
    const auto b1 = static_cast<unsigned char>(s[1]);
    return (b1 == 0x85 || b1 == 0xA0) ? 2 : 0;
  }
  if (s.size() < 3) return 0;
  const auto b1 = static_cast<unsigned char>(s[1]);
  const auto b2 = static_cast<unsigned char>(s[2]);
  // Joins the payload bits of a three-byte sequence: E3 80 80 gives 0x3000, the ideographic space.
  // The value counts only if the lead and continuation bits checked next are right.
  const std::uint32_t cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
  if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return 0;
  const bool space = cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 ||
                     cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
  return space ? 3 : 0;
}

// Length of the white-space character that ends `s`, or 0.
std::size_t SpaceBefore(std::string_view s) {
  // Tries the last one, two and three bytes, and accepts only a space that fills the whole piece,
  // so a stray final byte of another character is not cut off.
  for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n)
    if (SpaceAt(s.substr(s.size() - n)) == n) return n;
  return 0;
}

std::string_view Trim(std::string_view s) {
  for (std::size_t n = SpaceAt(s); n > 0; n = SpaceAt(s)) s.remove_prefix(n);
  for (std::size_t n = SpaceBefore(s); n > 0; n = SpaceBefore(s)) s.remove_suffix(n);
  return s;
}

}  // namespace

LocaleText::Table LocaleText::ParseTable(std::string_view text) {
  Table table;
  // The byte order mark has to go first: Trim does not count it as white space, so it would stay
  // in the first key.
  for (std::string_view line : SplitLines(StripBom(text))) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::size_t next = line.find('=', eq + 1);
    // For "a = b=c" the key is "a" and the translation is " b", with its leading space kept.
    const std::string_view translation =
        line.substr(eq + 1, next == std::string_view::npos ? std::string_view::npos : next - eq - 1);
    table.try_emplace(std::string(Trim(line.substr(0, eq))), translation);
  }
  return table;
}

std::optional<std::string> LocaleText::Get(const std::string& key) {
  State& state = GetState();
  const std::string& current = LocaleMgr::Instance().Current();
  if (state.loaded != current) {
    // Marked as loaded before the file is read. If the file is missing, the table stays empty and
    // is not tried again until the language changes or Reset is called.
    state.loaded = current;
    state.table.clear();
    const auto index = LocaleMgr::IndexOf(current);
    if (index && engine::App::Exists()) {
      const std::string path = "cfg/locales/" + std::string(LocaleMgr::Languages()[*index].code);
      const auto bytes = engine::App::Current().resources().LoadBytes(path, {".txt"});
      if (bytes) state.table = ParseTable(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    }
  }
  const auto it = state.table.find(key);
  if (it != state.table.end()) return it->second;
  engine::Log::Error("没查到：" + key);
  return std::nullopt;
}

const std::string& LocaleText::LoadedLanguage() { return GetState().loaded; }

void LocaleText::Reset() {
  State& state = GetState();
  state.loaded.clear();
  state.table.clear();
}

}  // namespace pl
