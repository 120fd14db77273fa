/*
 * Showing the window starts its transition, whose end sets shown_. OnUpdate waits on that flag,
 * then asks for the table status on each tick until the answer is true. It then posts the start-up
 * messages in order and leaves the closing to a delayed call.
 */
#include "framework/ui/SplashWnd.h"

#include "framework/bus/MsgBus.h"
#include "framework/ui/INativeLink.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"
#include "ui/Transition.h"

namespace pl {

void SplashWnd::OnShow() {
  if (INativeLink* link = INativeLink::Current()) link->SetAbOpen(true);
  ui::Transition* show = GetView() ? GetView()->GetTransition("show") : nullptr;
  std::weak_ptr<void> alive = splashAlive_;
  // Without a "show" transition the flag is set at once, since OnUpdate would otherwise wait for a
  // callback that never comes.
  if (show)
    show->Play([this, alive] {
      if (!alive.expired()) shown_ = true;
    });
  else
    shown_ = true;
}

bool SplashWnd::OnUpdate(float) {
  if (!shown_) return false;
  IMsgResult* ready = MsgBus::PostNil(MsgId::GetTableStatus);
  if (!ready || !ready->AsBool()) return false;
  MsgBus::PostNil(MsgId::InitMgrCtrl);
  MsgBus::PostNil(MsgId::OpenMain);
  // Cleared so that the ticks during the closing delay do not post InitMgrCtrl and OpenMain again.
  shown_ = false;
  std::weak_ptr<void> alive = splashAlive_;
  if (ui::GRoot* root = ui::GRoot::Current())
    root->Tweens().DelayedCall(AutoOpenDelay).SetLife(alive).OnComplete([this](ui::GTweener&) {
      MsgBus::PostNil(MsgId::AutoOpenWnd);
      Close();
    });
  return false;
}

void SplashWnd::OnClose() {
  BaseWnd::OnClose();
  if (ui::GRoot* root = ui::GRoot::Current()) root->Packages().RemovePackage("UI/SplashWnd");
  const INativeLink* link = INativeLink::Current();
  MsgBus::UmengLog("PkgName", link ? link->PackageName() : std::string());
}

}  // namespace pl
