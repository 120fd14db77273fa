// The time-up continue offer ("ContinueWnd"): opened by the play controller when the clock ran
// out. Its count waits while the shop is open. A continue flies five time stars to the board's
// countdown bar "djsBar"; the k-th landing shows k fifths of the extra time (half the level
// time) on it; after the fifth the window closes and the game goes on.
//
//   wnd.Setup(tiles, base, levelMs, board.DjsBar(), [&ctrl](bool gaveUp) { ctrl.OnTimeContinue(gaveUp); });
//   wnd.Open();
#pragma once
#include <functional>
#include <memory>

#include "tileconnect/windows/ContinueWndBase.h"

namespace pl {

class ContinueWnd : public ContinueWndBase {
public:
  static constexpr int StarCount = 5;
  static constexpr float StarGapSeconds = 0.25f;
  static constexpr const char* StarSound = "KUV_闹钟飞上去";

  ContinueWnd();
  ~ContinueWnd() override;

  std::string ComponentName() const override { return "ContinueWnd"; }
  // While offering, the box ad at the bottom (8): at the top it would cover the board's clock;
  // the bottom strip (4) once continued.
  std::uint8_t GetAdsPos() const override { return GaveUp() ? 8 : 4; }

  void Setup(int tilesLeft, int meterBase, int levelTimeMs, ui::GObject* djsBar,
             std::function<void(bool gaveUp)> onClose);

  int TilesLeft() const { return tilesLeft_; }
  int MeterBase() const { return meterBase_; }
  int ExtraTimeMs() const { return extraMs_; }
  int StarsArrived() const { return arrived_; }

protected:
  bool HoldsCountdown() const override;
  void OnSuccessShown() override;

private:
  void OnStarArrived();

  int tilesLeft_ = 0;
  int meterBase_ = 0;
  int extraMs_ = 0;
  int arrived_ = 0;
  ui::GObject* djsBar_ = nullptr;
  std::weak_ptr<void> djsBarLife_;
};

}  // namespace pl
