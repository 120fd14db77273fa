// The ads module and manager on the simulated network, on a manual clock, with a stand-in
// for the overlay window.
#include "services/ads/AdsModule.h"

#include <gtest/gtest.h>

#include "framework/core/ScreenInfo.h"
#include "framework/locale/LocaleText.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "services/ads/AdTime.h"
#include "services/ads/RXUtilsAds.h"
#include "services/ads/sim/SimAdNetwork.h"
#include "services/bridge/DesktopUtils.h"
#include "services/bridge/SDKUtils.h"
#include "tests/services/ServicesTestSupport.h"

namespace pl {
namespace {

using Answers = std::vector<bool>;

// Start is called by each test rather than by SetUp, because some tests must change a setting or
// the remove-ads flag before the services boot.
class AdsModuleTest : public ::testing::Test {
protected:
  // Boots with the ads module and the bridge, runs phase 2 and lets consent and the first
  // loads complete.
  void Start(double settle = 3.0) {
    main = &h.Boot([](BootConfig& c) {
      // 30 is the version that the background test compares with 24; 15000 is the number of
      // seconds the extra app-open ad waits for.
      c.modules.Set<AdsModule>(ModuleSlot::Ads, 30, 15000);
      c.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<SDKUtils>(); });
    });
    // The manager is looked up after this message, as phase 2 is what brings it up.
    h.Phase2();
    ads = RXUtilsAds::Instance();
    ASSERT_NE(ads, nullptr);
    // Set before any time passes, so that an ad shown during the settling would already reach the
    // presenter.
    ads->Network().SetPresenter(&presenter);
    h.RunSeconds(settle);
  }
  // Appends each answer, so a test sees how often a callback ran as well as its value; an empty
  // list means no answer yet.
  std::function<void(bool)> Collect() {
    return [this](bool ok) { answers.push_back(ok); };
  }
  // Usable after Start, which adds the SDKUtils component behind `_inst`.
  DesktopUtils& Bridge() { return *dynamic_cast<DesktopUtils*>(SDKUtils::_inst); }
  // The fourth start counted: its start-up app-open ad is watched and closed, and the next
  // one is loaded.
  void FourthStart() {
    // Three starts are already stored, so this one counts as the fourth.
    PlayerPrefsMgr::SetInt("OpenScreenNum", 3);
    Bridge().SetAbOpen(true);
    h.Frames(1);
    // Holds only if the test has shown no ad before calling this.
    ASSERT_EQ(presenter.shows, 1);
    EXPECT_EQ(presenter.session->Kind(), FullScreenKind::AppOpen);
    h.RunSeconds(6);
    presenter.PressClose();
    h.Frames(2);
    // The first ad is used up, so the next must be asked for before a test can expect
    // IsOpenAdAvailable.
    Bridge().ReLoadOpenAds();
  }

  test::FakePresenter presenter;  // outlives the app
  test::ServicesHarness h;
  MainScript* main = nullptr;
  RXUtilsAds* ads = nullptr;
  Answers answers;
};

TEST_F(AdsModuleTest, RewardedVideoAnswersOnceClosedAndOnlyAfterItsImpression) {
  struct Case {
    double closeAfter;
    Answers expected;
  };
  // Closed at 0.5 s, before the impression, the video gives no answer at all, not even false. At
  // 1.5 s the impression has been counted and the answer is true, just as after the full 16 s.
  const Case cases[] = {{0.5, {}}, {1.5, {true}}, {16.0, {true}}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closeAfter);
    answers.clear();
    h.probe->posted.clear();
    h.RunSeconds(25);  // the previous show's reload
    ASSERT_TRUE(MsgBus::HasVideo());
    MsgBus::ShowVideo(Collect());
    ASSERT_NE(presenter.session, nullptr);
    EXPECT_TRUE(presenter.session->IsRewarded());
    h.RunSeconds(c.closeAfter);
    EXPECT_TRUE(answers.empty()) << "answered while the ad was still up";
    presenter.PressClose();
    // The close is only noted when the button is pressed; the frames let the manager pick up the
    // result and answer.
    h.Frames(3);
    EXPECT_EQ(answers, c.expected);
    const bool watched = !c.expected.empty();
    // A watched video makes exactly two recorded posts, the task reports 2 and 14. After an early
    // close that combination must not appear.
    EXPECT_EQ(h.probe->posted.size() == 2 && h.probe->Ints(MsgId::CompleteTask) == (std::vector<int>{2, 14}), watched);
    // The early close leaves its callback waiting. The next case still expects a single answer, so
    // a new request takes the place of the waiting one.
    EXPECT_EQ(ads->HasPendingCallBack(), !watched);
  }
}

TEST_F(AdsModuleTest, RewardedInterstitialNeedsItsReward) {
  struct Case {
    double closeAfter;
    bool expected;
  };
  // Closing after 5 s, well past an impression, still answers false: unlike the plain video, this
  // kind needs the reward, which 16 s earns. It also answers on an early close instead of staying
  // silent.
  for (const Case& c : {Case{5.0, false}, Case{16.0, true}}) {
    SCOPED_TRACE(c.closeAfter);
    answers.clear();
    // Boots in the first case only; the second show runs in the same session.
    if (ads == nullptr) Start();
    h.RunSeconds(25);
    ASSERT_TRUE(MsgBus::HasInterstitialVideo());
    MsgBus::ShowIntersVideo(Collect());
    h.RunSeconds(c.closeAfter);
    presenter.PressClose();
    h.Frames(3);
    EXPECT_EQ(answers, Answers{c.expected});
  }
}

TEST_F(AdsModuleTest, InterstitialsKeepThirtySecondsApartFromStartOn) {
  Start();
  // About 3 s after the start the spacing already applies: the request is refused at once with
  // false and no ad opens.
  MsgBus::ShowInterstitial(Collect());
  EXPECT_EQ(answers, Answers{false});
  EXPECT_EQ(presenter.shows, 0);

  h.RunSeconds(28);  // past 30 s of real time
  MsgBus::ShowInterstitial(Collect());
  ASSERT_EQ(presenter.shows, 1);
  EXPECT_EQ(presenter.session->Kind(), FullScreenKind::Interstitial);
  h.RunSeconds(2);
  // While the ad is up the list still holds just the earlier refusal; the true comes after the
  // close.
  EXPECT_EQ(answers, Answers{false});
  presenter.PressClose();
  h.Frames(2);
  EXPECT_EQ(answers, (Answers{false, true}));

  h.RunSeconds(10);
  // Some 12 s after the shown ad opened (2 s watched, 10 s waited), so it is refused like the
  // first.
  MsgBus::ShowInterstitial(Collect());
  EXPECT_EQ(answers, (Answers{false, true, false}));
  EXPECT_EQ(presenter.shows, 1);
}

TEST_F(AdsModuleTest, RemovedAdsShowNoBannerAndPassInterstitialsButKeepVideos) {
  // Set before Start, so the flag already holds when the first ads would load.
  RXUtilsAds::SetRemoveAds(true);
  Start();
  MsgBus::PostInt(MsgId::AdsPos, 4);
  h.RunSeconds(28);
  EXPECT_TRUE(ads->Network().VisibleBanners().empty());
  MsgBus::ShowInterstitial(Collect());
  // The answer is true although nothing was shown, so a caller waiting for the interstitial goes
  // on at once.
  EXPECT_EQ(answers, Answers{true});
  EXPECT_EQ(presenter.shows, 0);

  // Rewarded videos are the player's own choice and still play with ads removed.
  MsgBus::ShowVideo(Collect());
  ASSERT_EQ(presenter.shows, 1);
  h.RunSeconds(2);
  presenter.PressClose();
  h.Frames(2);
  EXPECT_EQ(answers, (Answers{true, true}));
}

TEST_F(AdsModuleTest, RemovingAdsTakesTheBannerDownAtTheNextLayoutChange) {
  Start();
  MsgBus::PostInt(MsgId::AdsPos, 4);
  h.RunSeconds(3);
  ASSERT_EQ(ads->Network().VisibleBanners().size(), 1u);
  RXUtilsAds::SetRemoveAds(true);
  // Layout 6 would otherwise keep the bottom banner and add one at the top, so an empty list shows
  // that the flag was read again at the change.
  MsgBus::PostInt(MsgId::AdsPos, 6);
  h.Frames(2);
  EXPECT_TRUE(ads->Network().VisibleBanners().empty());
}

TEST_F(AdsModuleTest, BannerLayouts) {
  Start();
  auto shown = [&] {
    std::vector<std::string> out;
    for (const SimBanner& b : ads->Network().VisibleBanners())
      out.push_back(std::string(b.position == AdPosition::Top ? "top " : "bottom ") + std::to_string(b.size.width) +
                    "x" + std::to_string(b.size.height));
    // Sorted so that the comparisons do not depend on the network's order; "bottom" comes before
    // "top".
    std::sort(out.begin(), out.end());
    return out;
  };
  MsgBus::PostInt(MsgId::AdsPos, 4);
  h.RunSeconds(3);
  const auto bottom = shown();
  ASSERT_EQ(bottom.size(), 1u);
  // Only the edge is checked here. The text with its size is kept and compared with the later
  // layouts.
  EXPECT_EQ(bottom[0].rfind("bottom ", 0), 0u);

  auto* module = main->Hub()->Find<AdsModule>();
  // Posting the layout already in force must leave the banner as it is.
  MsgBus::PostInt(MsgId::AdsPos, 4);
  EXPECT_EQ(module->LastAdsPos, 4);
  h.RunSeconds(1);
  EXPECT_EQ(shown(), bottom);

  MsgBus::PostInt(MsgId::AdsPos, 6);
  h.RunSeconds(3);
  // Layout 6 adds a banner of fixed size at the top and keeps the bottom one unchanged.
  EXPECT_EQ(shown(), (std::vector<std::string>{bottom[0], "top 300x250"}));

  MsgBus::PostInt(MsgId::AdsPos, 1);  // the top banner has no id and never loads
  h.RunSeconds(40);
  EXPECT_TRUE(shown().empty());
  // The unit waits in LOAD, the state an empty id leaves it in.
  EXPECT_EQ(ads->TopAds()->Primary().State, AdState::LOAD);

  MsgBus::PostInt(MsgId::AdsPos, 0);
  h.Frames(1);
  EXPECT_TRUE(shown().empty());
}

TEST_F(AdsModuleTest, TheEarlierLoadedVideoPlacementIsShown) {
  struct Case {
    int stamp1, stamp2;
    bool secondShown;
  };
  // The smaller stamp wins and -1 means not loaded: {50, 10} shows the second, {30, -1} the first
  // although -1 is the smaller number, and the tie {20, 20} goes to the first.
  const Case cases[] = {{50, 10, true}, {10, 50, false}, {20, 20, false}, {30, -1, false}, {-1, 30, true}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stamp1) + "/" + std::to_string(c.stamp2));
    // Gives the placement used by the previous case time to load again before its stamp is
    // overwritten.
    h.RunSeconds(25);
    ads->VideoAds1()->Primary().LoadedAt = c.stamp1;
    ads->VideoAds2()->Primary().LoadedAt = c.stamp2;
    // Clears the fallback too, so that in {-1, 30} the first placement has nothing to offer.
    if (auto* fallback = ads->VideoAds1()->Fallback()) fallback->AvailableAt = -1;
    MsgBus::ShowVideo({});
    ASSERT_NE(presenter.session, nullptr);
    // Opening a rewarded ad drops its unit's stamp; the other keeps its own.
    EXPECT_EQ(ads->VideoAds2()->Primary().LoadedAt, c.secondShown ? -1 : c.stamp2);
    EXPECT_EQ(ads->VideoAds1()->Primary().LoadedAt, c.secondShown ? c.stamp1 : -1);
    presenter.PressClose();
    h.Frames(2);
  }
}

TEST_F(AdsModuleTest, StaleInterstitialIsDroppedAtTheReadinessTest) {
  Start();
  ASSERT_TRUE(ads->InterAdsIsLoaded());
  ASSERT_TRUE(ads->InterAds()->PrimaryReady());
  // Moves the clock without running frames, so no poll can replace the old ad before the readiness
  // test sees it.
  h.app.backend().AdvanceClock(3100);
  // The query has a side effect: finding the ad too old, it drops it, clears the stamp and posts
  // the CleanAds log.
  EXPECT_FALSE(ads->InterAds()->PrimaryReady());
  EXPECT_EQ(ads->InterAds()->Primary().LoadedAt, -1);
  EXPECT_TRUE(h.probe->Saw("UmengLog CleanAds Interstitial"));
}

TEST_F(AdsModuleTest, AnAdThatCannotShowLeavesTheCallbackPending) {
  Start();
  presenter.accept = false;
  MsgBus::ShowVideo(Collect());
  h.RunSeconds(2);
  // A refused show gives no answer, not a false one; the callback stays with the manager.
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(ads->HasPendingCallBack());
}

// Another desktop window holding the focus for a while is no absence: no ad on return.
TEST_F(AdsModuleTest, FocusLostToAnotherWindowIsNotTheBackground) {
  Start();
  // Play time, readiness, touch flag and absence match the background test below, so the kind of
  // event is the one difference.
  h.RunSeconds(60);
  ASSERT_TRUE(ads->InterAds()->PrimaryReady());
  RXUtilsAds::SetTouch(true);
  h.app.Inject(engine::BackendEvent::Kind::FocusLost);
  h.Frames(1);
  h.app.backend().AdvanceClock(25);
  h.app.Inject(engine::BackendEvent::Kind::FocusGained);
  h.Frames(1);
  EXPECT_EQ(presenter.shows, 0);
  EXPECT_EQ(Bridge().CountCalls("ShowOpenAd"), 0u);
}

TEST_F(AdsModuleTest, ComingBackFromTheBackground) {
  Start();
  h.RunSeconds(60);  // more than 60 s of play
  ASSERT_TRUE(ads->InterAds()->PrimaryReady());
  RXUtilsAds::SetTouch(true);
  h.app.Inject(engine::BackendEvent::Kind::Hidden);
  // The frame handles the Hidden event before the clock jumps, so the 25 s count as time away.
  h.Frames(1);
  EXPECT_EQ(Bridge().CountCalls("SetBadger"), 1u);  // version 30 >= 24
  // Leaving clears the touch flag that was set just before.
  EXPECT_FALSE(RXUtilsAds::IsTouch());
  h.app.backend().AdvanceClock(25);
  h.app.Inject(engine::BackendEvent::Kind::Shown);
  h.Frames(1);
  ASSERT_EQ(presenter.shows, 1);
  // 25 s away brings the interstitial; an absence of 5 s brings the app-open ad instead.
  EXPECT_EQ(presenter.session->Kind(), FullScreenKind::Interstitial);
  presenter.PressClose();
  h.Frames(2);
}

// The extra app-open ad before a video waits for ExtraOpenAdAfter seconds of real time since
// start-up (minus 10 s per earlier launch), not milliseconds.
TEST_F(AdsModuleTest, TheExtraAppOpenAdBeforeAVideoWaitsForItsSeconds) {
  Start();
  FourthStart();
  h.RunSeconds(60);
  // Both ads are ready, so a missing app-open ad can only come from the waiting time.
  ASSERT_TRUE(Bridge().IsOpenAdAvailable());
  ASSERT_TRUE(MsgBus::HasVideo());
  MsgBus::ShowVideo(Collect());
  // The count is still 0 because the start-up ad of FourthStart does not go through "ShowOpenAd".
  EXPECT_EQ(Bridge().CountCalls("ShowOpenAd"), 0u) << "a minute in: no app-open ad before the video";
  presenter.PressClose();
  h.Frames(3);

  h.app.backend().AdvanceClock(15000);
  // The clock jump ran no frames, and loaded ads can grow too old over it; these 25 s let the
  // units load anew.
  h.RunSeconds(25);
  Bridge().ReLoadOpenAds();
  ASSERT_TRUE(Bridge().IsOpenAdAvailable());
  ASSERT_TRUE(MsgBus::HasVideo());
  // Removes whatever the first video left, so that the last check sees this request alone.
  answers.clear();
  MsgBus::ShowVideo(Collect());
  EXPECT_EQ(Bridge().CountCalls("ShowOpenAd"), 1u) << "past 15000 s the app-open ad comes first";
  ASSERT_NE(presenter.session, nullptr);
  EXPECT_EQ(presenter.session->Kind(), FullScreenKind::AppOpen);
  h.RunSeconds(6);
  presenter.PressClose();
  h.Frames(2);
  // The video waited for it and plays next.
  ASSERT_NE(presenter.session, nullptr);
  EXPECT_EQ(presenter.session->Kind(), FullScreenKind::Rewarded);
  h.RunSeconds(16);
  presenter.PressClose();
  h.Frames(3);
  // One answer for two ads: closing the app-open ad gives none, and the true comes from the video.
  EXPECT_EQ(answers, Answers{true});
}

TEST_F(AdsModuleTest, AShortAbsenceShowsTheAppOpenAdAndHoldsTheInterstitialRule) {
  Start();
  FourthStart();
  h.RunSeconds(60);
  ASSERT_TRUE(Bridge().IsOpenAdAvailable());

  h.app.Inject(engine::BackendEvent::Kind::Hidden);
  h.Frames(1);
  h.app.backend().AdvanceClock(5);
  h.app.Inject(engine::BackendEvent::Kind::Shown);
  h.Frames(1);
  EXPECT_EQ(Bridge().CountCalls("ShowOpenAd"), 1u);
  // The start-up ad of FourthStart and this one.
  ASSERT_EQ(presenter.shows, 2);
  EXPECT_EQ(presenter.session->Kind(), FullScreenKind::AppOpen);
  h.RunSeconds(6);
  presenter.PressClose();
  h.Frames(2);

  Bridge().ReLoadOpenAds();
  // With the touch flag set and 25 s away, the background test gets an interstitial; here the
  // recent app-open ad must be what prevents it.
  RXUtilsAds::SetTouch(true);
  h.app.Inject(engine::BackendEvent::Kind::Hidden);
  h.Frames(1);
  h.app.backend().AdvanceClock(25);  // away long enough, but within 50 s of the app-open ad
  h.app.Inject(engine::BackendEvent::Kind::Shown);
  h.Frames(1);
  // The previous app-open ad opened some 31 s earlier (6 s watched, 25 s away), which is inside
  // the 50 s.
  EXPECT_EQ(Bridge().CountCalls("ShowOpenAd"), 2u);
  ASSERT_EQ(presenter.shows, 3) << "no interstitial, the app-open ad again";
  EXPECT_EQ(presenter.session->Kind(), FullScreenKind::AppOpen);
}

TEST_F(AdsModuleTest, UnknownConsentIsIgnoredAndRetriedEveryFifteenSeconds) {
  // The harness has already loaded the settings file, so this value replaces the file's before the
  // services read it.
  Settings::Current().Set("adsConsentStatus", "UNKNOWN");
  Start(1.0);
  EXPECT_EQ(ads->IsChildAds(), 0);
  // No ad units exist until consent is known.
  EXPECT_EQ(ads->VideoAds1(), nullptr);
  h.RunSeconds(15);
  // One request at the start and one after 15 s, by 16 s in all.
  EXPECT_EQ(Bridge().CountCalls("RequestConsentInfoUpdate"), 2u);
  ads->OkBack("NON_PERSONALIZED");
  EXPECT_EQ(ads->IsChildAds(), 1);
  EXPECT_NE(ads->VideoAds1(), nullptr);
  h.RunSeconds(20);
  // Once the consent is decided the retry stops: 20 more seconds add no request.
  EXPECT_EQ(Bridge().CountCalls("RequestConsentInfoUpdate"), 2u);
}

TEST_F(AdsModuleTest, OfflineNothingStartsAndVideosAnswerFalseWithTheNotice) {
  Settings::Current().Set("adsOffline", "true");
  Start();
  std::vector<std::string> notices;
  main->Hub()->Find<AdsModule>()->SetNotice([&](const std::string& text, Vec2 pos, float hold, int index) {
    notices.push_back(text);
    EXPECT_EQ(pos.x, ScreenInfo::CenterPos().x);
    EXPECT_FLOAT_EQ(hold, 0.5f);
    EXPECT_EQ(index, 0);
  });
  EXPECT_FALSE(ads->IsLinkAdsed());
  EXPECT_EQ(Bridge().CountCalls("RequestConsentInfoUpdate"), 0u);
  EXPECT_FALSE(MsgBus::HasVideo());
  MsgBus::ShowVideo(Collect());
  // The answer comes inside the call; no frame has run since.
  EXPECT_EQ(answers, Answers{false});
  const std::string key = "广告没有准备好,请保证网络通畅";
  // Falls back to the key itself where the language table has no entry, so the check holds either
  // way.
  EXPECT_EQ(notices, std::vector<std::string>{LocaleText::Get(key).value_or(key)});
}

TEST(AdsWithoutManagerTest, QueriesAnswerTheirDefaults) {
  test::ServicesHarness h;
  // No MainScript is booted here, so the test makes the bus itself, before the module, and then
  // calls the module's two start steps by hand.
  MsgBus bus;
  AdsModule module;
  module.OnCreate();
  module.InitMgr();  // no "main" object: no manager
  EXPECT_EQ(RXUtilsAds::Instance(), nullptr);
  // The defaults differ: without a manager the rewarded interstitial counts as available and the
  // video does not.
  EXPECT_TRUE(MsgBus::HasInterstitialVideo());
  EXPECT_FALSE(MsgBus::HasVideo());
  Answers answers;
  MsgBus::ShowVideo([&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, Answers{false});
}

}  // namespace
}  // namespace pl
