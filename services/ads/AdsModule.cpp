/*
 * Connects the message bus to the ads manager RXUtilsAds and to the app-open ads of SDKUtils.
 * InitMgr registers the handlers and makes sure the manager component exists; each handler then
 * checks its message type, applies the module's own rules and passes the request on. Outcomes of
 * shows reach the sender through the callback in the message, also when there is no manager.
 * OnUpdate separately keeps an app-open ad loaded.
 */
#include "services/ads/AdsModule.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/RecordAs.h"
#include "framework/core/MainScript.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/PopTxt.h"
#include "framework/locale/LocaleText.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/ui/WndMgr.h"
#include "services/ads/AdTime.h"
#include "services/ads/RXUtilsAds.h"
#include "services/bridge/ISDKUtils.h"
#include "services/bridge/SDKUtils.h"
#include "ui/GRoot.h"

namespace pl {
namespace {

const char* const kNotReady = "广告没有准备好,请保证网络通畅";

bool OpenAdAvailable() { return SDKUtils::_inst && SDKUtils::_inst->IsOpenAdAvailable(); }

}  // namespace

AdsModule::AdsModule(int interInterval, int extraOpenAdAfter, LaunchCountFn launchCount)
    : InterInterval(interInterval), ExtraOpenAdAfter(extraOpenAdAfter), launchCount_(std::move(launchCount)) {
  // The stored number includes the current launch, so 5 gives 4 earlier ones; the max keeps an
  // unset value of 0 from giving -1.
  if (!launchCount_)
    launchCount_ = [] { return std::max(0, PlayerPrefsMgr::GetInt("AutoFirst", 0) - 1); };
  notice_ = [](const std::string& text, Vec2 pos, float hold, int heightIndex) {
    if (ui::GRoot* root = ui::GRoot::Current()) Pop2Txt::Play(pos.x, pos.y, text, hold, root, heightIndex);
    else engine::Log::Info("提示：" + text);
  };
}

void AdsModule::InitMgr() {
  Register(MsgId::AdsPos, [this](IMsg* msg) { return OnAdsPos(msg); });
  Register(MsgId::ShowVideo, [this](IMsg* msg) { return OnShowVideo(msg); });
  Register(MsgId::HasVideo, [](IMsg*) -> IMsgResult* { return MsgRstInt::Create(RXUtilsAds::CanLookVideo() ? 1 : 0); });
  Register(MsgId::HasInterstitialVideo,
           [](IMsg*) -> IMsgResult* { return MsgRstInt::Create(RXUtilsAds::_CanLookInterVideo() ? 1 : 0); });
  Register(MsgId::ShowInterstitial, [this](IMsg* msg) { return OnShowInterstitial(msg); });
  Register(MsgId::ShowIntersVideo, [this](IMsg* msg) { return OnShowIntersVideo(msg); });

  // The hook is set before the App check below, so it does not depend on a running App.
  if (MainScript::iinst != nullptr && MainScript::iinst->Hub() != nullptr)
    if (auto* wnd = MainScript::iinst->Hub()->Find<WndMgr>()) wnd->SetTouchedHook([] { RXUtilsAds::SetTouch(true); });

  if (!engine::App::Exists()) return;
  engine::GameObject* main = engine::App::Current().FindObject("main");
  if (main == nullptr) {
    engine::Log::Error("找不到 main 对象，广告管理未创建");
    return;
  }
  // The test keeps a repeated InitMgr from adding a second manager.
  if (main->GetComponent<RXUtilsAds>() == nullptr) main->AddComponent<RXUtilsAds>();
}

IMsgResult* AdsModule::OnAdsPos(IMsg* msg) {
  auto* m = RecordAs<MsgInt>(msg);
  if (m == nullptr) return nullptr;
  // The layout is a set of bits: 1 top banner, 2 big banner at the top, 4 bottom banner, 8 big
  // banner at the bottom. Layout 6 removes the top banner and shows the big one at the top and the
  // bottom one.
  const int layout = m->_Value;
  if (layout == LastAdsPos) return MsgRstInt::One();
  LastAdsPos = layout;
  RXUtilsAds* ads = RXUtilsAds::Instance();
  if (ads == nullptr) return MsgRstInt::One();
  if (layout & 1) ads->OnShowTopBanner();
  else ads->TopBannerDestory();
  if (layout & 2) ads->OnShowBigBanner(AdPosition::Top);
  else ads->BigBannerDestory();
  if (layout & 4) ads->OnShowBannerBtm();
  else ads->BtmBannerDestory();
  // No else here: bits 2 and 8 share the big banner, and without bit 2 it was already removed
  // above. It must come after that step, or layout 8 would lose its banner.
  if (layout & 8) ads->OnShowBigBanner(AdPosition::Bottom);
  return MsgRstInt::One();
}

void AdsModule::ExtraOpenAd() {
  // Seconds, like InterInterval and the real time it is compared with.
  const float now = AdTime::RealSeconds();
  // Each earlier launch lowers the threshold by 10 seconds: with the default 15000, 100 launches
  // make it 14000.
  if (now > static_cast<float>(ExtraOpenAdAfter - 10 * launchCount_()) && OpenAdAvailable()) {
    SDKUtils::_inst->ShowOpenAd();
    ++ExtraOpenAdNum;
    MsgBus::UmengLog("AddOpenAd", std::to_string(ExtraOpenAdNum));
  }
}

// The caller's callback runs first and may be empty; the two ad tasks advance only for a watched
// video.
std::function<void(bool)> AdsModule::WithTaskReport(std::function<void(bool)> cb) {
  return [cb = std::move(cb)](bool watched) {
    if (cb) cb(watched);
    if (!watched) return;
    MsgBus::PostTaskType(MsgId::CompleteTask, TaskDailyAds, 1, 1);
    MsgBus::PostTaskType(MsgId::CompleteTask, TaskLJLookAds, 1, 1);
  };
}

IMsgResult* AdsModule::OnShowVideo(IMsg* msg) {
  auto* m = RecordAs<MsgCallBackBool>(msg);
  if (m == nullptr) return nullptr;
  auto cb = m->_Cb;
  if (RXUtilsAds::CanLookVideo()) {
    ExtraOpenAd();
  } else {
    const std::string text = LocaleText::Get(kNotReady).value_or(kNotReady);
    if (notice_) notice_(text, ScreenInfo::CenterPos(), 0.5f, 0);
  }
  // The request goes on even after the notice, so the callback is still handed over.
  auto chained = WithTaskReport(std::move(cb));
  if (RXUtilsAds::Instance()) RXUtilsAds::Instance()->OnShowVideo(std::move(chained));
  else chained(false);
  return MsgRstInt::One();
}

IMsgResult* AdsModule::OnShowInterstitial(IMsg* msg) {
  auto* m = RecordAs<MsgCallBackBool>(msg);
  if (m == nullptr) return nullptr;
  auto cb = m->_Cb;
  const float now = AdTime::RealSeconds();
  // LastInterTime starts at 0, so the first interstitial also has to wait until more than
  // InterInterval seconds after start-up.
  if (!(now - LastInterTime > static_cast<float>(InterInterval))) {
    if (cb) cb(false);
    return MsgRstInt::Zero();
  }
  // The interval restarts on the attempt, before it is known whether an ad is ready.
  LastInterTime = now;
  RXUtilsAds* ads = RXUtilsAds::Instance();
  if (ads && ads->InterAdsIsLoaded()) {
    ExtraOpenAd();
  } else if (OpenAdAvailable()) {
    SDKUtils::_inst->ShowOpenAd();
    MsgBus::UmengLog("SwitchInterAds", "OpenAds");
  }
  if (ads) ads->OnShowInterstitial(std::move(cb));
  else if (cb) cb(RXUtilsAds::RemoveAds());
  return MsgRstInt::Zero();
}

IMsgResult* AdsModule::OnShowIntersVideo(IMsg* msg) {
  auto* m = RecordAs<MsgCallBackBool>(msg);
  if (m == nullptr) return nullptr;
  auto chained = WithTaskReport(m->_Cb);
  if (RXUtilsAds::Instance()) RXUtilsAds::Instance()->OnShowInterVideo(std::move(chained));
  else chained(false);
  return nullptr;
}

bool AdsModule::OnUpdate(float elapsedMs) {
  OpenAdReloadTimer += elapsedMs;
  // The timer keeps growing while an ad is available, so once 60 seconds have passed the reload
  // comes on the first update without one. It restarts even if the reload is skipped, which spaces
  // the next try by another 60 seconds.
  if (OpenAdReloadTimer > OpenAdReloadAfterMs && !OpenAdAvailable()) {
    OpenAdReloadTimer = 0.0f;
    if (!RXUtilsAds::RemoveAds() && SDKUtils::_inst) SDKUtils::_inst->ReLoadOpenAds();
  }
  return true;
}

}  // namespace pl
