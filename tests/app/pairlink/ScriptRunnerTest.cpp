// The runner's commands against a small window, with touches through the headless
// backend's event path.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>

#include "app/pairlink/LineFeed.h"
#include "app/pairlink/ScriptRunner.h"
#include "engine/WallClock.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/time/DateUtil.h"
#include "tests/framework/ui/WndTestSupport.h"
#include "ui/GButton.h"

namespace pl::test {
namespace {

// A window on a running app, with a probe that answers GetCoin with 100. The counters show which
// touches reached the window: clicks on the coin button and moves over the view. The runner stays
// a member after Run so that a test can still ask for its exit code; being declared last, it is
// destroyed before the window and the app.
struct RunnerWorld {
  RunnerWorld() : w([](PostProbe& p) { p.Reply(MsgId::GetCoin, [] { return MsgRstInt::Create(100); }); }) {
    wnd.Open();
    w.Seconds(0.5);
    wnd.CoinButton()->OnClick([this](ui::EventContext&) { ++clicks; });
    wnd.GetView()->OnTouchMove([this](ui::EventContext&) { ++moves; });
  }
  // Runs the script to its end; the lines it printed.
  std::vector<std::string> Run(std::vector<std::string> script) {
    std::ostringstream out;
    runner = std::make_unique<ScriptRunner>(*w.t.app, std::move(script), out);
    runner->Attach();
    // The loop ends when the runner asks the app to quit. The cap of 600 frames keeps a script
    // that never ends from hanging the test, so a longer script would have its output cut short.
    for (int i = 0; i < 600 && !w.t.app->QuitRequested(); ++i) w.t.app->Frame();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  WndWorld w;
  TestWnd wnd{"PlainWnd"};
  std::unique_ptr<ScriptRunner> runner;
  int clicks = 0;
  int moves = 0;
};

// A value kept in the engine's store directly shows as it is now, also after a read through the
// cache of PlayerPrefsMgr; a value still pending in that cache shows too.
TEST(ScriptRunner, PrefShowsValuesKeptInTheEngineStoreAsTheyAreNow) {
  // The order matters: the first GetString brings [1,0] into the cache, then the engine's store is
  // changed behind it. A runner that trusted the cache would print the old value. Cached takes the
  // other way and is set through PlayerPrefsMgr alone.
  RunnerWorld r;
  r.w.t.app->prefs().SetString("Direct", "[1,0]");
  ASSERT_EQ(PlayerPrefsMgr::GetString("Direct"), "[1,0]");
  r.w.t.app->prefs().SetString("Direct", "[1,1]");
  PlayerPrefsMgr::SetInt("Cached", 5);
  EXPECT_EQ(r.Run({"pref Direct", "expect pref Direct [1,1]", "pref Cached"}),
            (std::vector<std::string>{"pref: Direct = [1,1]", "expect: ok", "pref: Cached = 5"}));
}

TEST(ScriptRunner, TapsGoThroughTheInputPath) {
  RunnerWorld r;
  // The same point is worked out here and by the tap command, so the printed position can be
  // compared exactly. Tapping it again by coordinates must give the second click.
  const ui::Vec2 c = r.wnd.CoinButton()->LocalToRoot({60, 30});
  const std::string xy = std::to_string(static_cast<int>(c.x)) + " " + std::to_string(static_cast<int>(c.y));
  const auto lines = r.Run({"tap PlainWnd/_CoinBtn", "frames 1", "tapxy " + xy, "frames 1"});
  EXPECT_EQ(lines.at(0), "tap: PlainWnd/_CoinBtn at " + xy);
  EXPECT_EQ(lines.at(2), "tapxy: " + xy);
  EXPECT_EQ(r.clicks, 2);
  EXPECT_EQ(r.runner->ExitCode(), 0);
}

TEST(ScriptRunner, DragMovesOverItsDuration) {
  RunnerWorld r;
  // The last argument is the duration in milliseconds: 200 ms at 60 frames a second is about 12
  // frames, so asking for 10 moves leaves some slack.
  const auto lines = r.Run({"drag 100 700 300 700 200", "windows"});
  EXPECT_EQ(lines, (std::vector<std::string>{"drag: 100 700 300 700 200", "windows: PlainWnd"}));
  EXPECT_GE(r.moves, 10);  // 0.2 s at 60 frames a second
  EXPECT_EQ(r.clicks, 0);
}

TEST(ScriptRunner, QueriesAndExpectations) {
  RunnerWorld r;
  PlayerPrefsMgr::SetString("Name", "Ann");
  PlayerPrefsMgr::SetInt("Level", 7);
  const auto lines = r.Run({"post GetCoin", "post RefashCoin 120", "pref Name", "pref Level", "pref Unset",
                            "expect pref Level 7", "expect windows PlainWnd", "wait 250", "tree PlainWnd/_CoinBtn"});
  // Only the first eight lines are compared as a whole, one for each command before tree. The tree
  // command prints a heading and then a line for each object, so it is checked by its first two
  // lines.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8),
            (std::vector<std::string>{"post: GetCoin -> 100", "post: RefashCoin -> 1", "pref: Name = Ann",
                                      "pref: Level = 7", "pref: Unset = 0", "expect: ok", "expect: ok",
                                      "wait: 250 ms"}));
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[8], "tree: PlainWnd/_CoinBtn (4 objects)");
  EXPECT_EQ(lines[9].rfind("  _CoinBtn Button", 0), 0u) << lines[9];
  // The title proves that the posted 120 reached the window; the printed answer alone would not.
  EXPECT_EQ(r.wnd.CoinButton()->Title(), "120");
  EXPECT_EQ(r.runner->ExitCode(), 0);
}

TEST(ScriptRunner, ClockPrintsAndMovesTheWallClock) {
  RunnerWorld r;
  engine::LocalTime start;
  // Thirty seconds before midnight, so +45 lands at about 00:00:15 on 2 March and -86400 goes back
  // one day to 1 March. The compared prefixes leave out the seconds, since the clock may run on
  // between commands. Day 60 is 31 + 28 + 1, as 2027 is not a leap year.
  ASSERT_TRUE(engine::WallClock::Parse("2027-03-01T23:59:30", start));
  ASSERT_TRUE(r.w.t.app->clock().SetLocal(start));
  const auto lines = r.Run({"clock", "clock +45", "clock -86400"});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 24), "clock: 2027-03-01T23:59:");
  EXPECT_EQ(lines[1].substr(0, 23), "clock: 2027-03-02T00:00") << "over midnight";
  EXPECT_EQ(lines[2].substr(0, 23), "clock: 2027-03-01T00:00");
  EXPECT_EQ(DateUtil::DayOfYear(), 60) << "the app's dates read the moved clock";
  EXPECT_EQ(r.runner->ExitCode(), 0);
}

TEST(ScriptRunner, FailuresPrintErrorsAndSetTheExitCode) {
  struct Case {
    std::string line;
    std::string printed;
  };
  // The clock cases pin its argument: a sign is required, nothing may follow the digits, and the
  // largest 64-bit number is refused instead of overflowing. Level is never set here, so the pref
  // expectation reads it as 0.
  const std::vector<Case> cases = {
      {"bogus 1", "error: unknown command \"bogus\""},
      {"tap PlainWnd/nothing", "error: tap: no object \"PlainWnd/nothing\""},
      {"post NoSuchMessage", "error: post: unknown message id \"NoSuchMessage\""},
      {"post AdsPos 1 2 3 4", "error: post: at most three integers"},
      {"post AdsPos x", "error: post: \"x\" is not an integer"},
      {"frames many", "error: frames needs a frame count"},
      {"expect windows MainWnd", "error: expect windows: got \"PlainWnd\", wanted \"MainWnd\""},
      {"expect pref Level 3", "error: expect pref Level: got \"0\", wanted \"3\""},
      {"screenshot /no/such/dir/x.png", "error: screenshot: cannot write /no/such/dir/x.png"},
      {"clock 60", "error: clock needs +SECONDS or -SECONDS, got \"60\""},
      {"clock +1m", "error: clock needs +SECONDS or -SECONDS, got \"+1m\""},
      {"clock +9223372036854775807", "error: clock needs +SECONDS or -SECONDS, got \"+9223372036854775807\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    RunnerWorld r;
    // The comment and the blank line must print nothing. The windows command after the failing
    // line shows that the script goes on, and the exit code stays 1 although the last command
    // succeeds.
    const auto lines = r.Run({"# comment", "", c.line, "windows"});
    EXPECT_EQ(lines, (std::vector<std::string>{c.printed, "windows: PlainWnd"}));
    EXPECT_EQ(r.runner->ExitCode(), 1);
  }
}

// A pipe stands for standard input: lines are run as they arrive, a half line waits for its
// end, and the end of input ends the run.
TEST(ScriptRunner, FeedRunsLinesAsTheyArrive) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  auto write = [&](const std::string& text) {
    ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  };
  WndWorld w;
  TestWnd wnd{"PlainWnd"};
  wnd.Open();
  std::ostringstream out;
  ScriptRunner runner(*w.t.app, {}, out);
  // The test writes to the pipe from the same thread that runs the frames, so the feed must not
  // wait for input: a blocking read on the empty pipe would never return.
  runner.SetFeed(std::make_unique<LineFeed>(fds[0]), false);
  runner.Attach();
  auto frames = [&](int n) {
    for (int i = 0; i < n && !w.t.app->QuitRequested(); ++i) w.t.app->Frame();
  };
  frames(5);
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(w.t.app->QuitRequested()) << "no input yet is not the end of input";
  // One whole line and the start of another: only windows may run, while "fra" is kept until the
  // next write completes it to "frames 2". That line ends in "\r\n", and the carriage return must
  // not become part of the argument.
  write("windows\nfra");
  frames(5);
  EXPECT_EQ(out.str(), "windows: PlainWnd\n");
  write("mes 2\r\npref Nothing\n");
  frames(10);
  EXPECT_EQ(out.str(), "windows: PlainWnd\nframes: 2\npref: Nothing = 0\n");
  ::close(fds[1]);
  frames(5);
  EXPECT_TRUE(w.t.app->QuitRequested());
  ::close(fds[0]);
}

TEST(LineFeed, WaitingReadsUpToTheEndOfInput) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const std::string text = "one\n\nlast without end";
  ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  ::close(fds[1]);
  // The write end is closed before the first read, so the waiting calls come to an end instead of
  // blocking. Unlike the script run above, the feed itself hands on the empty line, and it also
  // delivers the last text that has no line break.
  LineFeed feed(fds[0]);
  std::vector<std::string> lines;
  for (std::string line; feed.Next(line, true);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "", "last without end"}));
  EXPECT_TRUE(feed.Ended());
  ::close(fds[0]);
}

}  // namespace
}  // namespace pl::test
