#include "services/ui/GameServicesWnd.h"

#include <algorithm>
#include <cmath>

#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GList.h"

namespace pl {

std::vector<GameServicesWnd::Row> GameServicesWnd::LeaderboardRows(
    const std::map<std::string, std::vector<LocalGameServices::Score>>& boards) {
  std::vector<Row> rows;
  for (const auto& [board, scores] : boards) {
    rows.push_back({board, ""});
    std::vector<LocalGameServices::Score> ranked = scores;
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
    for (std::size_t i = 0; i < ranked.size(); ++i) {
      const std::string& who = ranked[i].name.empty() ? ranked[i].userId : ranked[i].name;
      rows.push_back({std::to_string(i + 1) + ". " + who, std::to_string(ranked[i].value)});
    }
  }
  return rows;
}

std::vector<GameServicesWnd::Row> GameServicesWnd::AchievementRows(
    const std::map<std::string, LocalGameServices::Achievement>& achievements) {
  std::vector<Row> rows;
  for (const auto& [id, a] : achievements) {
    const double pct = std::clamp(a.progress, 0.0, 100.0);
    std::string value = pct >= 100.0 ? "Unlocked" : std::to_string(static_cast<int>(std::floor(pct))) + "%";
    if (a.steps > 0) value += " (" + std::to_string(a.steps) + ")";
    rows.push_back({id, value});
  }
  return rows;
}

void GameServicesWnd::ShowLeaderboards(const std::map<std::string, std::vector<LocalGameServices::Score>>& boards) {
  Present("Leaderboards", LeaderboardRows(boards));
}

void GameServicesWnd::ShowAchievements(const std::map<std::string, LocalGameServices::Achievement>& achievements) {
  Present("Achievements", AchievementRows(achievements));
}

void GameServicesWnd::Present(std::string title, std::vector<Row> rows) {
  title_ = std::move(title);
  rows_ = std::move(rows);
  if (IsCreated()) Fill();
  Open();
}

void GameServicesWnd::OnOpen() {
  std::weak_ptr<void> alive = screensAlive_;
  if (auto* btn = GetView()->GetChildAs<ui::GButton>("closeBtn"))
    btn->OnClick([this, alive](ui::EventContext&) {
      if (!alive.expired()) Close();
    });
  Fill();
}

void GameServicesWnd::Fill() {
  ui::GComponent* view = GetView();
  if (!view) return;
  if (ui::GObject* t = view->GetChild("title")) t->SetText(title_);
  if (ui::GObject* e = view->GetChild("empty")) e->SetVisible(rows_.empty());
  auto* list = view->GetChildAs<ui::GList>("list");
  if (!list) return;
  list->RemoveChildrenToPool();
  for (const Row& row : rows_) {
    auto* item = dynamic_cast<ui::GComponent*>(list->AddItemFromPool());
    if (!item) return;
    if (ui::GObject* t = item->GetChild("title")) t->SetText(row.title);
    if (ui::GObject* v = item->GetChild("value")) v->SetText(row.value);
  }
}

}  // namespace pl
