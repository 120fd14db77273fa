// Ad units against an SDK stand-in whose loads the test completes.
#include "services/ads/AdUnit.h"

#include <gtest/gtest.h>

#include "services/ads/AdPlacements.h"
#include "services/ads/FullScreenUnits.h"
#include "tests/services/ServicesTestSupport.h"

namespace pl {
namespace {

// Raises no event by itself and keeps the reward callback without calling it, so a unit that shows
// it sees just what the test raises.
class FakeAd : public IFullScreenAd {
public:
  void Show(std::function<void()> onReward) override {
    ++shows;
    reward = std::move(onReward);
  }
  void Destroy() override { destroyed = true; }
  int shows = 0;
  bool destroyed = false;
  std::function<void()> reward;
};

// Load only queues its callback, so a test chooses when a load ends and how. `ids` keeps the whole
// history of requests in order, while `pending` holds those still unanswered.
class FakeMobileAds : public IMobileAds {
public:
  void SetiOSAppPauseOnBackground(bool) override {}
  // Calls back inside the call, so no frame is needed for the start-up.
  void Initialize(std::function<void()> done) override { done(); }
  void SetMediatedConsent(bool) override {}
  void Load(FullScreenKind, const std::string& id, const AdRequest&, LoadCallback cb) override {
    ids.push_back(id);
    pending.push_back(std::move(cb));
  }
  std::unique_ptr<IBannerView> CreateBanner(const std::string&, AdSize, AdPosition) override { return nullptr; }
  AdSize AnchoredAdaptiveBanner(int width) const override { return {width, 50}; }
  float DeviceScale() const override { return 1.0f; }

  // Answers every waiting load; returns the ad of the last one when filled.
  std::shared_ptr<FakeAd> Complete(bool filled) {
    std::shared_ptr<FakeAd> ad;
    // The waiting callbacks are moved out before they are answered, because a failed load may ask
    // for the next id from inside its callback. That request lands in `pending` and waits for the
    // next Complete instead of growing the vector under the loop.
    auto batch = std::move(pending);
    pending.clear();
    for (auto& cb : batch) {
      // Each callback gets an ad of its own; a failure passes a null ad with a text.
      ad = filled ? std::make_shared<FakeAd>() : nullptr;
      cb(ad, filled ? "" : "no fill");
    }
    return ad;
  }
  std::vector<std::string> ids;
  std::vector<LoadCallback> pending;
};

TEST(AdUnitTest, AShownInterstitialWithoutEventsFinishesOnTheSixtyThirdPoll) {
  test::ServicesHarness h;
  h.Frames(1);  // a frame time for the retry timer
  // Declared before the unit that is given it, so it is destroyed after it.
  FakeMobileAds sdk;
  InterstitialAds unit(sdk, {"id"});
  unit.Poll();
  unit.Poll();  // the second poll starts the load
  ASSERT_EQ(sdk.pending.size(), 1u);
  auto ad = sdk.Complete(true);
  // The callback alone brings the unit to DONE, with no further poll.
  ASSERT_EQ(unit.State, AdState::DONE);
  unit.Show();
  EXPECT_EQ(ad->shows, 1);
  // No opened or closed event comes from this ad, so counting polls is the one way the show can
  // end: 62 polls answer -1 and the 63rd answers 1.
  for (int i = 1; i <= 62; ++i) ASSERT_EQ(unit.Poll(), -1) << "poll " << i;
  EXPECT_EQ(unit.Poll(), 1);
  EXPECT_EQ(unit.State, AdState::NONE);
  EXPECT_EQ(unit.Watchdog, -1);
  // The result is handed out once; back in NONE, the unit answers -1 again.
  EXPECT_EQ(unit.Poll(), -1);
}

TEST(AdUnitTest, LoadFailuresWalkTheIdsThenWaitTheRetryDelay) {
  struct Case {
    const char* kind;
    std::function<std::unique_ptr<AdUnit>(IMobileAds&)> make;
    // Seconds from the start of one walk through the ids to the start of the next.
    float delay;
  };
  const Case cases[] = {
      {"interstitial", [](IMobileAds& s) { return std::make_unique<InterstitialAds>(s, std::vector<std::string>{"a", "b"}); }, 15.0f},
      {"rewarded", [](IMobileAds& s) { return std::make_unique<VideoAds>(s, std::vector<std::string>{"a", "b"}); }, 20.0f},
      {"rewarded interstitial",
       [](IMobileAds& s) { return std::make_unique<InterstitialVideoAds>(s, std::vector<std::string>{"a", "b"}); }, 20.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    test::ServicesHarness h(0.25);
    FakeMobileAds sdk;
    auto unit = c.make(sdk);
    std::vector<double> starts;
    for (int frame = 0; frame < 240; ++frame) {  // 60 s
      h.Frames(1);
      const std::size_t before = sdk.ids.size();
      unit->Poll();
      // Counts just the requests made by Poll, which open a new walk. The request for "b" comes
      // out of the failure callback inside Complete, after `before` was compared, and so adds no
      // start.
      if (sdk.ids.size() > before) starts.push_back(h.app.backend().Now());
      sdk.Complete(false);  // "a" fails, then "b" fails: the cycle ends idle
    }
    // Two gaps of at most 20.5 s fit into the 60 s, so even the slower kinds reach a third start.
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(sdk.ids[0], "a");
    EXPECT_EQ(sdk.ids[1], "b");
    EXPECT_EQ(unit->State, AdState::NONE);  // every id failed: idle until the delay has passed
    for (std::size_t i = 1; i < starts.size(); ++i) {
      EXPECT_GE(starts[i] - starts[i - 1], c.delay);
      // The half second of slack is two frames of the 0.25 s step.
      EXPECT_LE(starts[i] - starts[i - 1], c.delay + 0.5);
    }
  }
}

TEST(AdUnitTest, RewardedKindsReportByTheirOwnRules) {
  test::ServicesHarness h;
  h.Frames(1);  // a frame time for the retry timer
  FakeMobileAds sdk;
  VideoAds video(sdk, {"v"});
  InterstitialVideoAds inter(sdk, {"i"});
  for (AdUnit* u : {static_cast<AdUnit*>(&video), static_cast<AdUnit*>(&inter)}) {
    u->Poll();
    u->Poll();
  }
  ASSERT_EQ(sdk.pending.size(), 2u);
  // Taken out by hand, since Complete returns one ad and this test needs both. The order is that
  // of the polls: the video first, then the rewarded interstitial.
  auto batch = std::move(sdk.pending);
  sdk.pending.clear();
  auto videoAd = std::make_shared<FakeAd>();
  auto interAd = std::make_shared<FakeAd>();
  batch[0](videoAd, "");
  batch[1](interAd, "");

  video.Show();
  videoAd->OnAdFullScreenContentOpened.Raise();
  videoAd->OnAdImpressionRecorded.Raise();
  videoAd->OnAdFullScreenContentClosed.Raise();  // closed early, after the impression
  // The reward callback was not called, yet the video reports 1: its impression is enough.
  EXPECT_EQ(video.Poll(), 1);

  inter.Show();
  interAd->OnAdFullScreenContentOpened.Raise();
  interAd->OnAdImpressionRecorded.Raise();
  interAd->OnAdFullScreenContentClosed.Raise();  // no reward
  // The same three events give 0 here, because this kind counts the reward and not the impression.
  EXPECT_EQ(inter.Poll(), 0);
}

TEST(AdUnitTest, AnEmptyIdListOrIdNeverLoads) {
  test::ServicesHarness h;
  h.Frames(1);  // a frame time for the retry timer
  FakeMobileAds sdk;
  InterstitialVideoAds emptyId(sdk, {""});
  for (int i = 0; i < 10; ++i) emptyId.Poll();
  EXPECT_TRUE(sdk.ids.empty());
  // The unit stays in LOAD without a request, so an empty id costs no call to the SDK.
  EXPECT_EQ(emptyId.State, AdState::LOAD);
}

}  // namespace
}  // namespace pl
