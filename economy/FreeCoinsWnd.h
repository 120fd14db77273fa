// The free-coins offer (package "Game", component "FreeCoinsWnd"): watch a rewarded video,
// the coins fly to the counter, the balance grows by FreeCoinsAmount and the window closes.
// A video that was not watched to the end grants nothing and leaves the window open.
#pragma once
#include <memory>

#include "framework/ui/BaseWnd.h"

namespace pl {

class FreeCoinsWnd : public BaseWnd {
public:
  static constexpr const char* SparkleEffect = "通用-金币上闪烁星星";

  FreeCoinsWnd();
  ~FreeCoinsWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "FreeCoinsWnd"; }

  void OnLookAds();
  // A video succeeded and the coins are on their way (the button waits for them).
  bool IsGranting() const { return granting_; }

protected:
  bool UseBatching() const override { return false; }
  void OnOpen() override;

private:
  bool granting_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
