/*
 * Holds the promoted apps and converts them between stored JSON, remote records and the ready
 * list. Load frees the old entries, so pointers handed out by Ready before it would dangle;
 * CrossPromoModule loads in InitMgr, ahead of its first Ready call. Merge only updates or appends,
 * and since each entry has its own allocation, a growing vector moves the owners and not the
 * entries.
 */
#include "services/promo/MoreGameList.h"

#include <charconv>

#include "engine/Log.h"
#include "framework/net/JsonUtil.h"
#include "framework/net/Serialization.h"
#include "services/bridge/DesktopApps.h"

namespace pl {
namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

void MoreGameList::Load(std::string_view stored) {
  games_.clear();
  if (stored.empty()) return;
  const auto wrapper = JsonUtil::fromJson<Serialization<MoreGame>>(stored);
  if (!wrapper) {
    engine::Log::Warning("推广列表无法读取，从空列表开始");
    return;
  }
  for (const MoreGame& g : wrapper->ToList()) games_.push_back(std::make_unique<MoreGame>(g));
}

std::string MoreGameList::ToJson() const {
  Serialization<MoreGame> wrapper;
  wrapper.target.reserve(games_.size());
  for (const auto& g : games_) wrapper.target.push_back(*g);
  return JsonUtil::toJson(wrapper);
}

int MoreGameList::Merge(const std::vector<MoreGame>& records, const InstalledFn& installed) {
  int taken = 0;
  for (const MoreGame& r : records) {
    if (!IsAppId(r.pkg_name)) {
      engine::Log::Warning("推广记录的包名无效，已跳过：" + std::to_string(r.id));
      continue;
    }
    // This comes before the id search, so an installed app that is already known keeps its stored
    // version and image flags.
    if (installed && installed(r.pkg_name)) continue;
    // The search also sees entries added earlier in this call, so two new records with the same id
    // end up as one entry holding the later one's display fields.
    MoreGame* known = nullptr;
    for (const auto& g : games_)
      if (g->id == r.id) known = g.get();
    if (known) {
      known->Copy(r);
    } else {
      auto added = std::make_unique<MoreGame>(r);
      // Download state and taps are ours, not the server's.
      added->img = added->bg_img_1 = added->bg_img_2 = 0;
      added->_ClickNum = 0;
      games_.push_back(std::move(added));
    }
    ++taken;
  }
  return taken;
}

std::vector<MoreGame*> MoreGameList::Ready(const std::string& ownPackage,
                                           const std::function<bool(const MoreGame&)>& iconExists) const {
  std::vector<MoreGame*> ready;
  for (const auto& g : games_)
    if (g->_IsDone() && g->pkg_name != ownPackage && (!iconExists || iconExists(*g))) ready.push_back(g.get());
  return ready;
}

std::optional<std::vector<MoreGame>> MoreGameList::ReadRemote(std::string_view text) {
  if (Trim(text).empty()) return std::nullopt;
  return JsonUtil::fromJson<std::vector<MoreGame>>(text);
}

std::optional<long long> MoreGameList::ReadCount(std::string_view text) {
  text = Trim(text);
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "12abc" ends early and is
  // refused, as is a number too large for long long; " 7 " has been trimmed and reads as 7.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace pl
