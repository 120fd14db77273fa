/*
 * Turns a level and a stock into one button state and shows it through the controller, labels,
 * bubble and pulse. Refresh stores the state in have_ and Tap acts on it, so until the first
 * Refresh the button counts as locked.
 */
#include "tileconnect/ui/PropButton.h"

#include <string>

#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/Transition.h"

namespace pl {

// Both info and button are kept as references and must outlive this object.
PropButton::PropButton(const PropButtonInfo& info, ui::GButton& button, Handler handler)
    : info_(info), button_(button), handler_(std::move(handler)) {
  // A prop with nothing to say has no bubble, rather than one with only "free" in it.
  if (info_.tip.empty())
    if (ui::GObject* tips = button_.GetChild("_TipsPanel")) button_.RemoveChild(tips);
}

void PropButton::Refresh(int level, int stock) {
  button_.SetEnabled(true);
  have_ = PropHaveState(level, info_.unlockLevel, stock);
  if (ui::Controller* c = button_.GetController("have")) c->SetSelectedIndex(static_cast<int>(have_));
  auto* tips = button_.GetChildAs<ui::GComponent>("_TipsPanel");
  ui::GObject* desc = tips ? tips->GetChild("descLab") : nullptr;
  // A free prop whose bubble was removed in the constructor has no desc, fails this test and falls
  // through to the count.
  if (have_ == PropHave::Free && desc) {
    tips->SetTextKey(info_.tip);
    desc->SetTextKey("免费使用");
  } else if (have_ == PropHave::Empty) {
    button_.SetText(std::to_string(info_.unitPrice));
  } else if (have_ != PropHave::Locked) {
    // In stock, or free without a bubble to say so: the count.
    if (ui::GObject* label = button_.GetChild("_IconLabel")) label->SetText(std::to_string(stock));
  }
  // PlayIfIdle keeps repeated refreshes from restarting the pulse.
  if (ui::Transition* show = button_.GetTransition("show")) {
    if (have_ == PropHave::Free)
      show->PlayIfIdle();
    else
      show->Stop();
  }
}

void PropButton::Tap() {
  if (have_ == PropHave::Locked) return;
  if (ui::GObject* tips = button_.GetChild("_TipsPanel")) tips->SetVisible(false);
  // An empty prop reaches the handler too, so the handler has to look at Have().
  if (handler_) handler_(*this);
}

void PropButton::Flash() {
  if (info_.flash.empty()) return;
  if (ui::Transition* t = button_.GetTransition(std::string(info_.flash))) t->PlayIfIdle();
}

}  // namespace pl
