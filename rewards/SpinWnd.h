// The lucky spin (package "ZhuanPanWnd", component "SpinWnd", all parts under "_Root"): the
// wheel of eight coin prizes turns as soon as the window opens; a rewarded video stops it,
// it slows down by a fixed step per tick, and the segment under the pointer is paid in
// coins. No number is drawn: the prize follows from the wheel's angle alone. Two spins per
// opening; the doubled claim pays twice the prize after a second video.
#pragma once
#include <array>
#include <memory>

#include "framework/ui/BaseWnd.h"

namespace ui {
class Controller;
}

namespace pl {

class SpinWnd : public BaseWnd {
public:
  static constexpr std::array<int, 8> Values{3, 200, 3, 60, 2, 80, 1, 50};
  static constexpr std::array<const char*, 8> Icons{"ui://Game/zp_daoju_3", "ui://Game/zp_jinbi_4",
                                                    "ui://Game/zp_daoju_1", "ui://Game/zp_jinbi_2",
                                                    "ui://Game/zp_daoju_2", "ui://Game/zp_jinbi_3",
                                                    "ui://Game/zp_daoju_4", "ui://Game/zp_jinbi_1"};
  static constexpr double FreeSpeed = 0.1;   // degrees per millisecond
  static constexpr double SlowDown = 0.001;  // per tick after a stop
  static constexpr int SpinsPerOpening = 2;
  static constexpr int Doubled = 2;
  static constexpr double BlinkMs = 500;

  // The segment under the pointer at an accumulated clockwise angle in degrees.
  static int SegmentAt(double angle);
  // Day of the year of the last stop ("SpinKey"), read at first use of the class.
  static int LastSpinDay();

  std::string PackageName() const override { return "ZhuanPanWnd"; }
  std::string ComponentName() const override { return "SpinWnd"; }
  // Its parts are drawn from the "Game" package, which is added first.
  void Open() override;
  bool OnUpdate(float elapsedMs) override;
  void Close(std::function<void()> onClosed) override;
  using BaseWnd::Close;

  // The stop that a watched video triggers.
  void OnSpinAds();
  void Claim(int multiplier);
  void OnClaimDouble();

  double Angle() const { return angle_; }
  double Speed() const { return speed_; }
  int Spins() const { return spins_; }
  int Result() const { return result_; }
  bool IsStopping() const { return stopping_; }
  bool IsPrizeShown() const { return prizeShown_; }

protected:
  bool BlankCloses() const override { return false; }
  void OnOpen() override;

private:
  void StartSpin();
  void Stop();
  void ShowResult();
  ui::GComponent* Root() const;

  double angle_ = 0;
  double speed_ = FreeSpeed;
  double slowDown_ = 0;
  int spins_ = 0;
  int result_ = 0;
  double blinkMs_ = 0;
  int blinks_ = 0;
  bool stopping_ = false;
  bool prizeShown_ = false;
  bool claiming_ = false;
  bool videoAsked_ = false;
  ui::GComponent* wheel_ = nullptr;
  ui::GButton* spinBtn_ = nullptr;
  ui::GButton* spinAdsBtn_ = nullptr;
  ui::Controller* model_ = nullptr;
  ui::GComponent* claimItem_ = nullptr;
  std::array<ui::Controller*, 8> lights_{};
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
