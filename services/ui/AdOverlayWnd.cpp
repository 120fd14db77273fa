/*
 * Puts one ad session at a time on screen and mirrors its state. Show binds the session and opens
 * the window, Refresh copies the remaining time and reward state into the labels and buttons on
 * each update, and a button press goes back to the session through PressClose. The session is
 * borrowed: Close drops the pointer, and the code that follows it tests it for null first.
 */
#include "services/ui/AdOverlayWnd.h"

#include <cmath>

#include "engine/Log.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "services/ads/AdsModule.h"
#include "services/ads/sim/AdOverlaySession.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/Event.h"

namespace pl {
namespace {

const char* KindLabel(FullScreenKind kind) {
  switch (kind) {
    case FullScreenKind::Interstitial: return "Interstitial";
    case FullScreenKind::Rewarded: return "Rewarded video";
    case FullScreenKind::RewardedInterstitial: return "Rewarded interstitial";
    case FullScreenKind::AppOpen: return "App open";
  }
  return "";
}

}  // namespace

int AdOverlayWnd::Layer() const { return ScreenInfo::TopLayer; }

std::uint8_t AdOverlayWnd::GetAdsPos() const {
  ModuleHub* hub = MainScript::iinst ? MainScript::iinst->Hub() : nullptr;
  const AdsModule* ads = hub ? hub->Find<AdsModule>() : nullptr;
  return ads ? static_cast<std::uint8_t>(ads->LastAdsPos) : 0;
}

bool AdOverlayWnd::Show(AdOverlaySession& session) {
  // A second session is refused while one is on screen. If a session is still bound but the window
  // is no longer showing, the new one takes its place.
  if (session_ != nullptr && IsShowing()) return false;
  session_ = &session;
  Open();
  // Open returns nothing, so visibility is the only sign of success. Unbinding here keeps a failed
  // Show from leaving a session behind.
  if (!IsShowing()) {
    session_ = nullptr;
    engine::Log::Warning("广告界面无法显示");
    return false;
  }
  Refresh();
  return true;
}

void AdOverlayWnd::Close() {
  // Cleared before the base close, so a refresh or click arriving during it finds no session and
  // does nothing.
  session_ = nullptr;
  BaseWnd::Close();
}

void AdOverlayWnd::OnOpen() {
  // The button listeners hold only a weak token. Once this window is destroyed the token has
  // expired, and the captured this is not followed.
  std::weak_ptr<void> alive = overlayAlive_;
  // Listeners run button first, then the page: stopping here keeps every click in the ad.
  GetView()->OnClick([](ui::EventContext& ctx) { ctx.StopPropagation(); });
  for (const char* name : {"skipBtn", "closeBtn"})
    if (auto* btn = GetView()->GetChildAs<ui::GButton>(name))
      btn->OnClick([this, alive](ui::EventContext&) {
        if (!alive.expired()) OnButton();
      });
}

bool AdOverlayWnd::OnUpdate(float) {
  Refresh();
  return false;
}

void AdOverlayWnd::OnButton() {
  // The session may end the window from here: keep nothing of this frame after the call.
  if (AdOverlaySession* s = session_) s->PressClose();
}

void AdOverlayWnd::Refresh() {
  ui::GComponent* view = GetView();
  if (view == nullptr || session_ == nullptr) return;
  const AdOverlaySession& s = *session_;
  const bool done = s.Remaining() <= 0.0f;
  // Rounded up so the label does not reach 0 while the ad still runs: 4.2 s left reads 5, and 0.3
  // s reads 1.
  const int seconds = static_cast<int>(std::ceil(s.Remaining()));
  std::string countdown;
  if (!done) countdown = (s.IsRewarded() ? "Reward in " : "Ad ends in ") + std::to_string(seconds) + " s";
  if (ui::GObject* t = view->GetChild("countdown")) t->SetText(countdown);
  if (ui::GObject* t = view->GetChild("kind")) t->SetText(KindLabel(s.Kind()));
  if (ui::GObject* t = view->GetChild("rewardTip")) t->SetText(s.RewardGranted() ? "Reward granted" : "");
  if (ui::GObject* b = view->GetChild("closeBtn")) b->SetVisible(done);
  if (ui::GObject* b = view->GetChild("skipBtn")) b->SetVisible(!done && s.IsRewarded());
}

}  // namespace pl
