/*
 * Keeps the boards in a map keyed by id and answers scope reads from memory. GetInfo looks its
 * board up through Find, which logs unknown ids, while a score report passes by the scopes and
 * goes straight to the current UserSDK.
 */
#include "services/gameservices/LeaderboardBook.h"

#include "engine/Log.h"
#include "framework/config/Settings.h"
#include "services/gameservices/UserSDK.h"

namespace pl {

Leaderboard::Leaderboard(std::string id) : id_(std::move(id)) {
  const LeaderboardTimeSpan spans[] = {LeaderboardTimeSpan::Daily, LeaderboardTimeSpan::Weekly, LeaderboardTimeSpan::AllTime};
  // The position in spans is the scope index callers pass, so reordering the list changes which
  // span they get.
  for (std::size_t i = 0; i < scopes_.size(); ++i) {
    scopes_[i].span = spans[i];
    scopes_[i].id = id_;
  }
}

void Leaderboard::ReportScore(std::int64_t score) const {
  if (UserSDK* sdk = UserSDK::Current()) sdk->ReportScore(score, id_);
}

LeaderboardBook::LeaderboardBook(const std::vector<std::string>& ids) {
  // Empty ids are skipped and try_emplace keeps the first board of a repeated id, so two equal
  // settings give one board.
  for (const auto& id : ids)
    if (!id.empty()) boards_.try_emplace(id, id);
}

LeaderboardBook LeaderboardBook::FromSettings() {
  const Settings& s = Settings::Current();
  return LeaderboardBook({s.GetString("leaderboardEls"), s.GetString("leaderboardKuv")});
}

Leaderboard* LeaderboardBook::Find(const std::string& id) {
  auto it = boards_.find(id);
  if (it != boards_.end()) return &it->second;
  engine::Log::Warning("未知的排行榜：" + id);
  return nullptr;
}

bool LeaderboardBook::GetInfo(const std::string& id, int scopeIndex, const PhbInfoCallback& callback) {
  Leaderboard* board = Find(id);
  if (board == nullptr) return false;
  if (scopeIndex < 0 || scopeIndex > 2) {
    engine::Log::Warning("排行榜范围无效：" + std::to_string(scopeIndex));
    return false;
  }
  LeaderboardScope& scope = board->Scope(scopeIndex);
  // A callback that answers false leaves the earlier lastCallback in place.
  if (callback && callback(scope.span, scope.own ? &*scope.own : nullptr, scope.entries)) scope.lastCallback = callback;
  scope.busy = false;
  return true;
}

}  // namespace pl
