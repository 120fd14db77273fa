// The starter-pack button "_OnlineBtn" of the main window: shown while the one-time pack has
// not been claimed (the stored "OnlineInAppBtn_Claimed" is 0), titled "折扣", and a click asks
// for the starter-pack window. The main window ticks it, so the button disappears as soon as
// the pack is granted. The button is a child of the window's view: when the view goes, the
// object goes quiet.
#pragma once
#include <memory>

namespace ui {
class Controller;
class GButton;
}  // namespace ui

namespace pl {

class OnlineInAppBtn {
public:
  explicit OnlineInAppBtn(ui::GButton& button);

  static bool IsClaimed();
  void SetVisible();
  void SetDiscountText();
  void Tick(float elapsedMs);

  ui::GButton* Button() const;
  ui::Controller* Model() const { return Alive() ? model_ : nullptr; }

private:
  bool Alive() const { return !life_.expired(); }

  ui::GButton* button_ = nullptr;
  ui::Controller* model_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace pl
