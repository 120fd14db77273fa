// The local platform's leaderboard and achievement screens: one window in the game's large
// frame listing rows (each board under its game's name with its scores best first, or each
// achievement with its progress). Showing it again replaces the rows.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/BaseWnd.h"
#include "services/gameservices/IGameServicesScreens.h"

namespace pl {

class GameServicesWnd : public BaseWnd, public IGameServicesScreens {
public:
  struct Row {
    enum class Kind { Board, Score, Nothing };
    Kind kind = Kind::Score;
    // Board: its name (a text key, or the raw id of a board the app does not know);
    // Score: the player or the achievement.
    std::string title;
    bool titleIsKey = false;
    int rank = 0;  // 1 … for a board's scores, 0 for achievements
    std::string value;
    std::string valueKey;  // a format key the value fills ("Lv.{0}"), or empty
  };
  // How the app names one of its boards and shows its values.
  struct BoardName {
    std::string id;
    std::string titleKey;
    std::string valueKey;
  };
  // The achievement's name (a text key) for a platform id, or nothing to show the id.
  using AchievementNamer = std::function<std::optional<std::string>(const std::string& id)>;

  std::string PackageName() const override { return "UtilsPkg"; }
  std::string ComponentName() const override { return "GameServices"; }
  std::uint8_t GetAdsPos() const override { return 0; }

  void ShowLeaderboards(const std::map<std::string, std::vector<LocalGameServices::Score>>& boards) override;
  void ShowAchievements(const std::map<std::string, LocalGameServices::Achievement>& achievements) override;
  void Open() override;
  void SetAchievementNamer(AchievementNamer namer) { namer_ = std::move(namer); }

  // The key of the window title ("排行榜" or "成就").
  const std::string& Title() const { return title_; }
  const std::vector<Row>& Rows() const { return rows_; }

  // The tile-connect level board and the block-puzzle score board, by their settings ids.
  static std::vector<BoardName> AppBoards();
  // The app's boards first, in `names` order and shown even without scores, then any other
  // board the platform holds under its id.
  static std::vector<Row> LeaderboardRows(const std::map<std::string, std::vector<LocalGameServices::Score>>& boards,
                                          const std::vector<BoardName>& names);
  static std::vector<Row> AchievementRows(const std::map<std::string, LocalGameServices::Achievement>& achievements,
                                          const AchievementNamer& namer = {});

protected:
  bool BlankCloses() const override { return false; }
  void OnOpen() override;

private:
  void Present(std::string titleKey, std::vector<Row> rows);
  void Fill();

  std::string title_;
  std::vector<Row> rows_;
  AchievementNamer namer_;
};

}  // namespace pl
