// The starter pack (package "Game", component "OnlineInAppWnd"): 488 coins, a hint, a bomb
// and a shuffle, once ever, with the 24-hour offer countdown. "_InAppBtn" grants it; the
// pack counts as taken when its coins land, and the main window's button then goes for good.
#pragma once
#include <memory>

#include "framework/time/CountdownText.h"
#include "framework/ui/BaseWnd.h"

namespace pl {

class OnlineInAppWnd : public BaseWnd {
public:
  static constexpr int Coins = 488;
  static constexpr int Hints = 1;
  static constexpr int Bombs = 1;
  static constexpr int Shuffles = 1;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "OnlineInAppWnd"; }
  bool OnUpdate(float elapsedMs) override;

  void OnInApp();
  bool IsGranting() const { return granting_; }

protected:
  void OnOpen() override;

private:
  bool granting_ = false;
  CountdownText countdown_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
