// The game-services platform as the app calls it: sign-in (interactive and silent),
// leaderboard scores and pages, achievements and the platform's own screens. The base
// versions do nothing (a query answers true or empty); the running implementation is the
// component GameServicesModule creates, reachable through Current().
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "services/gameservices/LeaderboardTypes.h"

namespace pl {

class UserSDK : public engine::Component {
public:
  using Action = std::function<void(bool)>;

  // The started implementation, or nullptr.
  static UserSDK* Current();

  ~UserSDK() override;
  void Start() override;

  virtual void Login_Zhudong(Action) {}
  virtual void Login_JinMo(Action) {}
  virtual void SignOut() {}
  virtual bool Status() { return true; }
  virtual void PopupGravity() {}
  virtual void SetAchievement(const std::string& /*title*/, double /*progress*/) {}
  virtual void SetAchievementStep(const std::string& /*title*/, int /*step*/) {}
  virtual void ReportScore(std::int64_t /*num*/, const std::string& /*title*/) {}
  virtual void LoadScores(const std::string& /*id*/, LeaderboardStart /*_Type*/, LeaderboardTimeSpan /*_TimeType*/,
                          ScoresCallback /*callback*/) {}
  virtual void LoadUsers(const std::vector<std::string>& /*userids*/, UsersCallback /*_UserInfos*/) {}
  virtual void LoadMore(const std::string& /*token*/, int /*rowCount*/, ScoresCallback /*callback*/) {}
  virtual void ShowingAchievements() {}
  virtual void ShowingLeaderboard() {}
  virtual std::string GetName() { return {}; }
  virtual std::string GetID() { return {}; }
};

}  // namespace pl
