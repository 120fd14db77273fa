/*
 * Turns score and achievement maps into a flat vector of rows and draws it in a single list. The
 * static builders only compute rows; Present stores them with the title and opens the window, and
 * Fill draws whatever is stored. A title is either a text key or literal text, and the row carries
 * that choice through to the drawing step.
 */
#include "services/ui/GameServicesWnd.h"

#include <algorithm>
#include <cmath>

#include "framework/config/Settings.h"
#include "ui/Controller.h"
#include "ui/GComponent.h"
#include "ui/GList.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl {
namespace {

constexpr const char* kLeaderboardTitle = "排行榜";
constexpr const char* kAchievementsTitle = "成就";
constexpr const char* kKuvBoardName = "连连看";
constexpr const char* kElsBoardName = "积木拼图";
constexpr const char* kLevelValue = "Lv.{0}";
constexpr const char* kNoScores = "还没有成绩";
constexpr const char* kUnlocked = "已解锁";
constexpr const char* kBoardItem = "ui://UtilsPkg/GameServicesBoard";
constexpr const char* kRowItem = "ui://UtilsPkg/GameServicesRow";

// Appends a heading row, then either one "no scores" row or a row for each score, ranked from 1. A
// raw board id is passed with titleIsKey false, so it is shown as it stands and not looked up as a
// text key.
void AddBoard(std::vector<GameServicesWnd::Row>& rows, std::string title, bool titleIsKey,
              const std::vector<LocalGameServices::Score>& scores, const std::string& valueKey) {
  using Row = GameServicesWnd::Row;
  rows.push_back({Row::Kind::Board, std::move(title), titleIsKey, 0, "", ""});
  if (scores.empty()) {
    rows.push_back({Row::Kind::Nothing, kNoScores, true, 0, "", ""});
    return;
  }
  // Sorted on a copy, since the scores belong to the caller. The sort is stable, so ties keep
  // their stored order and still get successive ranks: 50, 80, 50 becomes 80 (rank 1), 50 (rank
  // 2), 50 (rank 3).
  std::vector<LocalGameServices::Score> ranked = scores;
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    // A player without a name is listed by user id, so the row is not left without a title.
    const std::string& who = ranked[i].name.empty() ? ranked[i].userId : ranked[i].name;
    rows.push_back({Row::Kind::Score, who, false, static_cast<int>(i) + 1, std::to_string(ranked[i].value), valueKey});
  }
}

void SetTitleText(ui::GObject* field, const std::string& text, bool isKey) {
  if (!field) return;
  if (isKey)
    field->SetTextKey(text);
  else
    field->SetText(text);
}

}  // namespace

std::vector<GameServicesWnd::BoardName> GameServicesWnd::AppBoards() {
  const Settings& s = Settings::Current();
  return {{s.GetString("leaderboardKuv"), kKuvBoardName, kLevelValue}, {s.GetString("leaderboardEls"), kElsBoardName, ""}};
}

std::vector<GameServicesWnd::Row> GameServicesWnd::LeaderboardRows(
    const std::map<std::string, std::vector<LocalGameServices::Score>>& boards, const std::vector<BoardName>& names) {
  // Gives the conditional below an empty vector to refer to, so a known board missing from the map
  // still gets its heading and the "no scores" row.
  static const std::vector<LocalGameServices::Score> kNone;
  std::vector<Row> rows;
  auto named = [&names](const std::string& id) {
    return std::any_of(names.begin(), names.end(), [&id](const BoardName& n) { return n.id == id; });
  };
  for (const BoardName& name : names) {
    // A name without an id cannot be matched to a board, so it gets no heading.
    if (name.id.empty()) continue;
    auto it = boards.find(name.id);
    AddBoard(rows, name.titleKey, true, it == boards.end() ? kNone : it->second, name.valueKey);
  }
  // Boards named above are skipped here, so none is listed twice.
  for (const auto& [board, scores] : boards)
    if (!named(board)) AddBoard(rows, board, false, scores, "");
  return rows;
}

std::vector<GameServicesWnd::Row> GameServicesWnd::AchievementRows(
    const std::map<std::string, LocalGameServices::Achievement>& achievements, const AchievementNamer& namer) {
  std::vector<Row> rows;
  for (const auto& [id, a] : achievements) {
    // Clamping makes progress below 0 read as 0% and progress above 100 count as unlocked.
    const double pct = std::clamp(a.progress, 0.0, 100.0);
    Row row{Row::Kind::Score, id, false, 0, "", ""};
    // The namer is optional, and calling an empty std::function throws, so it is tested first.
    // Without a name the row keeps the raw id as literal text.
    if (const std::optional<std::string> name = namer ? namer(id) : std::nullopt) {
      row.title = *name;
      row.titleIsKey = true;
    }
    if (pct >= 100.0) {
      row.valueKey = kUnlocked;
    } else {
      // Rounded down so that 100% does not appear before the achievement is unlocked: 99.9 shows
      // 99%. With steps = 3 and progress 45 the text is "45% (3)".
      row.value = std::to_string(static_cast<int>(std::floor(pct))) + "%";
      if (a.steps > 0) row.value += " (" + std::to_string(a.steps) + ")";
    }
    rows.push_back(std::move(row));
  }
  if (rows.empty()) rows.push_back({Row::Kind::Nothing, kNoScores, true, 0, "", ""});
  return rows;
}

void GameServicesWnd::ShowLeaderboards(const std::map<std::string, std::vector<LocalGameServices::Score>>& boards) {
  Present(kLeaderboardTitle, LeaderboardRows(boards, AppBoards()));
}

void GameServicesWnd::ShowAchievements(const std::map<std::string, LocalGameServices::Achievement>& achievements) {
  Present(kAchievementsTitle, AchievementRows(achievements, namer_));
}

void GameServicesWnd::Present(std::string titleKey, std::vector<Row> rows) {
  title_ = std::move(titleKey);
  rows_ = std::move(rows);
  // A window that already exists is refilled here, so the new rows appear without relying on Open
  // to run OnOpen again.
  if (IsCreated()) Fill();
  Open();
}

void GameServicesWnd::Open() {
  // The frame, rows and medals come from the game's shared look.
  if (ui::GRoot* root = ui::GRoot::Current()) root->Packages().AddPackage("UI/Game");
  BaseWnd::Open();
}

void GameServicesWnd::OnOpen() {
  BaseWnd::OnOpen();
  Fill();
}

void GameServicesWnd::Fill() {
  ui::GComponent* view = GetView();
  if (!view) return;
  SetTitle(title_);
  auto* list = view->GetChildAs<ui::GList>("list");
  if (!list) return;
  // Rows are recycled, so an item may still carry the texts of an earlier row. That is why the
  // value, rank and medal below are written even when they are empty or zero.
  list->RemoveChildrenToPool();
  for (const Row& row : rows_) {
    auto* item = dynamic_cast<ui::GComponent*>(list->AddItemFromPool(row.kind == Row::Kind::Board ? kBoardItem : kRowItem));
    if (!item) return;
    SetTitleText(item->GetChild("title"), row.title, row.titleIsKey);
    if (ui::GObject* v = item->GetChild("value")) {
      // The value fills the placeholder in the key, so "Lv.{0}" with "12" reads Lv.12. The
      // unlocked text has no placeholder and its value is empty.
      if (!row.valueKey.empty())
        v->SetTextKeyFormat(row.valueKey, {row.value});
      else
        v->SetText(row.value);
    }
    if (ui::GObject* r = item->GetChild("rank")) r->SetText(row.rank > 0 ? std::to_string(row.rank) : "");
    // Page 0 plain row, 1–3 the medal colours, 4 a rank below the podium, 5 the "no scores" line.
    if (ui::Controller* medal = item->GetController("medal")) {
      // Rank 2 selects page 2 and rank 9 selects min(9, 4) = 4. Headings and achievements have
      // rank 0 and get page 0.
      int page = row.kind == Row::Kind::Nothing ? 5 : row.rank <= 0 ? 0 : std::min(row.rank, 4);
      medal->SetSelectedIndex(page);
    }
  }
}

}  // namespace pl
