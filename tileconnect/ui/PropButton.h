// One button of the board's prop bar: shows the prop's state in its "have" controller (in
// stock with the count in "_IconLabel", free on the unlock level with the "_TipsPanel" bubble,
// locked, or out of stock with the unit price as title), pulses "show" while free, flashes its
// optional transition, and hands a tap to its handler unless it is locked.
#pragma once
#include <functional>

#include "tileconnect/KuvProps.h"

namespace ui {
class GButton;
}

namespace pl {

class PropButton {
public:
  using Handler = std::function<void(PropButton&)>;

  PropButton(const PropButtonInfo& info, ui::GButton& button, Handler handler);

  void Refresh(int level, int stock);
  // Locked: nothing. Otherwise the bubble goes and the handler runs.
  void Tap();
  // Plays the flash transition unless it is playing (no flash: nothing).
  void Flash();

  PropHave Have() const { return have_; }
  bool IsFree() const { return have_ == PropHave::Free; }
  const PropButtonInfo& Info() const { return info_; }
  ui::GButton& Button() const { return button_; }

private:
  const PropButtonInfo& info_;
  ui::GButton& button_;
  Handler handler_;
  PropHave have_ = PropHave::Locked;
};

}  // namespace pl
