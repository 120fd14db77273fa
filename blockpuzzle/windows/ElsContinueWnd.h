// The block puzzle's continue offer ("1010ContinueWnd", banners top and bottom): three single
// blocks for free the first time ever ("_FreeBtn", while "ElsContinueWnd.Key" was 0) and for a
// rewarded video after that ("_LookAdsBtn"). Once shown, "_CloseBtn" appears and ten seconds
// run down on "bar" with a tick a second; at zero a rewarded interstitial decides. Closing runs
// the accepted or the declined outcome.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/BaseWnd.h"

namespace ui {
class GProgressBar;
}

namespace pl {

class ElsContinueWnd : public BaseWnd {
public:
  static constexpr int CountdownMs = 10000;
  static constexpr const char* TickSound = "通用-倒计时";

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "1010ContinueWnd"; }
  std::uint8_t GetAdsPos() const override { return 6; }

  void SetOutcomes(std::function<void()> accepted, std::function<void()> declined);

  bool OnUpdate(float elapsedMs) override;

  bool IsCounting() const { return counting_; }
  float LeftMs() const { return leftMs_; }
  bool FirstFree() const { return firstFree_; }
  bool Accepted() const { return accepted_; }

protected:
  void OnOpen() override;
  void OnShown() override;
  void OnClose() override;

private:
  void Accept();
  void OnTimeUp();

  std::function<void()> onAccepted_;
  std::function<void()> onDeclined_;
  ui::GProgressBar* bar_ = nullptr;
  bool counting_ = false;
  bool accepted_ = false;
  bool firstFree_ = false;
  float leftMs_ = CountdownMs;
  int shownSecond_ = CountdownMs / 1000;
  // Counts opens, so an ad answer meant for an earlier open is dropped.
  int openId_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
