// The goal of a challenge board ("ChallengeTargetWnd" of package "Game"), shown as the board
// starts: clear every tile within the level's time. "_StartBtn" closes it.
#pragma once
#include <memory>
#include <string>

#include "framework/ui/BaseWnd.h"

namespace pl {

class ChallengeTargetWnd : public BaseWnd {
public:
  ChallengeTargetWnd();
  ~ChallengeTargetWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "ChallengeTargetWnd"; }

  void Setup(int levelTimeMs) { levelTimeMs_ = levelTimeMs; }

protected:
  void OnOpen() override;

private:
  int levelTimeMs_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
