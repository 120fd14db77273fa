// The level lost after a give-up (package "Game", component "GameOverFailWnd"): plays the
// fail sound, reports the level failed, and "_NextBtn" closes; closing starts the same level
// again (OpenKUV 0).
#pragma once
#include <memory>

#include "framework/ui/BaseWnd.h"

namespace pl {

class GameOverFailWnd : public BaseWnd {
public:
  GameOverFailWnd();
  ~GameOverFailWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "GameOverFailWnd"; }

protected:
  bool BlankCloses() const override { return false; }
  void OnOpen() override;
  void OnClose() override;

private:
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
