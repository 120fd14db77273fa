/*
 * Shows five star buttons and reacts to the one pressed. OnOpen resets the stars and the page, so
 * an earlier choice does not carry over, and PressStar redraws both before deciding whether to
 * post SendGood and close.
 */
#include "shell/GoodWnd.h"

#include <string>

#include "framework/bus/MsgBus.h"
#include "framework/ui/MText.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {

void GoodWnd::OnOpen() {
  BaseWnd::OnOpen();
  ui::GComponent* view = GetView();
  SetTitle("好评!");
  if (ui::GObject* desc = view->GetChild("_DescLab")) MTextFormat(*desc, "如果您喜欢我们的游戏，{0}请给我们好评！", {"\n"});
  for (int n = 1; n <= 5; ++n)
    if (auto* star = view->GetChildAs<ui::GButton>(std::to_string(n))) {
      star->SetSelected(false);
      star->OnClick([this, n](ui::EventContext&) { PressStar(n); });
    }
  if (ui::Controller* tab = view->GetController("_Tab")) tab->SetSelectedIndex(0);
  if (auto* good = view->GetChildAs<ui::GButton>("_GoodBtn")) {
    _MText(*good, "联系我们");
    good->OnClick([](ui::EventContext&) { MsgBus::PostNil(MsgId::SendEmail); });
  }
}

void GoodWnd::PressStar(int n) {
  ui::GComponent* view = GetView();
  if (!view) return;
  if (ui::Controller* tab = view->GetController("_Tab"); tab && n < tab->PageCount()) tab->SetSelectedIndex(n);
  // The whole row is set again on each press: star 3 lights 1 to 3 and puts out 4 and 5, whatever
  // was lit before.
  for (int k = 1; k <= 5; ++k)
    if (auto* star = view->GetChildAs<ui::GButton>(std::to_string(k))) star->SetSelected(k <= n);
  if (n > 3) {
    MsgBus::PostNil(MsgId::SendGood);
    Close();
  }
}

}  // namespace pl
