// The new-best celebration ("NewScore", bottom banner): "1010-新奖杯", after 0.5 s the two
// confetti cannons and the block sparkles in "imgEffect1" / "imgEffect2"; it closes itself
// after 2.6 s and then runs the action given to Show once.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/BaseWnd.h"

namespace pl {

class NewScoreWnd : public BaseWnd {
public:
  static constexpr const char* Sound = "1010-新奖杯";
  static constexpr float EffectDelay = 0.5f;
  static constexpr float ShowSeconds = 2.6f;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "NewScore"; }

  // Opens the window; `act` runs once when it has closed.
  void Show(std::function<void()> act);

protected:
  bool UseBatching() const override { return false; }
  void OnOpen() override;
  void OnClose() override;

private:
  void StartEffects();

  std::function<void()> act_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
