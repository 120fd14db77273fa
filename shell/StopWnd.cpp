/*
 * Freezes the game clock on opening and, on closing, measures the time away to choose an ad. That
 * time has to come from the backend's clock, since the game clock is at scale 0 meanwhile. OnOpen
 * must have run first, because OnClose subtracts the moment it noted.
 */
#include "shell/StopWnd.h"

#include <cmath>
#include <string>

#include "engine/App.h"
#include "framework/bus/MsgBus.h"
#include "framework/time/TimeMgr.h"
#include "framework/ui/MText.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GTextField.h"

namespace pl {

double StopWnd::RealSeconds() { return engine::App::Exists() ? engine::App::Current().backend().Now() : 0.0; }

void StopWnd::OnOpen() {
  BaseWnd::OnOpen();
  openedAt_ = RealSeconds();
  SetTitle("继续[大]");
  if (auto* cont = GetView()->GetChildAs<ui::GButton>("_Continue")) {
    _MText(*cont, "继续[大]");
    // The larger variant of long translations ("Продолжить") is wider than the button.
    if (auto* t = dynamic_cast<ui::GTextField*>(cont->GetChild("title"))) t->SetAutoSize(ui::AutoSize::Shrink);
    cont->OnClick([this](ui::EventContext&) { Close(); });
  }
  if (TimeMgr* clock = TimeMgr::Instance()) clock->SetTimeScale(0.0f);
  // The manager's banner timer stands still with the clock: say it once now.
  MsgBus::PostInt(MsgId::AdsPos, GetAdsPos());
}

void StopWnd::OnCloseClick(ui::EventContext&) { Close(); }

void StopWnd::OnClose() {
  // Read before the base class closes the window, which may change the answer. A close without a
  // created window leaves the clock alone and shows no ad.
  const bool wasOpen = IsCreated();
  BaseWnd::OnClose();
  if (!wasOpen) return;
  if (TimeMgr* clock = TimeMgr::Instance()) clock->SetTimeScale(1.0f);
  // Rounded down to whole seconds: 300.9 gives 300, which is not above the limit and leads to the
  // plain interstitial, while 301.0 may bring the rewarded one.
  const int s = static_cast<int>(std::floor(RealSeconds() - openedAt_));
  if (s > LongStopSeconds && MsgBus::HasInterstitialVideo()) {
    MsgBus::UmengLog("OpenStopTime", "离线时间【插页激励】:" + std::to_string(s));
    MsgBus::ShowIntersVideo({});
  } else {
    MsgBus::UmengLog("OpenStopTime", "离线时间【插页】:" + std::to_string(s));
    MsgBus::ShowInterstitial({});
  }
}

}  // namespace pl
