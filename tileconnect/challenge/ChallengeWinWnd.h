// A daily-challenge stage won ("ChallengeWinWnd" of package "Game"): the stage and its coins,
// a claim and a doubled claim after a rewarded video (at least 100 coins). Every way out first
// flies the coins to the window's coin icon with touches blocked; the balance grows when the
// last one lands, the window then closes and the close callback runs.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/BaseWnd.h"

namespace pl {

class ChallengeWinWnd : public BaseWnd {
public:
  static constexpr std::array<int, 5> StageCoins = {40, 55, 70, 70, 70};
  static constexpr int DoubledAtLeast = 100;

  ChallengeWinWnd();
  ~ChallengeWinWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "ChallengeWinWnd"; }

  // `stage` 0..4; `onClosed` runs once the window has closed.
  void Setup(int stage, std::function<void()> onClosed);
  using BaseWnd::Close;
  void Close(std::function<void()> onClosed) override;

  int Coins() const { return coins_; }
  // What a claim pays now: the stage's coins, or max(100, 2 x coins) once doubled.
  int Payout() const;
  bool IsDoubled() const { return doubled_; }
  bool IsFlying() const { return flying_; }

protected:
  void OnOpen() override;
  void OnClose() override;

private:
  void OnClaimDouble();

  int stage_ = 0;
  int coins_ = StageCoins[0];
  bool doubled_ = false;
  bool videoAsked_ = false;
  bool flying_ = false;
  std::function<void()> onClosed_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
