// The review prompt (package "Game", component "GoodWnd"): five stars; four or five send the
// player to the store page and close the window, fewer only light the stars. "_GoodBtn" opens
// the feedback e-mail.
#pragma once
#include "framework/ui/BaseWnd.h"

namespace pl {

class GoodWnd : public BaseWnd {
public:
  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "GoodWnd"; }

  void PressStar(int n);

protected:
  bool BlankCloses() const override { return false; }
  void OnOpen() override;
};

}  // namespace pl
