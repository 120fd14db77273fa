/*
 * Builds one PropButton for each table entry whose child exists in the view, and passes refreshes,
 * flashes and taps on to them. Bind comes first; until then, and after Forget, the list is empty
 * and the calls do nothing.
 */
#include "tileconnect/ui/PropBar.h"

#include "tileconnect/KuvData.h"
#include "ui/Event.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {

void PropBar::Bind(ui::GComponent& view, const std::array<PropButton::Handler, 4>& handlers,
                   std::weak_ptr<void> alive) {
  buttons_.clear();
  for (std::size_t i = 0; i < PropBarButtons.size(); ++i) {
    const PropButtonInfo& info = PropBarButtons[i];
    auto* button = view.GetChildAs<ui::GButton>(info.child);
    // A missing child is skipped, and handlers[i] still matches the table row.
    if (!button) continue;
    auto prop = std::make_unique<PropButton>(info, *button, handlers[i]);
    PropButton* p = prop.get();
    button->OnClick([p, alive](ui::EventContext& ctx) {
      // Checked before p is used, since p points into buttons_.
      if (alive.expired()) return;
      ctx.StopPropagation();
      p->Tap();
    });
    buttons_.push_back(std::move(prop));
  }
}

void PropBar::Refresh(int level) {
  for (const auto& b : buttons_) b->Refresh(level, KuvData::Stock(b->Info().kind));
}

void PropBar::Flash() {
  for (const auto& b : buttons_) b->Flash();
}

PropButton* PropBar::Find(PropKind kind) {
  for (const auto& b : buttons_)
    if (b->Info().kind == kind) return b.get();
  return nullptr;
}

}  // namespace pl
