// The notice that a complete jigsaw picture unlocked its board background (package "Game",
// component "AutoUnlockBgWnd"): the preview "zjm_zt_theme_bj_" + ID, "_OkBtn" closes,
// "_ThemeBtn" goes to the theme window's background page.
#pragma once
#include <memory>

#include "framework/ui/BaseWnd.h"

namespace pl {

class AutoUnlockBgWnd : public BaseWnd {
public:
  AutoUnlockBgWnd();
  ~AutoUnlockBgWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "AutoUnlockBgWnd"; }
  // The background ID to show; then Open().
  void Setup(int id) { id_ = id; }
  int BackgroundId() const { return id_; }

protected:
  void OnOpen() override;
  void OnShow() override;

private:
  int id_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
