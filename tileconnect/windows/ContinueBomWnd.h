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
  std::uint8_t GetAdsPos() const override { return 6; }

  void Setup(std::function<void(bool gaveUp)> onClose) { SetOnClose(std::move(onClose)); }

protected:
  void OnSuccessShown() override { Close(); }
};

}  // namespace pl
