// The bomb continue offer ("ContinueWnd-Bom"): opened by the play controller when a bomb went
// off. A continue closes it once "showSuccess" has played; the controller then takes the fuse
// off the board.
//
//   wnd.Setup([&ctrl](bool gaveUp) { ctrl.OnBombContinue(gaveUp); });
//   wnd.Open();
#pragma once
#include <functional>

#include "tileconnect/windows/ContinueWndBase.h"

namespace pl {

class ContinueBomWnd : public ContinueWndBase {
public:
  ContinueBomWnd();
  ~ContinueBomWnd() override;

  std::string ComponentName() const override { return "ContinueWnd-Bom"; }
  // The box ad at the bottom (8): at the top it would cover the board's clock.
  std::uint8_t GetAdsPos() const override { return 8; }

  void Setup(std::function<void(bool gaveUp)> onClose) { SetOnClose(std::move(onClose)); }

protected:
  void OnSuccessShown() override { Close(); }
};

}  // namespace pl
