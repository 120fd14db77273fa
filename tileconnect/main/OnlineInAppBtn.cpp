/*
 * Keeps a button in step with a stored claimed flag: the constructor wires click and title, and
 * each tick reads the flag again.
 */
#include "tileconnect/main/OnlineInAppBtn.h"

#include <string>

#include "framework/bus/MsgBus.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "ui/GButton.h"

namespace pl {

// The raw pointers are used only while the button's life token has not expired.
OnlineInAppBtn::OnlineInAppBtn(ui::GButton& button)
    : button_(&button), model_(button.GetController("_Model")), life_(button.LifeToken()) {
  // The handler captures nothing, so it does not depend on this object's lifetime.
  button.OnClick([](ui::EventContext&) { MsgBus::PostNil(MsgId::OpenOnlineInAppWnd); });
  SetVisible();
  SetDiscountText();
}

bool OnlineInAppBtn::IsClaimed() {
  return PlayerPrefsMgr::GetInt(std::string(PrefKeys::OnlineInAppBtnClaimed), 0) != 0;
}

void OnlineInAppBtn::SetVisible() {
  if (Alive()) button_->SetVisible(!IsClaimed());
}

void OnlineInAppBtn::SetDiscountText() {
  if (Alive()) button_->SetTextKey("折扣");
}

void OnlineInAppBtn::Tick(float elapsedMs) {
  (void)elapsedMs;
  SetVisible();
}

ui::GButton* OnlineInAppBtn::Button() const { return Alive() ? button_ : nullptr; }

}  // namespace pl
