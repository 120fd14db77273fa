/*
 * Holds boards and achievements in memory, rewrites the whole JSON file when a report changes
 * them, and hands answers back through a queue. Ranked filters and sorts a copy of a board, and
 * Page cuts rows out of it and adds the paging tokens; LoadScores and LoadMore differ in how they
 * find the first row. Results are computed at the call and delivered by Pump, so a score reported
 * in between does not show in an answer already queued.
 */
#include "services/gameservices/LocalGameServices.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Log.h"
#include "framework/config/Settings.h"
#include "services/gameservices/IGameServicesScreens.h"

namespace pl {
namespace {

using nlohmann::json;

// The engine's movable wall clock, so daily and weekly boards follow a moved date too.
std::int64_t WallSeconds() {
  // Microseconds are cut to whole seconds, the unit of Score::time.
  if (engine::App::Exists()) return engine::App::Current().clock().NowMicros() / 1000000;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Gives the window length in seconds; 0 stands for no limit, which Ranked tests before it compares
// ages.
std::int64_t SpanSeconds(LeaderboardTimeSpan span) {
  switch (span) {
    case LeaderboardTimeSpan::Daily: return 24 * 3600;
    case LeaderboardTimeSpan::Weekly: return 7 * 24 * 3600;
    case LeaderboardTimeSpan::AllTime: break;
  }
  return 0;
}

// Carries everything LoadMore needs, so no state is kept for open pages. For a previous page, from
// is the first row already shown; for a next page, it is one past the last row shown.
std::string Token(const std::string& board, LeaderboardTimeSpan span, bool previous, std::size_t from) {
  return json{{"board", board}, {"span", static_cast<int>(span)}, {"prev", previous}, {"from", from}}.dump();
}

}  // namespace

LocalGameServices::LocalGameServices(std::string path) : path_(std::move(path)), now_(WallSeconds) {}

void LocalGameServices::Activate() {
  // Must come first: a stored id has to win, or each start would make a new player whose id no
  // longer matches the saved scores.
  Read();
  if (userId_.empty()) {
    static const char* hex = "0123456789abcdef";
    userId_ = "local-";
    // Adds eight hex digits. Without an app to draw random numbers from, the loop index picks them
    // and the id becomes "local-01234567".
    for (int i = 0; i < 8; ++i)
      userId_.push_back(hex[engine::App::Exists() ? engine::App::Current().random().Range(0, 16) : i]);
  }
  const std::string name = Settings::Current().GetString("playerName", "Player");
  // The name from the settings replaces the one just read from the file.
  userName_ = name;
  Write();
}

void LocalGameServices::Authenticate(bool, std::function<void(bool)> done) {
  // The setting is read at the call, but authenticated_ is set when Pump runs the answer, so the
  // sign-in state does not change before this method returns. The interactive flag makes no
  // difference here.
  const bool ok = !Settings::Current().GetBool("gameServicesOffline", false);
  Later([this, ok, done = std::move(done)] {
    authenticated_ = ok;
    if (done) done(ok);
  });
}

void LocalGameServices::ReportScore(const std::string& board, std::int64_t value) {
  auto& scores = boards_[board];
  auto it = std::find_if(scores.begin(), scores.end(), [this](const Score& s) { return s.userId == userId_; });
  if (it == scores.end()) {
    scores.push_back({userId_, userName_, value, now_()});
  } else if (value > it->value) {
    // The time moves together with the value. With 500 stored, a report of 500 or 400 changes
    // nothing, not even the time, while 501 replaces the score and stamps it anew.
    it->value = value;
    it->name = userName_;
    it->time = now_();
  } else {
    return;
  }
  Write();
}

void LocalGameServices::SetAchievementProgress(const std::string& id, double progress) {
  Achievement& a = achievements_[id];
  // Progress stays within 0..100 and can only rise: 120 is stored as 100, and after that no report
  // causes another write.
  const double clamped = std::clamp(progress, 0.0, 100.0);
  if (clamped <= a.progress) return;
  a.progress = clamped;
  Write();
}

void LocalGameServices::IncrementAchievement(const std::string& id, int steps) {
  if (steps <= 0) return;
  // Steps add up, so two calls with 3 give 6.
  achievements_[id].steps += steps;
  Write();
}

std::vector<LocalGameServices::Score> LocalGameServices::Ranked(const std::string& board, LeaderboardTimeSpan span) const {
  std::vector<Score> out;
  auto it = boards_.find(board);
  if (it == boards_.end()) return out;
  const std::int64_t window = SpanSeconds(span);
  const std::int64_t now = now_();
  // The windows roll with the clock and are not calendar days: on the daily board a score 86400 s
  // old still counts and one 86401 s old does not.
  for (const Score& s : it->second)
    if (window == 0 || now - s.time <= window) out.push_back(s);
  // A stable sort keeps equal scores in stored order, so tied players do not swap ranks between
  // two page requests.
  std::stable_sort(out.begin(), out.end(), [](const Score& a, const Score& b) { return a.value > b.value; });
  return out;
}

LeaderboardPage LocalGameServices::Page(const std::string& board, LeaderboardTimeSpan span, std::size_t begin,
                                        int rowCount) const {
  const auto ranked = Ranked(board, span);
  LeaderboardPage page;
  page.id = board;
  // A token can outlive scores that have since left the span. Clamping turns a begin past the end
  // into an empty page instead of a read outside the ranking.
  begin = std::min(begin, ranked.size());
  const std::size_t end = std::min(ranked.size(), begin + static_cast<std::size_t>(std::max(rowCount, 0)));
  for (std::size_t i = begin; i < end; ++i)
    page.scores.push_back({ranked[i].userId, ranked[i].value, static_cast<int>(i) + 1});
  // Searches the whole ranking, not just this page, so player is filled even when their row lies
  // elsewhere. It stays empty when they have no score in the span.
  for (std::size_t i = 0; i < ranked.size(); ++i)
    if (ranked[i].userId == userId_) page.player = LeaderboardEntry{userId_, ranked[i].value, static_cast<int>(i) + 1};
  // With 100 scores, begin 35 and 30 rows, the previous token holds 35 and the next token 65.
  if (begin > 0) page.prevPageToken = Token(board, span, true, begin);
  if (end < ranked.size()) page.nextPageToken = Token(board, span, false, end);
  return page;
}

void LocalGameServices::LoadScores(const std::string& board, LeaderboardStart start, LeaderboardTimeSpan span,
                                   int rowCount, ScoresCallback callback) {
  std::size_t begin = 0;
  // Starts half a page above the player: with 30 rows, index 50 gives begin 35 and index 10 gives
  // 0. A player without a score in the span gets the top of the board.
  if (start == LeaderboardStart::PlayerCentered) {
    const auto ranked = Ranked(board, span);
    for (std::size_t i = 0; i < ranked.size(); ++i)
      if (ranked[i].userId == userId_) begin = i > static_cast<std::size_t>(rowCount / 2) ? i - static_cast<std::size_t>(rowCount / 2) : 0;
  }
  LeaderboardPage page = Page(board, span, begin, rowCount);
  Later([page = std::move(page), callback = std::move(callback)] {
    if (callback) callback(page);
  });
}

void LocalGameServices::LoadMore(const std::string& token, int rowCount, ScoresCallback callback) {
  std::optional<LeaderboardPage> page;
  // With exceptions turned off, a malformed token parses to a discarded value, fails the object
  // test and ends in a nullopt answer.
  const json t = json::parse(token, nullptr, false);
  if (t.is_object() && t.contains("board") && t["board"].is_string() && t.contains("span") &&
      t["span"].is_number_integer() && t.contains("prev") && t["prev"].is_boolean() && t.contains("from") &&
      t["from"].is_number_unsigned()) {
    const int spanValue = t["span"].get<int>();
    if (spanValue >= 1 && spanValue <= 3) {
      const auto span = static_cast<LeaderboardTimeSpan>(spanValue);
      const std::size_t from = t["from"].get<std::size_t>();
      const std::size_t rows = static_cast<std::size_t>(std::max(rowCount, 0));
      // Going back, the page ends just before from: 35 with 30 rows gives begin 5 and count 30,
      // while 20 gives begin 0 and a count cut to 20, so no row already shown comes again.
      const std::size_t begin = t["prev"].get<bool>() ? (from > rows ? from - rows : 0) : from;
      const std::size_t count = t["prev"].get<bool>() ? from - begin : rows;
      page = Page(t["board"].get<std::string>(), span, begin, static_cast<int>(count));
    }
  }
  if (!page) engine::Log::Warning("排行榜分页标记无效");
  Later([page = std::move(page), callback = std::move(callback)] {
    if (callback) callback(page);
  });
}

// Keeps the order of ids. Another player's name comes from the first board, in map order, that
// lists them; an id found nowhere is left out, so the answer can be shorter than the request.
void LocalGameServices::LoadUsers(const std::vector<std::string>& ids, UsersCallback callback) {
  std::vector<UserProfile> users;
  for (const std::string& id : ids) {
    if (id == userId_) {
      users.push_back({userId_, userName_, {}});
      continue;
    }
    for (const auto& [board, scores] : boards_) {
      auto it = std::find_if(scores.begin(), scores.end(), [&](const Score& s) { return s.userId == id; });
      if (it != scores.end()) {
        users.push_back({id, it->name, {}});
        break;
      }
    }
  }
  Later([users = std::move(users), callback = std::move(callback)] {
    if (callback) callback(users);
  });
}

void LocalGameServices::ShowLeaderboardUI() {
  if (screens_) screens_->ShowLeaderboards(boards_);
  else engine::Log::Info("排行榜界面尚未接入");
}

void LocalGameServices::ShowAchievementsUI() {
  if (screens_) screens_->ShowAchievements(achievements_);
  else engine::Log::Info("成就界面尚未接入");
}

void LocalGameServices::Pump() {
  std::vector<std::function<void()>> batch;
  // Swapped out first because an answer may queue another one, and growing pending_ while looping
  // over it would invalidate the iterators. The new answer waits for the next Pump.
  batch.swap(pending_);
  for (auto& answer : batch) answer();
}

void LocalGameServices::Read() {
  std::error_code ec;
  // No file is a normal first start and leaves everything empty.
  if (!std::filesystem::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const json doc = json::parse(buffer.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Error("游戏服务数据无法读取，已另存：" + path_ + ".corrupt");
    // Closed before the rename because Windows refuses to rename a file held open like this.
    // Moving it aside also keeps the Write in Activate from replacing it.
    in.close();
    std::filesystem::rename(path_, path_ + ".corrupt", ec);
    return;
  }
  // Set when a malformed entry is left out. The rest still loads, but the next Write stores the
  // file without the skipped entries.
  bool skipped = false;
  if (auto p = doc.find("player"); p != doc.end() && p->is_object()) {
    if (auto id = p->find("id"); id != p->end() && id->is_string()) userId_ = id->get<std::string>();
    if (auto name = p->find("name"); name != p->end() && name->is_string()) userName_ = name->get<std::string>();
  }
  if (auto b = doc.find("leaderboards"); b != doc.end() && b->is_object()) {
    for (auto it = b->begin(); it != b->end(); ++it) {
      if (!it->is_array()) {
        skipped = true;
        continue;
      }
      auto& scores = boards_[it.key()];
      for (const json& e : *it) {
        if (!e.is_object() || !e.contains("id") || !e["id"].is_string() || !e.contains("score") ||
            !e["score"].is_number_integer()) {
          skipped = true;
          continue;
        }
        Score s;
        s.userId = e["id"].get<std::string>();
        s.value = e["score"].get<std::int64_t>();
        if (e.contains("name") && e["name"].is_string()) s.name = e["name"].get<std::string>();
        // Without a time the entry keeps 0, so under a present-day clock it counts on the all-time
        // board but not on the daily or weekly one.
        if (e.contains("time") && e["time"].is_number_integer()) s.time = e["time"].get<std::int64_t>();
        scores.push_back(std::move(s));
      }
    }
  }
  if (auto a = doc.find("achievements"); a != doc.end() && a->is_object()) {
    for (auto it = a->begin(); it != a->end(); ++it) {
      if (!it->is_object()) {
        skipped = true;
        continue;
      }
      Achievement ach;
      if (it->contains("progress") && (*it)["progress"].is_number()) ach.progress = (*it)["progress"].get<double>();
      if (it->contains("steps") && (*it)["steps"].is_number_integer()) ach.steps = (*it)["steps"].get<int>();
      achievements_[it.key()] = ach;
    }
  }
  if (skipped) engine::Log::Warning("游戏服务数据有无效条目，已跳过：" + path_);
}

// A false result leaves the previous file in place while memory keeps the change, so a later
// successful Write still saves it.
bool LocalGameServices::Write() const {
  json doc = {{"player", {{"id", userId_}, {"name", userName_}}}};
  json boards = json::object();
  for (const auto& [board, scores] : boards_) {
    json list = json::array();
    for (const Score& s : scores) list.push_back({{"id", s.userId}, {"name", s.name}, {"score", s.value}, {"time", s.time}});
    boards[board] = std::move(list);
  }
  doc["leaderboards"] = std::move(boards);
  json achievements = json::object();
  for (const auto& [id, a] : achievements_) achievements[id] = {{"progress", a.progress}, {"steps", a.steps}};
  doc["achievements"] = std::move(achievements);

  const std::string tmp = path_ + ".tmp";
  {
    // The inner block closes the stream before the rename below.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    // Names may hold invalid UTF-8; replace substitutes those bytes, where the default handler
    // would throw.
    out << doc.dump(2, ' ', false, json::error_handler_t::replace);
    // Flushed before the check, since buffered output may fail only when it reaches the disk.
    out.flush();
    if (!out) {
      engine::Log::Error("游戏服务数据写入失败：" + tmp);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path_, ec);
  if (ec) {
    engine::Log::Error("游戏服务数据保存失败：" + path_ + " " + ec.message());
    return false;
  }
  return true;
}

}  // namespace pl
