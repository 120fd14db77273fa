// Placements: a primary unit on the mobile-ads SDK and, for some, a fallback unit on the
// mediation SDK (added once that SDK has initialised). The ads manager polls them every
// frame and shows them; polls answer the primary's news first, the fallback's otherwise.
#pragma once
#include <memory>

#include "services/ads/BannerAds.h"
#include "services/ads/FullScreenUnits.h"

namespace pl {

class BannerSlot {
public:
  explicit BannerSlot(std::unique_ptr<BannerUnit> primary) : primary_(std::move(primary)) {}
  void SetFallback(std::unique_ptr<BannerUnit> fallback) { fallback_ = std::move(fallback); }
  // Every frame: poll both; a wanted fallback is displayed only while the primary has none.
  void Tick();
  void Show();
  void Hide();
  void SetPosition(AdPosition position) { primary_->Position = position; }

  BannerUnit& Primary() const { return *primary_; }
  BannerUnit* Fallback() const { return fallback_.get(); }

private:
  std::unique_ptr<BannerUnit> primary_;
  std::unique_ptr<BannerUnit> fallback_;
};

class InterstitialSlot {
public:
  explicit InterstitialSlot(std::unique_ptr<InterstitialAds> primary) : primary_(std::move(primary)) {}
  void SetFallback(std::unique_ptr<MediationInterstitialAds> fallback) { fallback_ = std::move(fallback); }
  int Poll();
  bool Ready();
  bool PrimaryReady() { return primary_->IsReady(); }
  // False when neither unit is ready.
  bool Show();

  InterstitialAds& Primary() const { return *primary_; }
  MediationInterstitialAds* Fallback() const { return fallback_.get(); }

private:
  std::unique_ptr<InterstitialAds> primary_;
  std::unique_ptr<MediationInterstitialAds> fallback_;
};

class VideoSlot {
public:
  explicit VideoSlot(std::unique_ptr<VideoAds> primary) : primary_(std::move(primary)) {}
  void SetFallback(std::unique_ptr<MediationVideoAds> fallback) { fallback_ = std::move(fallback); }
  int Poll();
  // Above 0 when an ad is available: the primary's load stamp, else the fallback's.
  int AvailableStamp() const;
  bool Show();

  VideoAds& Primary() const { return *primary_; }
  MediationVideoAds* Fallback() const { return fallback_.get(); }

private:
  std::unique_ptr<VideoAds> primary_;
  std::unique_ptr<MediationVideoAds> fallback_;
};

class InterVideoSlot {
public:
  explicit InterVideoSlot(std::unique_ptr<InterstitialVideoAds> primary) : primary_(std::move(primary)) {}
  int Poll() { return primary_->Poll(); }
  bool Available() const { return primary_->LoadedAt > 0; }
  bool Show();

  InterstitialVideoAds& Primary() const { return *primary_; }

private:
  std::unique_ptr<InterstitialVideoAds> primary_;
};

}  // namespace pl
