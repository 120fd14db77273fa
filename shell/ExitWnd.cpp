/*
 * Fills in the exit question and ties one button to quitting and the other to closing. The quit
 * path runs from the interstitial's callback, which captures nothing of the window and so does not
 * need it to be alive.
 */
#include "shell/ExitWnd.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/ui/MText.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {

void ExitWnd::OnOpen() {
  BaseWnd::OnOpen();
  ui::GComponent* view = GetView();
  SetTitle("退出");
  if (ui::GObject* t = view->GetChild("title")) _MText(*t, "您要退出游戏吗？");
  if (ui::GObject* d = view->GetChild("descLabel")) _MText(*d, "希望再次见到你！");
  if (auto* ok = view->GetChildAs<ui::GButton>("OKBtn")) {
    _MText(*ok, "是的");
    ok->OnClick([](ui::EventContext&) { MsgBus::ShowInterstitial([](bool) { QuitApp(); }); });
  }
  if (auto* no = view->GetChildAs<ui::GButton>("NOBtn")) {
    _MText(*no, "不要");
    no->OnClick([this](ui::EventContext&) { Close(); });
  }
}

void ExitWnd::OnClose() {
  // Read before the base call, which may change it. A close of a window that was not created asks
  // for no ad.
  const bool wasOpen = IsCreated();
  BaseWnd::OnClose();
  if (wasOpen) MsgBus::ShowInterstitial({});
}

void ExitWnd::QuitApp() {
  if (!engine::App::Exists()) {
    engine::Log::Error("没有应用可退出");
    return;
  }
  engine::App::Current().Quit();
}

}  // namespace pl
