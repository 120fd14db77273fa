// The theme window (package "Game", component "ThemeWnd"): tab 0 lists the picture sets the
// boards draw from (toggle in or out of rotation, at least three stay in; a locked set can be
// unlocked early for coins), tab 1 the backgrounds (free, after a video, for coins, after
// their jigsaw picture; owned; in use). Choosing a background reloads it in every window.
#pragma once
#include <functional>
#include <memory>

#include "framework/ui/BaseWnd.h"

namespace ui {
class GList;
}

namespace pl {

class HandleUnlockWnd2;
class IThemeData;

class ThemeWnd : public BaseWnd {
public:
  static constexpr const char* MinimumTip = "至少选择3张图片~";
  static constexpr int MinimumSets = 4;  // taking one out needs at least this many in

  explicit ThemeWnd(IThemeData& data);
  ~ThemeWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "ThemeWnd"; }
  std::uint8_t GetAdsPos() const override;

  // Called by the opener right after Open: the "_Model" page, the tab page and an action
  // that runs once when the window closes.
  void Setup(int model, int tab, std::function<void()> onClose);
  int Tab() const;

  bool IsUsable(int set) const;
  void OnSetClick(int set);
  void OnBgClick(int a);
  HandleUnlockWnd2* Unlock() const { return unlock_.get(); }

protected:
  void OnOpen() override;
  void OnClose() override;

private:
  void RenderSet(int i, ui::GObject& item);
  void RenderBg(int a, ui::GObject& item);
  void ShowTip();
  void RefreshSets();
  void RefreshBgs();
  void Select(int a);

  IThemeData& data_;
  std::function<void()> onClose_;
  std::unique_ptr<HandleUnlockWnd2> unlock_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
