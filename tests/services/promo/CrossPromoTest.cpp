// Cross-promotion against a real HTTP server on loopback: the list and its icons, the window
// with one app per group, a tap, an install (a desktop entry in a temporary XDG folder) and
// the new-install report; bad answers and a silent server leave the stored list as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "framework/core/GameCore.h"
#include "framework/net/JsonUtil.h"
#include "framework/net/Serialization.h"
#include "tests/engine/TestSupport.h"
#include "tests/services/TempXdgFolders.h"
#include "tests/services/promo/PromoWorld.h"

namespace pl::test {
namespace {

// Plays whole launches of the promotion module against a loopback server, with the outcome read
// from three places: the saved list in the preferences, the static ReadyGames, and the server's
// log of requests and reports. A test first tells the server what to answer, then builds a world
// on the data folder and runs frames until the module has reacted. Building another world on the
// same folder plays the next launch, so the earlier world has to be gone by then.
const std::string kReferrer =
    "&referrer=utm_source=com_pairlink_game&utm_medium=com_pairlink_game&utm_term=com_pairlink_game"
    "&utm_content=com_pairlink_game&utm_campaign=com_pairlink_game";
const std::string kAppKey = "5f95246081665bb6535de5bb";  // field 1 of the settings' sign string

// Joins the text without any escaping, so names and packages must hold no quotes or backslashes.
// The fields img and _ClickNum are left out, as they belong to the player's side of a record.
std::string Record(int id, const std::string& pkg, const std::string& name, int group, int version = 1) {
  return "{\"id\":" + std::to_string(id) + ",\"pkg_name\":\"" + pkg + "\",\"name\":\"" + name +
         "\",\"game_type\":1,\"game_group\":" + std::to_string(group) + ",\"version\":" + std::to_string(version) + "}";
}

// Reads the preferences rather than the module's memory, so a check through this proves that the
// change was saved. Text that does not parse counts as an empty list.
std::vector<MoreGame> StoredGames(PromoWorld& w) {
  const auto list = JsonUtil::fromJson<Serialization<MoreGame>>(w.Stored());
  return list ? list->ToList() : std::vector<MoreGame>{};
}

// A copy: the list it comes from is often a temporary.
std::optional<MoreGame> Find(const std::vector<MoreGame>& games, int id) {
  for (const auto& g : games)
    if (g.id == id) return g;
  return std::nullopt;
}

// Binary mode keeps the bytes exact for comparing pictures. A file that cannot be opened gives an
// empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CrossPromoTest : public ::testing::Test {
protected:
  // A list of five: two apps of group 2, this app itself, and one whose package is no app id.
  void ServeGoodList() {
    server.Set("cfg/GetGameCount.json", {"5\n"});
    // The order matters: id 5 stands after id 2, which lets the failed-icon test see whether the
    // chain went on past 2.
    server.Set("cfg/more_game.json",
               {"[" + Record(1, "org.example.Alpha", "Alpha", 1) + "," + Record(2, "org.example.Beta", "Beta", 2) + "," +
                Record(5, "org.example.Gamma", "Gamma", 2) + "," + Record(3, "com.pairlink.game", "Pairlink", 3) + "," +
                Record(4, "../../etc/passwd", "Evil", 4) + "]"});
    // Icons exist for the four records that should be kept. Id 4 gets none, and its requests are
    // counted instead.
    server.SetIcon("icon_ms/1_s.png", "UI/Game/themes/zt_fruit.png");
    server.SetIcon("icon_ms/2_s.png", "UI/Game/themes/zt_bird.png");
    server.SetIcon("icon_ms/5_s.png", "UI/Game/themes/zt_car.png");
    server.SetIcon("icon_ms/3_s.png", "UI/Game/themes/zt_drink.png");
  }
  // A world that has fetched the good list and saved every icon.
  std::unique_ptr<PromoWorld> FetchedWorld() {
    ServeGoodList();
    auto w = std::make_unique<PromoWorld>(data.path(), &server);
    // Three and not five: id 3 is this app and id 4 is dropped, which leaves Alpha, Beta and
    // Gamma.
    EXPECT_TRUE(w->RunUntil([] { return CrossPromoModule::ReadyGames.size() == 3; }));
    return w;
  }

  // Belongs to the fixture and not to a world, so preferences and icons carry over from one launch
  // to the next within a test.
  engine::test::TempDir data;
  TempXdgFolders xdg;
  PromoServer server;  // outlives every world: a silent request ends with the app
};

TEST_F(CrossPromoTest, AGoodListSavesTheIconsAndListsOneAppPerGroupButNeverThisApp) {
  auto w = FetchedWorld();
  // This app's own record is kept (with its icon) but never ready; the bad package is dropped.
  std::vector<std::string> ready;
  for (const MoreGame* g : CrossPromoModule::ReadyGames) ready.push_back(g->pkg_name);
  EXPECT_EQ(ready, (std::vector<std::string>{"org.example.Alpha", "org.example.Beta", "org.example.Gamma"}));
  EXPECT_TRUE(CrossPromoModule::CanOpen);
  const auto stored = StoredGames(*w);
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_FALSE(Find(stored, 4));
  for (int id : {1, 2, 3, 5}) {
    ASSERT_TRUE(Find(stored, id)) << id;
    EXPECT_EQ(Find(stored, id)->img, 1) << id;
    // A PNG file starts with one non-text byte and then the letters PNG, so this shows that a real
    // picture was saved, not just the flag set.
    EXPECT_EQ(Bytes(data.File(std::to_string(id) + "_s.png")).substr(1, 3), "PNG") << id;
  }
  EXPECT_EQ(server.CountRequests("icon_ms/4_s.png"), 0);
  EXPECT_EQ(server.CountRequests("cfg/GetGameCount.json"), 1);

  IMsgResult* canOpen = MsgBus::PostNil(MsgId::MoreGameCanOpen);
  ASSERT_NE(canOpen, nullptr);
  EXPECT_TRUE(canOpen->AsBool());
  w->Open();
  ASSERT_TRUE(w->Window()->IsShowing());
  // Beta and Gamma share a group: one of them shows.
  std::vector<std::string> shown = w->Shown();
  // Sorted because the test relies on no order in the window; Alpha then comes first whichever app
  // stands for group 2.
  std::sort(shown.begin(), shown.end());
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "Alpha");
  EXPECT_TRUE(shown[1] == "Beta" || shown[1] == "Gamma") << shown[1];
  ui::GList* list = w->List();
  // A search with rfind from position 0 can match only at the start, so this checks that the icon
  // address begins with the data folder, meaning the saved file is shown and not a remote one.
  for (int i = 0; i < list->NumChildren(); ++i)
    EXPECT_EQ(list->GetChildAt(i)->Icon().rfind("file://" + data.path() + "/", 0), 0u) << list->GetChildAt(i)->Icon();
  // The total counts ready apps, not rows: three apps although only two are listed.
  EXPECT_NE(w->Window()->GetView()->GetChild("_DescLab")->Text().find("0/3"), std::string::npos);
  w->Back();
  EXPECT_FALSE(w->Window()->IsShowing());
  // The callback adds 1 for true and 100 for false, so exactly 1 means a single call with true.
  EXPECT_EQ(w->closeCallbacks, 1);
}

TEST_F(CrossPromoTest, TappingInstallingAndReopeningReportsOneDownloadAndOneInstall) {
  auto w = FetchedWorld();
  w->Open();
  w->TapShown("Alpha");
  // The referrer goes to the bridge along with the package, but the address opened on the desktop
  // holds the package alone.
  EXPECT_EQ(w->Bridge().LastCall("JumpAppStoreURL")->args,
            (std::vector<std::string>{"activity", "org.example.Alpha" + kReferrer}));
  EXPECT_EQ(w->Device().openedUrls, std::vector<std::string>{"appstream://org.example.Alpha"});
  EXPECT_EQ(w->probe->Count("UmengLog JumMoreGame org.example.Alpha"), 1);
  EXPECT_EQ(Find(StoredGames(*w), 1)->_ClickNum, 1);  // saved at once
  w->Close();

  xdg.Install("org.example.Alpha");
  // Opening the window is what notices the install here, as the app was installed while the same
  // launch went on.
  w->Open();
  EXPECT_EQ(w->probe->Count("CompleteTask 8 1 1"), 1);
  EXPECT_EQ(w->Shown().size(), 1u);  // the installed app is not shown
  // An installed app leaves the rows but stays in the total, hence 1 of 3.
  EXPECT_NE(w->Window()->GetView()->GetChild("_DescLab")->Text().find("1/3"), std::string::npos);
  // Both conditions are needed: nothing is in flight before the report is sent either, and the
  // server logs a report before its answer has arrived.
  ASSERT_TRUE(w->RunUntil([&] { return !w->promo->ReportInFlight() && !server.Reports().empty(); }));
  EXPECT_EQ(server.Reports(), std::vector<std::string>{"1|" + kAppKey});
  EXPECT_EQ(w->StoredNewUsers(), 0);
  EXPECT_EQ(Find(StoredGames(*w), 1)->_ClickNum, 0);
  w->Close();

  // Opened again, or started again: nothing more to count or report.
  w->Open();
  w->Close();
  // The old world must end before the next is built, because its destructor resets the shared
  // settings and would wipe the hosts the new one has just set.
  w.reset();
  PromoWorld again(data.path(), &server);
  again.RunFor(0.5);
  EXPECT_EQ(again.probe->Count("CompleteTask 8 1 1"), 0);
  EXPECT_EQ(server.Reports().size(), 1u);
}

TEST_F(CrossPromoTest, AnInstallFoundAtTheNextStartCountsOnce) {
  {
    auto w = FetchedWorld();
    w->Open();
    w->TapShown("Alpha");
    // Two taps on one app must still lead to one counted install.
    w->TapShown("Alpha");
  }
  xdg.Install("org.example.Alpha", true);
  PromoWorld next(data.path(), &server);
  // The window is never opened in this launch, so the start alone has to find the install.
  ASSERT_TRUE(next.RunUntil([&] { return !server.Reports().empty() && !next.promo->ReportInFlight(); }));
  EXPECT_EQ(next.probe->Count("CompleteTask 8 1 1"), 1);
  EXPECT_EQ(server.Reports(), std::vector<std::string>{"1|" + kAppKey});
  EXPECT_EQ(next.StoredNewUsers(), 0);
}

TEST_F(CrossPromoTest, AReportNotAnsweredOkKeepsItsCountForTheNext) {
  // A count of zero leaves the list alone, so the reports are the traffic that matters here.
  server.Set("cfg/GetGameCount.json", {"0"});
  PromoWorld w(data.path(), &server);
  // Wrong text with a good status, the right text with a bad status, and an empty body: a report
  // is accepted only when status and text are both right.
  const Reply failures[] = {{"fail"}, {"Ok", 500}, {"", 200}};
  int sent = 0;
  for (const Reply& failure : failures) {
    SCOPED_TRACE(failure.body + " " + std::to_string(failure.status));
    server.SetReport(failure);
    // The first round adds one install. Later rounds post 0, which adds nothing but sends what is
    // still owed, so each report says 1 again.
    MsgBus::PostInt(MsgId::UpdateMatrixGame, sent == 0 ? 1 : 0);
    ++sent;
    ASSERT_TRUE(w.RunUntil([&] { return server.Reports().size() == static_cast<std::size_t>(sent) && !w.promo->ReportInFlight(); }));
    EXPECT_EQ(server.Reports().back(), "1|" + kAppKey);
    EXPECT_EQ(w.StoredNewUsers(), 1);
  }
  // Two installs while the answer is on its way: neither is lost, neither counted twice.
  server.SetReport({"Ok\n"});
  // One install is still owed, so this post sends a report of 2. The next post finds it in flight
  // and only raises the stored count, to 3.
  MsgBus::PostInt(MsgId::UpdateMatrixGame, 1);
  MsgBus::PostInt(MsgId::UpdateMatrixGame, 1);
  EXPECT_EQ(w.StoredNewUsers(), 3);
  ASSERT_TRUE(w.RunUntil([&] { return server.Reports().size() == 4u && !w.promo->ReportInFlight(); }));
  EXPECT_EQ(server.Reports().back(), "2|" + kAppKey);
  // The accepted report takes off the 2 it carried instead of clearing the count: 3 - 2 = 1, the
  // install that came in between.
  EXPECT_EQ(w.StoredNewUsers(), 1);
  MsgBus::PostInt(MsgId::UpdateMatrixGame, 0);
  ASSERT_TRUE(w.RunUntil([&] { return server.Reports().size() == 5u && !w.promo->ReportInFlight(); }));
  EXPECT_EQ(server.Reports().back(), "1|" + kAppKey);
  EXPECT_EQ(w.StoredNewUsers(), 0);
  MsgBus::PostInt(MsgId::UpdateMatrixGame, 0);  // nothing left: nothing sent
  w.RunFor(0.3);
  EXPECT_EQ(server.Reports().size(), 5u);
}

TEST_F(CrossPromoTest, ARecordWhoseVersionChangedIsDownloadedAgain) {
  auto w = FetchedWorld();
  w.reset();
  const std::string before = Bytes(data.File("1_s.png"));
  struct Case {
    int version;
    int downloads;
  };
  // The stored version is 1, so the first case downloads nothing and the second fetches the icon
  // once. The second case relies on the first having left version 1 in place.
  for (const Case c : {Case{1, 0}, Case{2, 1}}) {
    SCOPED_TRACE(c.version);
    server.Set("cfg/more_game.json", {"[" + Record(1, "org.example.Alpha", "Alpha 2", 1, c.version) + "]"});
    // A different picture from the first launch, so the saved bytes tell whether the icon was
    // fetched again.
    server.SetIcon("icon_ms/1_s.png", "UI/Game/themes/zt_home.png");
    const int earlier = server.CountRequests("icon_ms/1_s.png");
    PromoWorld again(data.path(), &server);
    // In the second case the name is already stored from the first, so the wait also asks for
    // Started.
    ASSERT_TRUE(again.RunUntil([&] {
      const auto alpha = Find(StoredGames(again), 1);
      return alpha && alpha->name == "Alpha 2" && again.promo->Started();
    }));
    again.RunFor(0.5);
    EXPECT_EQ(server.CountRequests("icon_ms/1_s.png") - earlier, c.downloads);
    const std::optional<MoreGame> alpha = Find(StoredGames(again), 1);
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->version, c.version);
    EXPECT_EQ(alpha->img, 1);
    EXPECT_EQ(Bytes(data.File("1_s.png")) != before, c.downloads == 1);
    // The new list names only id 1, yet Beta and Gamma stay ready: records missing from an answer
    // are not removed.
    EXPECT_EQ(CrossPromoModule::ReadyGames.size(), 3u);
  }
}

TEST_F(CrossPromoTest, BadAnswersAndASilentServerLeaveTheStoredListAndTheGameRuns) {
  {
    auto w = FetchedWorld();
  }
  struct Case {
    const char* name;
    Reply count;
    Reply list;
  };
  const Case cases[] = {
      {"empty count", {""}, {"[]"}},
      {"zero count", {"0"}, {"[]"}},
      {"count is no number", {"five"}, {"[]"}},
      {"garbage list", {"3"}, {"{\"target\":[{\"id\":1,"}},
      {"list of the wrong type", {"3"}, {"[{\"id\":\"one\",\"pkg_name\":7}]"}},
      {"empty list", {"3"}, {"[]"}},
      {"null list", {"3"}, {"null"}},
      {"count 500", {"3", 500}, {"[]"}},
      {"list 500", {"3"}, {Record(9, "org.example.New", "New", 9), 500}},
      {"count never answers", {"", 200, true}, {"[]"}},
      {"list never answers", {"3"}, {"", 200, true}},
  };
  // A world without hosts reads the saved text with no fetch that could change it. It ends inside
  // the lambda, before the first case starts.
  const std::string stored = [&] {
    PromoWorld probe(data.path(), nullptr);
    return probe.Stored();
  }();
  ASSERT_FALSE(stored.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.Set("cfg/GetGameCount.json", c.count);
    server.Set("cfg/more_game.json", c.list);
    PromoWorld w(data.path(), &server);
    // A fixed time, because the silent cases have no event to wait for.
    w.RunFor(0.6);
    EXPECT_TRUE(w.promo->Started());
    EXPECT_EQ(w.Stored(), stored);
    EXPECT_EQ(CrossPromoModule::ReadyGames.size(), 3u);
    // The game goes on: the window opens on the stored apps and frames keep coming.
    const double before = w.t.app->time().unscaledTime();
    w.Open();
    EXPECT_EQ(w.Shown().size(), 2u);
    w.Close();
    EXPECT_GT(w.t.app->time().unscaledTime(), before);
  }
}

TEST_F(CrossPromoTest, AFailedIconStopsTheChainUntilTheNextRun) {
  ServeGoodList();
  server.Set("icon_ms/2_s.png", {"<html>oops</html>", 500});
  {
    PromoWorld w(data.path(), &server);
    ASSERT_TRUE(w.RunUntil([&] { return server.CountRequests("icon_ms/2_s.png") == 1; }));
    w.RunFor(0.5);
    // Id 5 is next after 2 in the list, so no request for it shows that the chain stopped.
    EXPECT_EQ(server.CountRequests("icon_ms/5_s.png"), 0);
    std::vector<std::string> ready;
    for (const MoreGame* g : CrossPromoModule::ReadyGames) ready.push_back(g->pkg_name);
    EXPECT_EQ(ready, std::vector<std::string>{"org.example.Alpha"});
    EXPECT_EQ(Find(StoredGames(w), 2)->img, 0);
    // The body of a failed answer must not be left on disk as an icon.
    EXPECT_FALSE(std::filesystem::exists(data.File("2_s.png")));
  }
  server.SetIcon("icon_ms/2_s.png", "UI/Game/themes/zt_bird.png");
  PromoWorld next(data.path(), &server);
  ASSERT_TRUE(next.RunUntil([] { return CrossPromoModule::ReadyGames.size() == 3; }));
  EXPECT_EQ(server.CountRequests("icon_ms/1_s.png"), 1);  // kept from the first run
}

TEST_F(CrossPromoTest, NoNetworkWithoutAHostOrRoomOrAnOpenGateOrDuringAGame) {
  ServeGoodList();
  {
    // Free space of exactly MinFreeDisk is not enough; the module needs more than that.
    PromoWorld w(data.path(), &server, [] { return true; }, CrossPromoModule::MinFreeDisk);
    w.RunFor(0.3);
    EXPECT_FALSE(w.promo->Started());
  }
  {
    PromoWorld w(data.path(), nullptr);  // the shipped settings: no host
    w.RunFor(0.5);
    EXPECT_FALSE(w.promo->Started());
    IMsgResult* canOpen = MsgBus::PostNil(MsgId::MoreGameCanOpen);
    ASSERT_NE(canOpen, nullptr);
    EXPECT_FALSE(canOpen->AsBool());
  }
  {
    bool gate = false;
    // The gate is captured by reference, so the test can open it while the world runs; the module
    // has to ask again and not just once at boot.
    PromoWorld w(data.path(), &server, [&gate] { return gate; });
    w.RunFor(0.3);
    EXPECT_FALSE(w.promo->Started());
    gate = true;
    GameCore::IsPlaying = true;  // the list comes, the icons wait for the game to end
    ASSERT_TRUE(w.RunUntil([&] { return server.CountRequests("cfg/more_game.json") == 1; }));
    w.RunFor(0.4);
    EXPECT_EQ(server.CountRequests("icon_ms/1_s.png"), 0);
    // This lets the icons come and also puts the static flag back for the tests that follow.
    GameCore::IsPlaying = false;
    EXPECT_TRUE(w.RunUntil([] { return CrossPromoModule::ReadyGames.size() == 3; }));
  }
  // Three worlds but one request: the full disk and the missing host kept the first two off the
  // network.
  EXPECT_EQ(server.CountRequests("cfg/GetGameCount.json"), 1);
}

}  // namespace
}  // namespace pl::test
