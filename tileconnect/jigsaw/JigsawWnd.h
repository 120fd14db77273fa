// The jigsaw collection (package "Game", component "PtGameWnd"): one picture per unit in the
// virtual row "_List", filled with the pieces collected so far; pictures beyond the current
// one are locked. The header shows the picture in view: its gift bar (25 = the gift can be
// opened, once) and "_StageLab". Opened after a won level (Setup(1)) the newest piece fades
// in and out; a picture it completes unlocks its background, announced when the fade ends.
// Closing goes on to the next level ("_ContinueBtn") or back to the main window.
//
//   wnd.Setup(1);
//   wnd.Open();
#pragma once
#include <memory>

#include "framework/ui/BaseWnd.h"

namespace ui {
class GButton;
class GImage;
class GList;
class GProgressBar;
}  // namespace ui

namespace pl {

class AutoUnlockBgWnd;
class PtRewardWnd;
struct PtUnit;

class JigsawWnd : public BaseWnd {
public:
  static constexpr int ThemeDotLevel = 20;
  static constexpr float RevealDelay = 0.5f;
  static constexpr float RevealSeconds = 0.5f;
  static constexpr int RevealRepeats = 4;  // plays after the first, every other one backwards
  static constexpr const char* NotFullText = "集满碎片才可以打开宝箱";

  JigsawWnd();
  ~JigsawWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "PtGameWnd"; }
  // v = 1 after a won level (the newest piece is revealed when one was granted), 0 otherwise.
  void Setup(int v);

  void OnContinue();
  void OnBack();
  void OnTheme();
  void OnGift();

  bool RevealPending() const { return reveal_; }
  bool IsRevealing() const;
  int CurrentUnit() const { return current_; }
  int HeaderUnit() const { return header_; }
  ui::GList* List() const { return list_; }
  PtRewardWnd& RewardWnd() const { return *reward_; }
  AutoUnlockBgWnd& UnlockWnd() const { return *unlock_; }

protected:
  void OnOpen() override;
  void OnShow() override;
  void OnClose() override;

private:
  void RenderItem(int index, ui::GObject& item);
  void RefreshHeader();
  void RefreshThemeDot();
  void PlayReveal(ui::GImage& piece, const PtUnit& unit);
  void OnScrollEnd();

  ui::GButton* giftBtn_ = nullptr;
  ui::GProgressBar* giftBar_ = nullptr;
  ui::GButton* freeBtn_ = nullptr;
  ui::GButton* themeBtn_ = nullptr;
  ui::GButton* continueBtn_ = nullptr;
  ui::GButton* backBtn_ = nullptr;
  ui::GObject* stageLab_ = nullptr;
  ui::GList* list_ = nullptr;
  std::unique_ptr<PtRewardWnd> reward_;
  std::unique_ptr<AutoUnlockBgWnd> unlock_;
  bool continue_ = false;
  bool reveal_ = false;
  int current_ = 0;
  int header_ = 0;
  int revealKey_ = 0;  // tween key of the reveal
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
