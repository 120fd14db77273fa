// The piggy bank ("PigWnd" of package "Game"): removed tiles fill it up to its capacity; once
// it holds the break threshold, a rewarded video breaks it for a tenth of its coins and the
// coin button for all of them. Either way the coins fly to the coin counter first and the
// piggy breaks when the last one lands. Its backdrop does not close it; the close callback
// runs whenever it has closed.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/BaseWnd.h"

namespace pl {

class PigWnd : public BaseWnd {
public:
  static constexpr float BarSeconds = 1.0f;
  static constexpr int FlashAngle = 135;
  static constexpr float FlashWidth = 0.05f;
  static constexpr float FlashLoopTime = 3.3f;
  static constexpr int FlashInterval = 3;

  PigWnd();
  ~PigWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "PigWnd"; }

  void Setup(std::function<void()> onClose);
  bool OnUpdate(float elapsedMs) override;
  void RefreshLanguage() override;

  // The piggy holds enough to be broken.
  static bool IsAvailable();
  // The tenth a video pays, truncated.
  static int VideoAmount();
  void OnLookAds();
  void OnUseCoin();
  // Coins are flying and the piggy breaks when they land; presses wait for it.
  bool IsBreaking() const { return breaking_; }
  bool IsFlashing() const { return flashing_; }

protected:
  bool BlankCloses() const override { return false; }
  void OnOpen() override;
  void OnClose() override;

private:
  void RefreshBar();
  void RefreshTexts();
  void RefreshAvailability();
  void FlyAndBreak(bool tenth);

  std::function<void()> onClose_;
  bool breaking_ = false;
  bool flashing_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
