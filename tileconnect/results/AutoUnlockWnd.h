// Announces a picture set unlocked by the level just won (package "Game", component
// "AutoUnlockWnd"): the set's icon, "_OkBtn" closes, "_ThemeBtn" opens the theme window.
// Closing runs the close callback (the win window goes with it).
#pragma once
#include <functional>
#include <memory>

#include "framework/ui/BaseWnd.h"

namespace pl {

class AutoUnlockWnd : public BaseWnd {
public:
  AutoUnlockWnd();
  ~AutoUnlockWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "AutoUnlockWnd"; }

  // setIndex: the picture set (0-based; its Images row is setIndex + 1).
  void Setup(int setIndex, std::function<void()> onClose);

  int SetIndex() const { return setIndex_; }
  // "ui://Game/zt_" + the set's resource name, or empty when the table has no such row.
  static std::string IconUrl(int setIndex);

protected:
  void OnOpen() override;
  void OnClose() override;

private:
  int setIndex_ = 0;
  std::function<void()> onClose_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
