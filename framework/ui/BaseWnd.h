// Base of every window: a thin object around one component of a UI package. The view is made
// on the first Open (and again after each close), bound to the conventional children
// ("_CoinBtn" + "icon", "_BtmPanel" with "title", "_CloseBtn", "_Blank", "bg" + "icon",
// controller "_IsDefultBg"), shown with a random one of "up_in" / "left_in" and hidden with
// its partner "down_out" / "right_out". The shared "_Occlude" part of "UtilsPkg" swallows
// touches while the show transition plays (a window takes taps once it stands still) and
// from Close until the view is disposed. Callers open, close and hide; subclasses
// name their package and component, bind their own children in OnOpen and override the
// protected hooks.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/ITickable.h"
#include "framework/core/Vec2.h"
#include "framework/ui/IWnd.h"

namespace ui {
class Controller;
class EventContext;
class GButton;
class GComponent;
class GLoader;
class GObject;
class GTweener;
class Transition;
}  // namespace ui

namespace pl {

struct WndTransitions {
  std::array<ui::Transition*, 2> show{};  // "up_in", "left_in"
  std::array<ui::Transition*, 2> hide{};  // "down_out", "right_out"
  int index = 0;                          // the pair chosen by the last show
};

class BaseWnd : public IWnd, public IAdsPos, public ITickable {
public:
  BaseWnd();
  ~BaseWnd() override;
  BaseWnd(const BaseWnd&) = delete;
  BaseWnd& operator=(const BaseWnd&) = delete;

  // What callers do with a window.
  virtual void Open();
  virtual void Close();
  virtual void Close(std::function<void()> onClosed);
  void Hide();

  virtual std::string PackageName() const = 0;
  std::string ComponentName() const override = 0;
  bool IsCreated() const;
  bool IsShowing() const override;
  ui::GComponent* GetView() const override { return IsCreated() ? view_ : nullptr; }
  std::uint8_t GetAdsPos() const override { return 4; }
  bool OnUpdate(float elapsedMs) override;
  void RefreshCoin(int balance) override;
  void RefreshBg() override;
  // Re-applies every text key of the view (the bottom bar's included); subclasses with texts
  // built from values add them after calling this.
  void RefreshLanguage() override;
  // False while the occluder swallows touches: during the show transition, while closing and
  // while the window itself blocks them (BlockTouch).
  bool IsCanTouch();

  // Bound children (null when the component has none).
  ui::GButton* CoinButton() const { return coinBtn_; }
  ui::GButton* CloseButton() const { return closeBtn_; }
  ui::GComponent* BottomPanel() const { return btmPanel_; }
  ui::GObject* TitleField() const { return title_; }
  ui::GObject* CoinIcon() const { return coinIcon_; }
  ui::GLoader* BgLoader() const { return bgLoader_; }
  ui::Controller* BgController() const { return bgController_; }
  ui::GObject* Occluder() const;
  Vec2 CoinIconPos{};
  int LastCoin() const { return lastCoin_; }
  bool IsClosePending() const { return pendingClose_ != nullptr; }
  // Between Close and the end of its hide transition.
  bool IsHiding() const { return hiding_; }
  const WndTransitions& Transitions() const { return *transitions_; }

protected:
  // Hooks of the life cycle, in the order they run.
  virtual void SetShowTransitions();
  virtual void SetHideTransitions();
  virtual void OnOpen() { RefreshLanguage(); }
  virtual void OnShow() {}
  virtual void OnShown() {}
  virtual void OnClose();
  virtual void OnBlankClick();
  virtual void OnCloseClick(ui::EventContext& ctx);
  virtual bool BlankCloses() const { return true; }
  virtual int Layer() const;
  // Kept for the window catalogue; our renderer has no batching switch to pass it to.
  virtual bool UseBatching() const { return true; }

  void Show();
  void EnsureOccluder();
  void BlockTouch();
  void UnblockTouch();
  // For a window that takes taps while it is still coming in (set before it opens).
  void SetTapsWhileShowing(bool taps) { tapsWhileShowing_ = taps; }
  void SetTitle(std::string_view key);

private:
  void BindCoinButton();
  void BindBottomPanel();
  void BindCloseAndBlank();
  void ApplyTouchBlock();
  void BindBackground();
  void PlayShowTransition(std::function<void()> done);
  void PlayHideTransition(std::function<void()> done);
  void ForgetView();
  void CancelHide();

  std::unique_ptr<WndTransitions> transitions_ = std::make_unique<WndTransitions>();
  ui::GComponent* view_ = nullptr;
  std::weak_ptr<void> viewLife_;
  ui::GButton* coinBtn_ = nullptr;
  int lastCoin_ = 0;
  ui::GButton* closeBtn_ = nullptr;
  ui::GComponent* btmPanel_ = nullptr;
  ui::GObject* title_ = nullptr;
  ui::GTweener* pendingClose_ = nullptr;
  // A Close under way: every caller's callback runs when it ends; an Open cancels it.
  bool hiding_ = false;
  int hideSeq_ = 0;
  std::vector<std::function<void()>> onClosed_;
  // Touches are swallowed while either holds: the window's own block, or its show transition.
  bool busy_ = false;
  bool entering_ = false;
  bool tapsWhileShowing_ = false;
  int showSeq_ = 0;
  ui::GComponent* occluder_ = nullptr;
  std::weak_ptr<void> occluderLife_;
  ui::GObject* coinIcon_ = nullptr;
  ui::GLoader* bgLoader_ = nullptr;
  ui::Controller* bgController_ = nullptr;
  // Callbacks of transitions and tweens hold this weakly: a window may go before they end.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pl
