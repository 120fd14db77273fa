// The daily challenge ("DailyChallengeWnd" of package "Game", no banner): five stages shown
// done or not, three chests (locked, claimable, claimed: shown selected), the start button for
// the first stage not yet won with the time left until the reset at local midnight, and the
// bottom bar with its challenge entry selected. The stored data is read and the reset checked
// on every show, and again whenever the countdown runs out or the device clock passes the reset.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/time/CountdownText.h"
#include "framework/ui/BaseWnd.h"

namespace pl {

class BottomBar;
class ChallengeRewardWnd;

class DailyChallengeWnd : public BaseWnd {
public:
  DailyChallengeWnd();
  ~DailyChallengeWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "DailyChallengeWnd"; }
  std::uint8_t GetAdsPos() const override { return 0; }

  bool OnUpdate(float elapsedMs) override;

  // Shows the stored state: stage and chest buttons, the start button.
  void Refresh();
  // Time left until the reset, as the countdown holds it.
  std::int64_t TimeLeftMs() const { return leftMs_; }
  BottomBar* Bottom() const { return bottom_.get(); }
  ChallengeRewardWnd* RewardWnd() const { return reward_.get(); }

protected:
  void OnOpen() override;
  void OnShow() override;
  void OnClose() override;

private:
  void BindButtons();
  void OnChest(int chest);
  void StartCountdown();
  void SetTimeText(const std::string& text);

  std::unique_ptr<BottomBar> bottom_;
  std::unique_ptr<ChallengeRewardWnd> reward_;
  CountdownText countdown_;
  std::int64_t leftMs_ = 0;
  float clockCheckMs_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
