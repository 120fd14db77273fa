// The UserSDK of this app over the local game-services platform: activates it at start and
// signs in silently 2 s later; a sign-in while one is running is dropped without calling its
// action; reports and achievement calls need a signed-in player and are dropped silently
// otherwise. Platform answers are delivered in Update.
#pragma once
#include <memory>

#include "services/gameservices/LocalGameServices.h"
#include "services/gameservices/UserSDK.h"

namespace pl {

class LocalUserSDK : public UserSDK {
public:
  static constexpr float SilentSignInAfter = 2.0f;
  static constexpr int PageRows = 30;

  void Start() override;
  void Update() override;

  void Login_Zhudong(Action action) override { Login(true, std::move(action)); }
  void Login_JinMo(Action action) override { Login(false, std::move(action)); }
  void SignOut() override;
  bool Status() override { return platform_ && platform_->IsAuthenticated(); }
  void PopupGravity() override;
  void SetAchievement(const std::string& title, double progress) override;
  void SetAchievementStep(const std::string& title, int step) override;
  void ReportScore(std::int64_t num, const std::string& title) override;
  void LoadScores(const std::string& id, LeaderboardStart _Type, LeaderboardTimeSpan _TimeType,
                  ScoresCallback callback) override;
  void LoadUsers(const std::vector<std::string>& userids, UsersCallback _UserInfos) override;
  void LoadMore(const std::string& token, int rowCount, ScoresCallback callback) override;
  void ShowingAchievements() override;
  void ShowingLeaderboard() override;
  std::string GetName() override;
  std::string GetID() override;

  LocalGameServices& Platform() { return *platform_; }
  bool SignInRunning() const { return signingIn_; }

private:
  void Login(bool interactive, Action action);

  std::unique_ptr<LocalGameServices> platform_;
  bool signingIn_ = false;
  float silentLeft_ = SilentSignInAfter;
  bool silentDone_ = false;
};

}  // namespace pl
