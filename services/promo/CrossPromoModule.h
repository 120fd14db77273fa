// Cross-promotion of the maker's other apps. Once per run, when the auto-open gate is open and
// the disk has room, it reads "cfg/GetGameCount.json" and, for a non-zero count,
// "cfg/more_game.json" from the setting "promoHost" (empty: no network at all), merges the
// list into the one stored under "MoreGameKey" and saves each app's small icon as PNG in the
// data folder, one app per tick while no game is played. ReadyGames are the apps whose icon
// is saved, this app excluded; the more-games window lists them. An app the player tapped and
// that is later found installed counts one `Download` task step and one new install, reported
// to the setting "matrixEndpoint"; a report not answered "Ok" keeps its count for the next.
// A failed or malformed answer leaves the stored list as it was.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/GameModule.h"
#include "framework/core/ITickable.h"
#include "services/promo/MoreGameList.h"

namespace pl {

class MoreGameWnd2;

class CrossPromoModule : public GameModule, public ITickable {
public:
  // True when the auto-open part lets the first downloads start.
  using GateFn = std::function<bool()>;

  static constexpr const char* Key = "MoreGameKey";
  static constexpr const char* NewUserKey = "_Matrix_daily_new_user";
  static constexpr const char* MatrixPath = "/index.php/api/matrix_game/index";
  static constexpr std::int64_t MinFreeDisk = 50;  // in the bridge's unit

  static inline std::vector<MoreGame*> ReadyGames;
  static inline bool CanOpen = false;

  explicit CrossPromoModule(GateFn gate = {});
  ~CrossPromoModule() override;

  void InitMgr() override;
  bool OnUpdate(float elapsedMs) override;

  void SaveMoreGame();
  void RebuildReady();
  void DowloadImg(std::size_t index, int image);
  void OnUpdateMatrixGame(int n);
  // "file path of an icon": the data folder + "/" + file name.
  static std::string IconPath(const std::string& fileName);

  MoreGameList& Games() { return games_; }
  MoreGameWnd2* Window() const { return wnd_.get(); }
  bool Started() const { return started_; }
  bool ReportInFlight() const { return reportInFlight_; }

  std::string PromoHost;
  std::string MatrixEndpoint;

private:
  void InstallCheck();
  void OnCount(const std::string& text);
  void OnList(const std::string& text);
  bool IsInstalled(const std::string& pkgName) const;
  std::string PromoAddress(std::string_view file) const;

  GateFn gate_;
  MoreGameList games_;
  std::int64_t freeDisk_ = 0;
  std::string appKey_;
  std::string ownPackage_;
  bool installChecked_ = false;
  bool started_ = false;
  bool downloadPending_ = false;
  std::size_t nextIndex_ = 0;
  bool reportInFlight_ = false;
  std::unique_ptr<MoreGameWnd2> wnd_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pl
