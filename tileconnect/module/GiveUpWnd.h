// "GiveUpWnd" of package "Game", opened from the tile-connect pause window's home button: asks
// whether to leave the level, showing how far the current jigsaw picture has come ("_Bar").
// "OKBtn" gives up, "NOBtn" (or any other way out) keeps playing: closing posts CloseKUV
// after a give-up, else Play.
#pragma once
#include "framework/ui/BaseWnd.h"

namespace pl {

class GiveUpWnd : public BaseWnd {
public:
  static constexpr float BarTweenSeconds = 0.8f;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "GiveUpWnd"; }

  bool GaveUp() const { return gaveUp_; }

protected:
  void OnOpen() override;
  void OnClose() override;

private:
  bool gaveUp_ = false;
};

}  // namespace pl
