// The notice that no block can move ("NoMoveWnd", bottom banner): plays "通用-失败" and its
// "show" transition, closes itself when the transition ends and then runs its action.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/BaseWnd.h"

namespace pl {

class NoMoveWnd : public BaseWnd {
public:
  static constexpr const char* Sound = "通用-失败";

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "NoMoveWnd"; }

  // The title key, the action run once after closing, the alpha of "panel".
  void Setup(std::string title, std::function<void()> onClose, float panelAlpha);

protected:
  void OnOpen() override;
  void OnClose() override;

private:
  std::string title_;
  std::function<void()> onClose_;
  float panelAlpha_ = 1;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
