// The prizes of a daily-challenge chest ("ChallengeRewardWnd" of package "Game"; "_Model" shows
// the chest): chest 0 100 coins; chest 1 a bomb and a hint; chest 2 a jigsaw piece, a bomb, a
// shuffle and a hint. Every way out first flies each prize from its picture to the window's
// coin icon with touches blocked; each prize is granted as it lands, and the window closes when
// the last one has. The claim itself is stored by the opener before it opens this.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/BaseWnd.h"

namespace pl {

class ChallengeRewardWnd : public BaseWnd {
public:
  static constexpr int Coins = 100;

  ChallengeRewardWnd();
  ~ChallengeRewardWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "ChallengeRewardWnd"; }

  void Setup(int chest) { chest_ = chest; }
  int Chest() const { return chest_; }
  using BaseWnd::Close;
  void Close(std::function<void()> onClosed) override;

  // The prizes are on their way; the window closes when they have landed.
  bool IsFlying() const { return flying_; }

protected:
  void OnOpen() override;

private:
  // One icon of package item `item` from `cell`'s picture; `grant` runs when it lands.
  void Fly(const char* cell, const char* item, int num, std::function<void()> grant);

  int chest_ = 0;
  bool flying_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
