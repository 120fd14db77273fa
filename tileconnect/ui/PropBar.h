// The board window's four prop buttons ("passBtn", "refashBtn", "bomBtn", "tipbtn", in that
// order): bound to the view's children, refreshed from the stored stocks for a level, and
// flashed by the idle timer. The window gives one handler per prop.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "tileconnect/ui/PropButton.h"

namespace ui {
class GComponent;
}

namespace pl {

class PropBar {
public:
  // `handlers` in the order of the PropBar table; `alive` guards the taps after the view goes.
  void Bind(ui::GComponent& view, const std::array<PropButton::Handler, 4>& handlers, std::weak_ptr<void> alive);
  void Forget() { buttons_.clear(); }
  void Refresh(int level);
  void Flash();
  PropButton* Find(PropKind kind);
  const std::vector<std::unique_ptr<PropButton>>& Buttons() const { return buttons_; }

private:
  std::vector<std::unique_ptr<PropButton>> buttons_;
};

}  // namespace pl
