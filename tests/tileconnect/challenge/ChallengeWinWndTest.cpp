/*
 * Opens the win and target windows in a challenge world, taps their buttons and compares what the
 * probe recorded. A claim starts a coin flight, and the income is posted when the coins land, so
 * the tests look once right after the tap and again four seconds later. The doubled claim depends
 * on a rewarded video, which the probe grants or refuses.
 */
#include "tileconnect/challenge/ChallengeWinWnd.h"

#include <gtest/gtest.h>

#include "framework/locale/LocaleText.h"
#include "tests/tileconnect/challenge/ChallengeWorld.h"
#include "tileconnect/challenge/ChallengeTargetWnd.h"
#include "ui/GButton.h"

namespace pl {
namespace {

using test::ChallengeWorld;

// The stage's coins, and what the single, the doubled and a refused doubled claim pay.
TEST(ChallengeWinWndTest, EachClaimPaysTheStagesCoinsOrTheDoubleOfAtLeastAHundred) {
  // `paid` is the income expected for one tap, and 0 marks the refused video.
  struct Case {
    int stage;
    const char* button;
    bool videoOk;
    int paid;
  };
  // Stage 0 gives 40 coins; doubled that is 80, so the minimum of 100 applies. Stage 1 gives 55,
  // and its double of 110 stands.
  const Case cases[] = {
      {0, "_RewardClaimBtn", true, 40},    {0, "_RewardClaimBtnx2", true, 100}, {1, "_RewardClaimBtnx2", true, 110},
      {1, "_RewardClaimBtn", true, 55},    {2, "_RewardClaimBtnx2", true, 140}, {4, "_RewardClaimBtn", true, 70},
      {3, "_RewardClaimBtnx2", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stage) + " " + c.button);
    ChallengeWorld w;
    w.probe->videoWatched = c.videoOk;
    ChallengeWinWnd wnd;
    int closed = 0;
    wnd.Setup(c.stage, [&] { ++closed; });
    wnd.Open();
    w.Seconds(0.5);
    EXPECT_EQ(ChallengeWorld::At(&wnd, "_CoinLab")->Text(), "x" + std::to_string(ChallengeWinWnd::StageCoins[c.stage]));
    // Stages count from 0 in the code and from 1 on the label.
    EXPECT_EQ(ChallengeWorld::At(&wnd, "_DescLab")->Text(),
              "STAGE-" + std::to_string(c.stage + 1));
    EXPECT_EQ(wnd.TitleField()->Text(), LocaleText::Get("胜利！").value_or("?"));
    ASSERT_TRUE(w.TapAt(&wnd, c.button));
    EXPECT_TRUE(w.probe->Lines("InCome").empty()) << "nothing is paid before the coins land";
    w.Seconds(4);
    if (!c.paid) {
      // No video, no doubling: the window waits for another choice.
      EXPECT_EQ(w.probe->videos, 1);
      EXPECT_TRUE(wnd.IsShowing());
      EXPECT_TRUE(w.probe->Lines("InCome").empty());
      EXPECT_EQ(closed, 0);
      continue;
    }
    EXPECT_EQ(w.probe->Lines("InCome"), (std::vector<std::string>{"InCome " + std::to_string(c.paid)}));
    EXPECT_EQ(w.probe->Lines("UmengLog").back(), "UmengLog InCome 挑战胜利：" + std::to_string(c.stage));
    EXPECT_FALSE(wnd.IsCreated());
    EXPECT_EQ(closed, 1);
  }
}

TEST(ChallengeWinWndTest, TheCloseButtonPaysOnceEvenWhenPressedAgainDuringTheFlight) {
  ChallengeWorld w;
  ChallengeWinWnd wnd;
  wnd.Setup(1, {});
  wnd.Open();
  w.Seconds(0.5);
  ASSERT_NE(wnd.CloseButton(), nullptr);
  // The close button acts as the single claim, so stage 1 pays its 55 coins.
  w.TapCentre(*wnd.CloseButton());
  // Two frames leave the coins in the air. The doubled claim and Close() then come during the
  // flight and must neither add a payment nor start a video.
  w.Frames(2);
  w.TapAt(&wnd, "_RewardClaimBtnx2");
  wnd.Close();
  w.Seconds(4);
  EXPECT_EQ(w.probe->Lines("InCome"), (std::vector<std::string>{"InCome 55"}));
  EXPECT_EQ(w.probe->videos, 0);
}

TEST(ChallengeTargetWndTest, ShowsTheTimeToClearTheBoardInAndStartCloses) {
  ChallengeWorld w;
  ChallengeTargetWnd wnd;
  // 223500 ms is 3 minutes 43.5 seconds; the half second is dropped and the label reads 03:43.
  wnd.Setup(223500);
  wnd.Open();
  w.Seconds(0.5);
  ui::GObject* desc = ChallengeWorld::At(&wnd, "_DescLab");
  // TextKey() still holds the pattern with its placeholder, while Text() holds the translated text
  // with the time filled in.
  EXPECT_EQ(desc->TextKey(), "{0}分钟内消除所有方块!");
  EXPECT_NE(desc->Text().find("03:43"), std::string::npos) << desc->Text();
  EXPECT_EQ(wnd.TitleField()->Text(), LocaleText::Get("目标![大]").value_or("?"));
  ASSERT_TRUE(w.TapAt(&wnd, "_StartBtn"));
  w.Seconds(0.5);
  EXPECT_FALSE(wnd.IsCreated());
}

}  // namespace
}  // namespace pl
