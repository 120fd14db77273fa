/*
 * Opens the page of further games by message, reads its labels and leaves it by its buttons. A tap
 * first closes the page, and the follow-up messages go out once it is gone, so the tests look at
 * the probe both before and after the closing time. The page asks for the scores by message, and
 * the world answers with its `score` and `best`.
 */
#include "tileconnect/challenge/MoreGameWnd.h"

#include <gtest/gtest.h>

#include "framework/locale/LocaleText.h"
#include "tests/tileconnect/challenge/ChallengeWorld.h"

namespace pl {
namespace {

using test::ChallengeWorld;

// The half second lets the page finish opening, so that callers can tap it at once.
MoreGameWnd* OpenPage(ChallengeWorld& w) {
  MsgBus::PostNil(MsgId::OpenMoreGameWnd);
  w.Seconds(0.5);
  return w.module->MoreGame();
}

TEST(MoreGameWndTest, ShowsTheBlockPuzzleScoresAndTheTexts) {
  ChallengeWorld w;
  w.score = 340;
  w.best = 1280;
  MoreGameWnd* wnd = OpenPage(w);
  ASSERT_NE(wnd, nullptr);
  ASSERT_TRUE(wnd->IsShowing());
  // Looks the object up anew on each call, so it also reads the labels after the page has been
  // closed and opened again. That relies on the module reusing the same window object, as `wnd` is
  // not fetched again.
  const auto text = [&](const char* path) { return ChallengeWorld::At(wnd, path)->Text(); };
  EXPECT_EQ(text("_Title"), LocaleText::Get("挑战![大]").value_or("?"));
  EXPECT_EQ(text("_Item/title"), LocaleText::Get("积木拼图").value_or("?"));
  EXPECT_EQ(ChallengeWorld::At(wnd, "_Item/_ScoreLab")->TextKey(), "得分:{0}");
  EXPECT_NE(text("_Item/_ScoreLab").find("340"), std::string::npos);
  EXPECT_NE(text("_Item/_BestLab").find(":1280"), std::string::npos);
  EXPECT_EQ(ChallengeWorld::At(wnd, "_Item/_PlayBtn")->TextKey(), "开始游戏");
  EXPECT_EQ(ChallengeWorld::At(wnd, "_DailyItem/_PlayBtn")->TextKey(), "开始游戏");

  // The scores are read again each time the page shows.
  w.TapAt(wnd, "_BackBtn");
  w.Seconds(0.5);
  w.score = 12;
  OpenPage(w);
  EXPECT_NE(text("_Item/_ScoreLab").find("12"), std::string::npos);
  // The old score must be gone, not just joined by the new one.
  EXPECT_EQ(text("_Item/_ScoreLab").find("340"), std::string::npos);
}

// Each way out posts its follow-up only once the page has closed, and only that one.
TEST(MoreGameWndTest, EachButtonClosesThePageAndLeadsOnItsOwnWay) {
  struct Case {
    const char* button;
    std::vector<std::string> posts;
  };
  // Play starts the block puzzle and then hides the main screen, in this order; back leads to the
  // main screen.
  const Case cases[] = {
      {"_Item/_PlayBtn", {"Start1010AddOne", "HideMain"}},
      {"_BackBtn", {"OpenMain"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ChallengeWorld w;
    MoreGameWnd* wnd = OpenPage(w);
    ASSERT_TRUE(w.TapAt(wnd, c.button));
    EXPECT_TRUE(w.probe->posted.empty()) << "nothing before the page is gone";
    w.Seconds(0.5);
    EXPECT_FALSE(wnd->IsCreated());
    EXPECT_EQ(w.probe->Lines(), c.posts);
    // A second opening starts without the last choice.
    w.probe->posted.clear();
    OpenPage(w);
    // Closing without a button must act like back. If the play choice of the first round were
    // still remembered, its two messages would show up here instead.
    wnd->Close();
    w.Seconds(0.5);
    EXPECT_EQ(w.probe->Lines(), (std::vector<std::string>{"OpenMain"}));
  }
}

TEST(MoreGameWndTest, ATapOnTheBackdropDoesNotClose) {
  ChallengeWorld w;
  MoreGameWnd* wnd = OpenPage(w);
  // A touch that begins and ends at the same point counts as a tap; the page has to stay open and
  // post nothing.
  w.Root().HandleTouch({engine::TouchPhase::Began, 360, 1100});
  w.Root().HandleTouch({engine::TouchPhase::Ended, 360, 1100});
  w.Seconds(0.5);
  EXPECT_TRUE(wnd->IsShowing());
  EXPECT_TRUE(w.probe->posted.empty());
}

}  // namespace
}  // namespace pl
