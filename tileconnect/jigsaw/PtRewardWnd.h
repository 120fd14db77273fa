// The gift of a complete jigsaw picture (package "Game", component "PtRewardWnd"): 150 coins.
// Every way out ("_ClaimBtn", the close button, the backdrop) first flies the coins to the
// window's coin icon with touches blocked; the balance grows when the last coin lands and
// the window then closes. The claim itself is stored by the opener before it opens this.
#pragma once
#include <functional>
#include <memory>

#include "framework/ui/BaseWnd.h"

namespace pl {

class PtRewardWnd : public BaseWnd {
public:
  static constexpr int Coins = 150;

  PtRewardWnd();
  ~PtRewardWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "PtRewardWnd"; }
  using BaseWnd::Close;
  void Close(std::function<void()> onClosed) override;

  // The coins are on their way; the window closes when they land.
  bool IsFlying() const { return flying_; }

protected:
  void OnOpen() override;

private:
  bool flying_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
