// The settings, review, share and pause modules with their windows, on the real packages and
// the desktop bridge.
#include <gtest/gtest.h>

#include <string>

#include "economy/TaskType.h"
#include "framework/config/Settings.h"
#include "framework/locale/LocaleMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/ui/PauseWndBase.h"
#include "shell/GoodWnd.h"
#include "shell/LanguageWnd.h"
#include "shell/SettingWnd.h"
#include "shell/ShareFriendWnd.h"
#include "tests/shell/ShellWorld.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GList.h"

namespace pl {
namespace {

// Drives the shell modules through bus posts and taps on their real windows, then checks three
// traces: what the probe recorded, what the desktop bridge and fake device were asked to do, and
// what was stored in the prefs. A typical test posts an open message, runs a second of frames so
// the window is up, fetches it from its module and taps its children. Posts answer synchronously,
// and a missing answer reads as -1 so it cannot pass for a 0 or 1. Recorded posts and bridge calls
// pile up within a test, so later counts include earlier steps unless the probe is cleared.
int AnswerInt(IMsgResult* r) { return r ? r->AsInt() : -1; }

// A missing child fails the test but still yields a usable button: the shared static one stands
// in, so the caller's next lines run without a null dereference.
ui::GButton& Child(BaseWnd& w, const std::string& name) {
  auto* b = w.GetView() ? w.GetView()->GetChildAs<ui::GButton>(name) : nullptr;
  EXPECT_NE(b, nullptr) << name;
  static ui::GButton none;
  return b ? *b : none;
}

// The world is a member, so it has already booted when SetUp resets the language, and it is still
// alive when TearDown does so again. The language manager is a singleton and would otherwise carry
// a choice into the next test.
class ShellTest : public ::testing::Test {
protected:
  void SetUp() override { LocaleMgr::Instance().Reset(); }
  void TearDown() override { LocaleMgr::Instance().Reset(); }
  test::ShellWorld w;
};

TEST_F(ShellTest, SettingsHandlersAnswerOneAndOpenTheirWindows) {
  EXPECT_EQ(AnswerInt(MsgBus::PostNil(MsgId::OpenSettingWnd)), 1);
  EXPECT_EQ(AnswerInt(MsgBus::PostNil(MsgId::OpenLanguageWnd)), 1);
  // One second is 20 frames at this world's 20 fps.
  w.Seconds(1);
  auto& settings = w.Module<SettingsModule>();
  ASSERT_NE(settings.SettingWindow(), nullptr);
  ASSERT_NE(settings.LanguageWindow(), nullptr);
  EXPECT_TRUE(settings.SettingWindow()->IsShowing());
  EXPECT_TRUE(settings.LanguageWindow()->IsShowing());

  EXPECT_EQ(AnswerInt(MsgBus::PostNil(MsgId::OpenHelpWnd)), 1);
  const auto guide = w.probe->Of(MsgId::OpenGuide);
  ASSERT_EQ(guide.size(), 1u);
  EXPECT_EQ(guide[0].ints, (std::vector<int>{0, 1}));

  EXPECT_EQ(AnswerInt(MsgBus::PostNil(MsgId::OpenPrivacyURL)), 1);
  ASSERT_FALSE(w.Device().openedUrls.empty());
  EXPECT_EQ(w.Device().openedUrls.back(), ScreenInfo::PrivacyURL());
}

TEST_F(ShellTest, SettingSwitchesShowStoredStatesAndPostEachNewState) {
  struct Case {
    const char* button;
    // A pointer to member lets each row name the world field that the probe's reply reads when the
    // window asks for its state.
    int test::ShellWorld::*stored;
    MsgId change;
  };
  const Case cases[] = {{"_SoundBtn", &test::ShellWorld::sound, MsgId::SwitchSoundStatus},
                        {"_MusicBtn", &test::ShellWorld::music, MsgId::SwitchBgSoundStatus},
                        {"_VibBtn", &test::ShellWorld::vibrate, MsgId::OpenVibrator}};
  MsgBus::PostNil(MsgId::OpenSettingWnd);
  w.Seconds(1);
  SettingWnd& wnd = *w.Module<SettingsModule>().SettingWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ui::GButton& b = Child(wnd, c.button);
    const bool stored = w.*c.stored == 1;
    EXPECT_EQ(b.Selected(), stored);
    w.TapCentre(b);
    w.TapCentre(b);
    // With sound stored as 1 the two taps must post 0 then 1; with music stored as 0, 1 then 0.
    // The probe records the posts without touching the field, so the second value has to follow
    // from the switch's own state.
    EXPECT_EQ(w.probe->Ints(c.change), (std::vector<int>{stored ? 0 : 1, stored ? 1 : 0}));
  }
  // The language row shows the current language's own name.
  ui::GObject* desc = Child(wnd, "_LgeBtn").GetChild("desc");
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(desc->Text(), LocaleMgr::Instance().CurrentDisplayName());
}

TEST_F(ShellTest, LanguageListMarksCurrentAndAClickChangesAndStoresIt) {
  LocaleMgr::Instance().ChangeLanguage("English");
  // Drops whatever the change to English posted, so the ChangeLge counts below cover the clicks
  // alone.
  w.probe->posted.clear();
  MsgBus::PostNil(MsgId::OpenLanguageWnd);
  w.Seconds(1);
  LanguageWnd& wnd = *w.Module<SettingsModule>().LanguageWindow();
  auto* list = wnd.GetView()->GetChildAs<ui::GList>("_List");
  ASSERT_NE(list, nullptr);
  const auto langs = LocaleMgr::Languages();
  ASSERT_EQ(list->NumItems(), static_cast<int>(langs.size()));
  const int zh = LocaleMgr::IndexOf("ChineseSimplified").value_or(-1);
  // Stops here if the language is unknown, before -1 is used as a row index.
  ASSERT_GE(zh, 0);
  for (int i = 0; i < list->NumItems(); ++i) {
    auto* b = dynamic_cast<ui::GButton*>(list->ItemAt(i));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Text(), langs[static_cast<std::size_t>(i)].displayName);
    EXPECT_EQ(b->Selected(), langs[static_cast<std::size_t>(i)].name == "English") << i;
  }
  auto* chinese = dynamic_cast<ui::GButton*>(list->ItemAt(zh));
  // The tap goes to a screen position, so the row is scrolled into view and given two frames
  // before its centre is read.
  list->ScrollToView(zh);
  w.Frames(2);
  w.TapCentre(*chinese);
  EXPECT_EQ(LocaleMgr::Instance().Current(), "ChineseSimplified");
  EXPECT_EQ(PlayerPrefsMgr::GetString(std::string(LocaleMgr::kPrefKey)), "ChineseSimplified");
  EXPECT_EQ(w.probe->Of(MsgId::ChangeLge).size(), 1u);
  for (int i = 0; i < list->NumItems(); ++i)
    EXPECT_EQ(dynamic_cast<ui::GButton*>(list->ItemAt(i))->Selected(), i == zh) << i;

  // Opened again while shown: still one row per language, each click one change.
  MsgBus::PostNil(MsgId::OpenLanguageWnd);
  w.Seconds(1);
  list = wnd.GetView()->GetChildAs<ui::GList>("_List");
  ASSERT_EQ(list->NumItems(), static_cast<int>(langs.size()));
  list->ScrollToView(0);
  w.Frames(2);
  w.TapCentre(*list->ItemAt(0));
  EXPECT_EQ(LocaleMgr::Instance().Current(), langs[0].name);
  // The probe was not cleared since the first click, so one more change makes two. A row that kept
  // a second click handler after the reopening would make it three.
  EXPECT_EQ(w.probe->Of(MsgId::ChangeLge).size(), 2u);
}

TEST_F(ShellTest, FeedbackMailReachesTheBridgeWithTheAppData) {
  EXPECT_EQ(AnswerInt(MsgBus::PostNil(MsgId::SendEmail)), 1);
  const auto calls = w.Calls("SendEmail");
  ASSERT_EQ(calls.size(), 1u);
  const auto& a = calls[0].args;
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[1], Settings::Current().GetString("supportEmail"));
  EXPECT_FALSE(a[1].empty());
  // Five line breaks, 51 dashes and a line break: the first 57 characters of the body, leaving
  // room for the player to write above the app data.
  const std::string head = "\n\n\n\n\n" + std::string(51, '-') + "\n";
  EXPECT_EQ(a[3].substr(0, head.size()), head);
  // Searching for one joined string also fixes the order: the package name and the version stand
  // on adjacent lines.
  EXPECT_NE(a[3].find("\n" + w.Bridge().GetPkgName() + "\n" + Settings::Current().GetString("version") + "\n"),
            std::string::npos);
  EXPECT_FALSE(a[4].empty());
  ASSERT_EQ(w.Device().openedUrls.size(), 1u);
  EXPECT_EQ(w.Device().openedUrls[0].rfind("mailto:", 0), 0u);
}

TEST_F(ShellTest, ReviewPromptWaitsForSixMinutesUnlessAsked) {
  auto& review = w.Module<ReviewModule>();
  // The handler answers 1 even when it declines to open, so only the window pointer tells the two
  // outcomes apart.
  EXPECT_EQ(AnswerInt(MsgBus::PostInt(MsgId::OpenGoodWnd, 0)), 1);
  EXPECT_EQ(review.Window(), nullptr);
  // Booting may already have counted some play time, so only the remainder is fed in, which lands
  // the total exactly on the delay. The limit is exclusive: one more millisecond is needed.
  review.OnUpdate(static_cast<float>(ReviewModule::ReviewDelay - review.PlayMs()));
  MsgBus::PostInt(MsgId::OpenGoodWnd, 0);
  EXPECT_EQ(review.Window(), nullptr) << "opened at exactly the delay";
  review.OnUpdate(1);
  MsgBus::PostInt(MsgId::OpenGoodWnd, 0);
  ASSERT_NE(review.Window(), nullptr);
  w.Seconds(1);
  EXPECT_TRUE(review.Window()->IsShowing());
}

TEST_F(ShellTest, ThreeStarsOnlyLightFourSendToTheStoreForGood) {
  auto& review = w.Module<ReviewModule>();
  EXPECT_FALSE(MsgBus::PostNil(MsgId::CanReview)->AsBool());
  // The value 1 is the explicit request, which opens the prompt without the wait; 0 is subject to
  // it.
  MsgBus::PostInt(MsgId::OpenGoodWnd, 1);
  w.Seconds(1);
  GoodWnd& wnd = *review.Window();
  ui::Controller* tab = wnd.GetView()->GetController("_Tab");
  ASSERT_NE(tab, nullptr);

  w.TapCentre(Child(wnd, "3"));
  EXPECT_EQ(tab->SelectedIndex(), 3);
  // A tap on 3 lights buttons 1 to 3 and leaves 4 and 5 dark.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Child(wnd, std::to_string(k)).Selected(), k <= 3) << k;
  EXPECT_TRUE(w.Calls("JumpAppStore").empty());
  EXPECT_FALSE(MsgBus::PostNil(MsgId::CanReview)->AsBool());

  // With three stars chosen this button sends the feedback mail, and the window stays open for the
  // next tap.
  w.TapCentre(Child(wnd, "_GoodBtn"));
  EXPECT_EQ(w.Calls("SendEmail").size(), 1u);

  w.TapCentre(Child(wnd, "4"));
  w.Seconds(1);
  EXPECT_FALSE(wnd.IsShowing());
  EXPECT_EQ(w.Calls("JumpAppStore").size(), 1u);
  // Despite its name, this query answers false before the store visit and true after it.
  EXPECT_TRUE(MsgBus::PostNil(MsgId::CanReview)->AsBool());
  EXPECT_EQ(PlayerPrefsMgr::GetInt(ReviewModule::OpenedStoreKey, 0), 1);

  // After the visit the timer stops and only an explicit request opens the prompt.
  const double played = review.PlayMs();
  review.OnUpdate(ReviewModule::ReviewDelay * 2);
  EXPECT_EQ(review.PlayMs(), played);
  MsgBus::PostInt(MsgId::OpenGoodWnd, 0);
  w.Seconds(1);
  EXPECT_FALSE(wnd.IsShowing());
}

// Uses no fixture, so it resets the language itself. The modules made here are outside the hub, so
// InitMgr is called by hand, after the key is written because that is when it is read.
TEST(ShellReview, StoredVisitIsLoadedAtStart) {
  LocaleMgr::Instance().Reset();
  test::ShellWorld w;
  PlayerPrefsMgr::SetInt(ReviewModule::OpenedStoreKey, 1);
  ReviewModule fresh;
  fresh.InitMgr();
  EXPECT_TRUE(fresh.OpenedStore());
  PlayerPrefsMgr::SetInt(ReviewModule::OpenedStoreKey, 2);
  ReviewModule other;
  other.InitMgr();
  EXPECT_FALSE(other.OpenedStore()) << "only the value 1 means a visit";
}

TEST_F(ShellTest, ShareCopiesTheTextAndCountsTheTask) {
  EXPECT_EQ(AnswerInt(MsgBus::PostNil(MsgId::OnShare)), 1);
  const auto clip = w.Calls("copyTextToClipboard");
  ASSERT_EQ(clip.size(), 1u);
  ASSERT_EQ(clip[0].args.size(), 3u);
  EXPECT_FALSE(clip[0].args[1].empty());
  EXPECT_EQ(w.Device().clipboard, clip[0].args[2]);
  EXPECT_NE(w.Device().clipboard.find("130"), std::string::npos);
  auto tasks = w.probe->Of(MsgId::CompleteTask);
  ASSERT_EQ(tasks.size(), 1u);
  // The numbers are the task type, the value and the flag, in the order the probe copies them.
  EXPECT_EQ(tasks[0].ints, (std::vector<int>{static_cast<int>(TaskType::Daily_Share), 1, 1}));

  w.probe->posted.clear();
  // Unlike OnShare, this handler gives no answer object.
  EXPECT_EQ(MsgBus::PostNil(MsgId::OnYoutube), nullptr);
  ASSERT_EQ(w.Calls("JumpYoutubeURL").size(), 1u);
  tasks = w.probe->Of(MsgId::CompleteTask);
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0].ints, (std::vector<int>{static_cast<int>(TaskType::Youtube), 1, 1}));
  const auto logs = w.probe->Of(MsgId::UmengLog);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].texts, (std::vector<std::string>{"youtube", "任务点击跳转YOUTUBE"}));
}

TEST_F(ShellTest, ShareFriendButtonSharesAndCloses) {
  EXPECT_EQ(AnswerInt(MsgBus::PostNil(MsgId::OpenShareFriend)), 1);
  w.Seconds(1);
  ShareFriendWnd& wnd = *w.Module<ShareModule>().Window();
  ASSERT_TRUE(wnd.IsShowing());
  w.TapCentre(Child(wnd, "_ShareBtn"));
  w.Seconds(1);
  EXPECT_FALSE(wnd.IsShowing());
  EXPECT_EQ(w.Calls("copyTextToClipboard").size(), 1u);
}

// Replaces the real opening with a count, so no view is needed. The counter belongs to the test
// because the module owns the window.
class CountingPause : public PauseWndBase {
public:
  explicit CountingPause(int& opens) : opens_(opens) {}
  void Open() override { ++opens_; }

protected:
  void OnRestart() override {}
  void OnHome() override {}

private:
  int& opens_;
};

TEST_F(ShellTest, PauseKindTwoOpensTheBlockPuzzleWindowOthersTheTileOne) {
  auto& pause = w.Module<PauseModule>();
  EXPECT_EQ(MsgBus::PostInt(MsgId::OpenPauseWnd, 2), nullptr);  // no window supplied yet
  int elsOpens = 0, kuvOpens = 0, made = 0;
  pause.SetElsFactory([&] { ++made; return std::make_unique<CountingPause>(elsOpens); });
  pause.SetKuvFactory([&] { ++made; return std::make_unique<CountingPause>(kuvOpens); });
  // Kind 2 occurs twice, and 1, 0 and 7 go to the other window, giving 2 and 3. The post made
  // before the factories were set counts for neither.
  for (int kind : {2, 1, 0, 2, 7}) EXPECT_EQ(MsgBus::PostInt(MsgId::OpenPauseWnd, kind), nullptr);
  EXPECT_EQ(elsOpens, 2);
  EXPECT_EQ(kuvOpens, 3);
  EXPECT_EQ(made, 2) << "each window is made once and reused";
  EXPECT_NE(pause.ElsWindow(), pause.KuvWindow());
}

}  // namespace
}  // namespace pl
