// What the two continue offers share (time up, bomb; package "Game"): ten seconds counted down
// on "bar" with a tick sound per second, then a rewarded interstitial decides; a continue for
// ContinuePrice coins ("_CoinContinueBtn"), for a video ("_LookAdsBtn") or, once ever per
// offer kind, for free ("_FreeBtn", while the offer's stored key is 0). A continue reports the
// task, uses up the free one, blocks touches and plays "showSuccess"; the subclass finishes it.
// Closing in any other way gives up; the close callback gets the gave-up flag.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ui/BaseWnd.h"

namespace ui {
class GProgressBar;
}

namespace pl {

class ContinueWndBase : public BaseWnd {
public:
  static constexpr int ContinuePrice = 120;
  static constexpr int CountdownMs = 10000;
  static constexpr const char* TickSound = "通用-倒计时";
  static constexpr const char* SuccessSound = "KUV_闹钟出现";

  ~ContinueWndBase() override;

  std::string PackageName() const override { return "Game"; }
  bool OnUpdate(float elapsedMs) override;

  // The three ways to continue (the buttons' clicks).
  void OnCoinContinue();
  void OnLookAds();
  void OnFree();
  // The continue itself; only the first call of an open does anything.
  void ShowSuccess();

  bool GaveUp() const { return gaveUp_; }
  bool IsCounting() const { return counting_; }
  float LeftMs() const { return leftMs_; }
  // The offer's stored key was 0 when it opened: the free button is shown.
  bool FirstFree() const { return firstFree_; }
  const std::string& StoredKey() const { return key_; }

protected:
  void OnOpen() override;
  void OnClose() override;
  ContinueWndBase(std::string_view storedKey, std::string_view descKey);
  // Keeps the callback for the next close (Setup of the subclasses).
  void SetOnClose(std::function<void(bool gaveUp)> onClose) { onClose_ = std::move(onClose); }
  // True while the count should wait (the time-up offer waits for the shop).
  virtual bool HoldsCountdown() const { return false; }
  // "showSuccess" has ended (at once without it): the subclass closes, now or later.
  virtual void OnSuccessShown() = 0;
  // Lives as long as this object; callbacks from ads and tweens hold it weakly.
  std::weak_ptr<int> Life() const { return life_; }

private:
  void BindButton(const char* name, std::string_view textKey, void (ContinueWndBase::*action)());
  void OnTimeUp();

  std::string key_;
  std::string descKey_;
  bool gaveUp_ = true;
  bool counting_ = false;
  float leftMs_ = CountdownMs;
  int shownSecond_ = CountdownMs / 1000;
  bool firstFree_ = false;
  // Counts opens, so an ad answer meant for an earlier open is dropped.
  int openId_ = 0;
  ui::GProgressBar* bar_ = nullptr;
  std::function<void(bool)> onClose_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
