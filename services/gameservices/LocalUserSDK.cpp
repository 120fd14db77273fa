/*
 * Forwards UserSDK calls to a LocalGameServices that it owns and creates in Start. Both kinds of
 * sign-in end in Login, and their result comes back when Update pumps the platform. Calls that
 * change data or read the player's name and id go through Status, while loads and screens need
 * only the platform.
 */
#include "services/gameservices/LocalUserSDK.h"

#include <filesystem>

#include "engine/App.h"
#include "framework/config/Settings.h"

namespace pl {

void LocalUserSDK::Start() {
  UserSDK::Start();
  auto& app = engine::App::Current();
  const std::string file = Settings::Current().GetString("gameServicesFile", "gameservices.json");
  platform_ = std::make_unique<LocalGameServices>((std::filesystem::path(app.device().DataPath()) / file).string());
  platform_->Activate();
}

void LocalUserSDK::Update() {
  if (!silentDone_) {
    silentLeft_ -= static_cast<float>(engine::App::Current().time().deltaTime());
    if (silentLeft_ <= 0.0f) {
      // Set before the call, so the silent sign-in is tried once and not repeated after a failure.
      silentDone_ = true;
      Login_JinMo(nullptr);
    }
  }
  // Runs after the silent sign-in request, so the answer queued by it is delivered in the same
  // Update.
  if (platform_) platform_->Pump();
}

void LocalUserSDK::Login(bool interactive, Action action) {
  if (!platform_) return;
  if (platform_->IsAuthenticated()) {
    // The action runs inside this call here but from Update after a real sign-in, so callers must
    // cope with both.
    if (action) action(true);
    return;
  }
  if (signingIn_) return;
  signingIn_ = true;
  platform_->Authenticate(interactive, [this, action = std::move(action)](bool ok) {
    // Cleared before the action runs, so an action that retries after a failure is not dropped as
    // a second sign-in.
    signingIn_ = false;
    if (!action) return;
    if (ok) PopupGravity();
    action(ok);
  });
}

void LocalUserSDK::SignOut() {
  // Status also covers a platform that does not exist yet, so the pointer needs no check of its
  // own.
  if (Status()) platform_->SignOut();
}

void LocalUserSDK::PopupGravity() {
  if (platform_) platform_->SetPopupGravityTop();
}

void LocalUserSDK::SetAchievement(const std::string& title, double progress) {
  if (Status()) platform_->SetAchievementProgress(title, progress);
}

void LocalUserSDK::SetAchievementStep(const std::string& title, int step) {
  // step is added to the stored count; it is not a new total.
  if (Status()) platform_->IncrementAchievement(title, step);
}

void LocalUserSDK::ReportScore(std::int64_t num, const std::string& title) {
  if (Status()) platform_->ReportScore(title, num);
}

void LocalUserSDK::LoadScores(const std::string& id, LeaderboardStart _Type, LeaderboardTimeSpan _TimeType,
                              ScoresCallback callback) {
  // Before Start there is no platform, and the callback is dropped without being called.
  if (platform_) platform_->LoadScores(id, _Type, _TimeType, PageRows, std::move(callback));
}

void LocalUserSDK::LoadUsers(const std::vector<std::string>& userids, UsersCallback _UserInfos) {
  if (platform_) platform_->LoadUsers(userids, std::move(_UserInfos));
}

void LocalUserSDK::LoadMore(const std::string& token, int rowCount, ScoresCallback callback) {
  if (platform_) platform_->LoadMore(token, rowCount, std::move(callback));
}

void LocalUserSDK::ShowingAchievements() {
  if (platform_) platform_->ShowAchievementsUI();
}

void LocalUserSDK::ShowingLeaderboard() {
  if (platform_) platform_->ShowLeaderboardUI();
}

std::string LocalUserSDK::GetName() { return Status() ? platform_->UserName() : std::string(); }

std::string LocalUserSDK::GetID() { return Status() ? platform_->UserId() : std::string(); }

}  // namespace pl
