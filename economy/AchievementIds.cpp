/*
 * Translates between achievement names and game-services ids with one constant table that serves
 * both directions, so a pair is maintained in a single place.
 */
#include "economy/AchievementIds.h"

#include <array>
#include <utility>

namespace pl {
namespace {

// 18-character ids as the game-services console issues them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kIds = {{
    {"时光旅行", "CgkIpairlinkAch001"},
    {"大富翁", "CgkIpairlinkAch002"},
    {"复仇者", "CgkIpairlinkAch003"},
    {"金币大师", "CgkIpairlinkAch004"},
    {"超越未来", "CgkIpairlinkAch005"},
    {"狂暴之路", "CgkIpairlinkAch006"},
    {"指点迷津", "CgkIpairlinkAch007"},
    {"东山再起", "CgkIpairlinkAch008"},
    {"持之以恒", "CgkIpairlinkAch009"},
    {"扬帆起航", "CgkIpairlinkAch010"},
    {"天生高手", "CgkIpairlinkAch011"},
    {"消除大师", "CgkIpairlinkAch012"},
}};

}  // namespace

std::optional<std::string> AchievementIds::IdOf(std::string_view name) {
  // The comparison is exact and the scan linear, which is cheap for twelve entries. The result is
  // a copy, so the caller does not depend on the table's views.
  for (const auto& [n, id] : kIds)
    if (n == name) return std::string(id);
  return std::nullopt;
}

std::optional<std::string> AchievementIds::NameOf(std::string_view id) {
  for (const auto& [n, i] : kIds)
    if (i == id) return std::string(n);
  return std::nullopt;
}

}  // namespace pl
