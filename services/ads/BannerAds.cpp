/*
 * Runs banner loading for both SDKs: Load starts at the first id, and the SDK's events lead to
 * OnLoaded or OnLoadFailed, which show, hide, retry or drop the banner. The subclasses differ in
 * ownership: BannerAds creates a view per attempt, while MediationBannerAds drives the one banner
 * of its SDK.
 */
#include "services/ads/BannerAds.h"

namespace pl {

void BannerUnit::Load(bool fromPoll) {
  if (!fromPoll) WantShow = true;
  if (Ids.empty() || State == AdState::LOAD) return;
  if (State == AdState::NONE) {
    Index = 0;
    StartLoading();
  } else if (!fromPoll) {
    Show();
  }
}

void BannerUnit::OnLoaded() {
  State = AdState::DONE;
  if (WantShow) Show();
  else Hide();
}

void BannerUnit::OnLoadFailed() {
  if (NextId()) StartLoading();
  else Destroy();
}

BannerAds::~BannerAds() {
  if (view_) view_->Destroy();
}

void BannerAds::StartLoading() {
  State = AdState::LOAD;
  if (view_) {
    view_->Destroy();
    // This can run inside the old view's own failure event, so the object is kept until the next
    // one replaces it.
    retired_ = std::move(view_);
  }
  view_ = sdk_.CreateBanner(CurrentId(), Size, Position);
  if (!view_) {
    State = AdState::NONE;
    return;
  }
  view_->OnBannerAdLoaded.Subscribe(Guarded([this] { OnLoaded(); }));
  view_->OnBannerAdLoadFailed.Subscribe(Guarded([this](const std::string&) { OnLoadFailed(); }));
  view_->LoadAd(BuildRequest());
}

void BannerAds::Destroy() {
  if (view_) {
    view_->Destroy();
    retired_ = std::move(view_);
  }
  State = AdState::NONE;
}

void BannerAds::Show() {
  if (!view_) return;
  // Position may have changed since the view was created.
  view_->SetPosition(Position);
  view_->Show();
}

void BannerAds::Hide() {
  if (view_) view_->Hide();
  WantShow = false;
}

void BannerAds::Display(bool visible) {
  if (!view_) return;
  if (visible) view_->Show();
  else view_->Hide();
}

void MediationBannerAds::StartLoading() {
  State = AdState::LOAD;
  // The events belong to the SDK object, not to one load, so subscribing again would run the
  // handlers twice.
  if (!subscribed_) {
    subscribed_ = true;
    sdk_.OnBannerLoaded.Subscribe(Guarded([this] { OnLoaded(); }));
    sdk_.OnBannerLoadFailed.Subscribe(Guarded([this](const std::string&) { OnLoadFailed(); }));
  }
  sdk_.LoadBanner(Size, Position);
}

void MediationBannerAds::Destroy() {
  sdk_.DestroyBanner();
  State = AdState::NONE;
}

void MediationBannerAds::Hide() {
  sdk_.HideBanner();
  WantShow = false;
}

void MediationBannerAds::Display(bool visible) {
  if (visible) sdk_.DisplayBanner();
  else sdk_.HideBanner();
}

}  // namespace pl
