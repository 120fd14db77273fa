/*
 * Sets the texts of the invite window and binds its share button. The window does not touch the
 * clipboard itself: a click posts OnShare and then closes the window.
 */
#include "shell/ShareFriendWnd.h"

#include "framework/bus/MsgBus.h"
#include "framework/ui/ButtonFlashModule.h"
#include "framework/ui/MText.h"
#include "services/bridge/ISDKUtils.h"
#include "services/bridge/SDKUtils.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GImage.h"

namespace pl {

void ShareFriendWnd::OnOpen() {
  BaseWnd::OnOpen();
  ui::GComponent* view = GetView();
  SetTitle("与朋友一起玩！");
  if (ui::GObject* desc = view->GetChild("_DescLab2")) _MText(*desc, "这是一个很棒的游戏！");
  auto* share = view->GetChildAs<ui::GButton>("_ShareBtn");
  // Without the button only the title and the pitch are set.
  if (!share) return;
  _MText(*share, "现在分享！");
  // Older systems draw the flash material badly.
  if (SDKUtils::_inst && SDKUtils::_inst->_VersionNum > 23)
    if (auto* img = share->GetChildAs<ui::GImage>("bgimg")) ButtonFlashModule::ApplyFlash(*img, 135, 0.05f, 3.3f, 3);
  share->OnClick([this](ui::EventContext&) {
    // The post hands back its result directly, so the share request has been dealt with before the
    // window closes.
    MsgBus::PostNil(MsgId::OnShare);
    Close();
  });
}

}  // namespace pl
