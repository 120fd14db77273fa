// The local platform's leaderboard and achievement screens: one simple window listing rows
// (a board's scores best first, or each achievement with its progress), with a close button.
// Showing it again replaces the rows.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/BaseWnd.h"
#include "services/gameservices/IGameServicesScreens.h"

namespace pl {

class GameServicesWnd : public BaseWnd, public IGameServicesScreens {
public:
  struct Row {
    std::string title;
    std::string value;
  };

  std::string PackageName() const override { return "UtilsPkg"; }
  std::string ComponentName() const override { return "GameServices"; }
  bool BlankCloses() const override { return false; }
  std::uint8_t GetAdsPos() const override { return 0; }

  void ShowLeaderboards(const std::map<std::string, std::vector<LocalGameServices::Score>>& boards) override;
  void ShowAchievements(const std::map<std::string, LocalGameServices::Achievement>& achievements) override;
  void OnOpen() override;

  const std::string& Title() const { return title_; }
  const std::vector<Row>& Rows() const { return rows_; }

  static std::vector<Row> LeaderboardRows(const std::map<std::string, std::vector<LocalGameServices::Score>>& boards);
  static std::vector<Row> AchievementRows(const std::map<std::string, LocalGameServices::Achievement>& achievements);

private:
  void Present(std::string title, std::vector<Row> rows);
  void Fill();

  std::string title_;
  std::vector<Row> rows_;
  std::shared_ptr<int> screensAlive_ = std::make_shared<int>(0);
};

}  // namespace pl
