// Banner units. Load (not from a poll) also records the wish to show; a loaded banner shows
// or hides by that wish; a failed load tries the next id and drops the banner when none is
// left. A unit without ids never loads. Hide clears the wish.
#pragma once
#include <memory>

#include "services/ads/AdUnit.h"
#include "services/ads/sdk/MediationAds.h"

namespace pl {

class BannerUnit : public AdUnit {
public:
  BannerUnit(std::vector<std::string> ids, AdSize size, AdPosition position)
      : AdUnit(std::move(ids)), Size(size), Position(position) {}
  void Load(bool fromPoll) override;
  // Shows or hides the banner itself, leaving the wish alone (the slot's fallback rule).
  virtual void Display(bool visible) = 0;

  AdSize Size;
  AdPosition Position;

protected:
  virtual void StartLoading() = 0;
  void OnLoaded();
  void OnLoadFailed();
};

class BannerAds : public BannerUnit {
public:
  BannerAds(IMobileAds& sdk, std::vector<std::string> ids, AdSize size, AdPosition position)
      : BannerUnit(std::move(ids), size, position), sdk_(sdk) {}
  ~BannerAds() override;

  void Destroy() override;
  void Show() override;
  void Hide() override;
  void Display(bool visible) override;
  const char* Kind() const override { return "Banner"; }

private:
  void StartLoading() override;

  IMobileAds& sdk_;
  std::unique_ptr<IBannerView> view_;
  std::unique_ptr<IBannerView> retired_;  // a view dropped inside one of its own events
};

class MediationBannerAds : public BannerUnit {
public:
  MediationBannerAds(IMediationAds& sdk, std::vector<std::string> ids, AdSize size, AdPosition position)
      : BannerUnit(std::move(ids), size, position), sdk_(sdk) {}

  void Destroy() override;
  void Show() override { sdk_.DisplayBanner(); }
  void Hide() override;
  void Display(bool visible) override;
  const char* Kind() const override { return "MediationBanner"; }

private:
  void StartLoading() override;

  IMediationAds& sdk_;
  bool subscribed_ = false;
};

}  // namespace pl
