// The block game's module on the real bus and window manager with the shipped "Game" package:
// the first start's gift, what a restart records, the continue offered once per game, the
// new-best celebration and the best check, and home keeping score and board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockpuzzle/ElsData.h"
#include "blockpuzzle/ElsGroupBase.h"
#include "blockpuzzle/ElsOfferSlots.h"
#include "blockpuzzle/ElsStats.h"
#include "blockpuzzle/module/ElsGameCore.h"
#include "blockpuzzle/module/ElsGuide.h"
#include "blockpuzzle/ui/ElsBoard.h"
#include "blockpuzzle/ui/ElsGameWnd.h"
#include "blockpuzzle/windows/ElsContinueWnd.h"
#include "blockpuzzle/windows/ElsGameOverWnd.h"
#include "blockpuzzle/windows/NewScoreWnd.h"
#include "blockpuzzle/windows/NoMoveWnd.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/WndMgr.h"
#include "tests/support/GameWorld.h"

namespace pl {
namespace {

// The block game in the hub over the shared game world; the probe records the coins paid and
// the game-over windows asked for, and answers every ad at once with "not shown".
class World : public test::GameWorld {
public:
  explicit World(bool guideDone) : GameWorld(60.0) {
    if (guideDone) t.app->prefs().SetInt(std::string(PrefKeys::ElsGuide), 1);
    probe->Record<MsgInt>({MsgId::InCome, MsgId::Open1010OverWnd});
    probe->answerAtOnce = false;
    probe->KeepCallbacks({MsgId::ShowInterstitial, MsgId::ShowIntersVideo});
    probe->videoWatched = false;
    probe->StandInForVideos();
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    boot.modules.Set<ElsGameCore>(ModuleSlot::ElsGame);
    Boot(std::move(boot));
    els = Find<ElsGameCore>();
  }
  // Adds to the score as a placement would.
  void Score(int cells) { MsgBus::PostInt3(MsgId::ElsAddScore, cells, 0, 0); }

  ElsGameCore* els = nullptr;
};

TEST(ElsGameCoreTest, TheFirstStartEverGivesCoinsAndRunsTheGuide) {
  World w(false);
  ASSERT_NE(w.els, nullptr);
  MsgBus::PostNil(MsgId::Start1010AddOne);
  w.Seconds(0.5);
  EXPECT_EQ(w.probe->Ints(MsgId::InCome), std::vector<int>{ElsGameCore::GiftCoins});
  ASSERT_NE(w.els->Guide(), nullptr);
  EXPECT_TRUE(w.els->Guide()->IsActive());
  EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(PrefKeys::ElsGuide), 0), 1) << "stored at once";
  EXPECT_TRUE(w.els->GameWnd()->IsGuideMode());
  EXPECT_EQ(w.els->Slots()->Slot(1)->Kind(), 8) << "guide board 1 offers the square in the middle";
  MsgBus::PostNil(MsgId::Close1010);
  MsgBus::PostNil(MsgId::Start1010AddOne);
  w.Seconds(0.5);
  EXPECT_EQ(w.probe->Count(MsgId::InCome), 1) << "the gift is given once";
}

TEST(ElsGameCoreTest, ARestartRecordsOnlyGamesWithAScoreAndKeepsTheBest) {
  World w(true);
  MsgBus::PostNil(MsgId::Start1010AddOne);
  w.Seconds(0.5);
  EXPECT_FALSE(w.els->Guide()->IsActive());
  EXPECT_TRUE(w.probe->Ints(MsgId::InCome).empty());
  MsgBus::PostInt(MsgId::Restart1010, 0);
  w.Seconds(0.5);
  EXPECT_EQ(ElsStats::FinishedGames(), 0) << "a game ended at 0 is not counted";
  w.Score(40);
  EXPECT_EQ(w.els->Data()->Score(), 40);
  MsgBus::PostInt(MsgId::Restart1010, 0);
  w.Seconds(0.5);
  EXPECT_EQ(ElsStats::FinishedGames(), 1);
  EXPECT_EQ(w.t.app->prefs().GetInt(std::string(PrefKeys::ToolsNum), 0), 1);
  EXPECT_EQ(w.els->Data()->Score(), 0);
  EXPECT_EQ(w.els->Data()->Best(), 40);
  EXPECT_TRUE(w.els->IsPlayingGame());
}

TEST(ElsGameCoreTest, TheContinueIsOfferedOncePerGame) {
  World w(true);
  MsgBus::PostNil(MsgId::Start1010AddOne);
  w.Seconds(0.5);
  MsgBus::PostNil(MsgId::Over1010);
  ASSERT_NE(w.els->ContinueWnd(), nullptr);
  EXPECT_TRUE(w.els->ContinueWnd()->IsCreated());
  EXPECT_TRUE(w.els->ContinueUsed());
  w.Seconds(0.5);
  w.els->ContinueWnd()->Close();  // declined
  w.Seconds(0.5);
  ASSERT_NE(w.els->NoMove(), nullptr);
  EXPECT_TRUE(w.els->NoMove()->IsCreated());
  w.Seconds(3);
  // Score 0 = best 0: the best check celebrates, then the game-over window follows.
  ASSERT_NE(w.els->NewScore(), nullptr);
  w.Seconds(3);
  EXPECT_EQ(w.probe->Count(MsgId::Open1010OverWnd), 1);

  // The second end of play in the same game goes to the notice at once.
  w.els->ContinueWnd()->Close();
  MsgBus::PostNil(MsgId::Over1010);
  w.Seconds(0.2);
  EXPECT_FALSE(w.els->ContinueWnd()->IsCreated());
  EXPECT_TRUE(w.els->NoMove()->IsCreated());

  // A new game offers it again.
  w.Seconds(6);
  MsgBus::PostInt(MsgId::Restart1010, 0);
  w.Seconds(0.5);
  EXPECT_FALSE(w.els->ContinueUsed());
}

TEST(ElsGameCoreTest, OvertakingAnEarlierBestCelebratesOnceWithoutTheGameOverWindow) {
  World w(true);
  MsgBus::PostNil(MsgId::Start1010AddOne);
  w.Seconds(0.5);
  w.Score(30);
  MsgBus::PostInt(MsgId::Restart1010, 0);
  w.Seconds(0.5);
  w.Score(20);
  EXPECT_EQ(w.els->NewScore(), nullptr) << "below the best";
  w.Score(20);  // 40 > 30: the crossing
  ASSERT_NE(w.els->NewScore(), nullptr);
  EXPECT_TRUE(w.els->NewScore()->IsCreated());
  w.Seconds(3);
  EXPECT_FALSE(w.els->NewScore()->IsCreated());
  EXPECT_EQ(w.probe->Count(MsgId::Open1010OverWnd), 0) << "a mid-game celebration has no follow-up";
  w.Score(5);
  w.Seconds(0.2);
  EXPECT_FALSE(w.els->NewScore()->IsCreated()) << "once per game";
  EXPECT_EQ(w.els->Data()->Best(), 45);
}

TEST(ElsGameCoreTest, HomeKeepsScoreAndBoardAndOffersNewShapes) {
  World w(true);
  MsgBus::PostNil(MsgId::Start1010AddOne);
  w.Seconds(1);
  ElsBoardModel& board = w.els->GameWnd()->Board()->Model();
  board.SetStatus(ElsBoardModel::CellOf(2, 7), CellStatus::FILL, 5);
  w.Score(12);  // also saves the board
  MsgBus::PostNil(MsgId::Close1010);
  w.Seconds(0.5);
  EXPECT_EQ(w.els->GameWnd(), nullptr);
  for (int i = 0; i < ElsOfferSlots::SlotCount; ++i)
    EXPECT_EQ(PlayerPrefsMgr::GetInt(ElsOfferSlots::Key(i), -1), 0) << "slot " << i;
  MsgBus::PostNil(MsgId::Start1010AddOne);
  w.Seconds(1);
  EXPECT_EQ(w.els->Data()->Score(), 12);
  ASSERT_NE(w.els->GameWnd(), nullptr);
  const ElsCell& cell = w.els->GameWnd()->Board()->Model().Cell(2, 7);
  EXPECT_EQ(cell.status, CellStatus::FILL);
  EXPECT_EQ(cell.colour, 5);
  for (int i = 0; i < ElsGameWnd::ShapeSlots; ++i) EXPECT_NE(w.els->Slots()->Slot(i), nullptr) << "slot " << i;
}

}  // namespace
}  // namespace pl
