// The block-puzzle window on the real bus, window manager and "Game" package, fed touches as a
// finger gives them: which shape a press picks up, a drop and what it posts, a drop that
// completes a row and a column at once, a shape let go off the board, the praise by line
// count, and the end-of-play test.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "blockpuzzle/ElsGroupBase.h"
#include "blockpuzzle/ElsGroupFactory.h"
#include "blockpuzzle/ui/ElsBoard.h"
#include "blockpuzzle/ui/ElsGameWnd.h"
#include "blockpuzzle/ui/ElsGroupUI.h"
#include "blockpuzzle/ui/ElsPraise.h"
#include "blockpuzzle/ui/ElsUnitUI.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/pool/ObjectPool.h"
#include "tests/support/GameWorld.h"
#include "framework/core/MainScript.h"
#include "framework/core/ScreenInfo.h"
#include "framework/ui/WndMgr.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"

namespace pl {
namespace {

// The block game's window over the shared game world; the probe records the scores, bottom-bar
// refreshes, game ends and sounds the window posts.
class World : public test::GameWorld {
public:
  World() : GameWorld(60.0) {
    probe->Record<MsgInt3>({MsgId::ElsAddScore});
    probe->Record<MsgInt>({MsgId::RefashButtom, MsgId::Over1010});
    probe->Record<MsgStringInt>({MsgId::PlayClipSound});
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    Boot(std::move(boot));
    wnd.Open();
    t.Frames(2);
  }
  ~World() {
    for (ElsGroupBase* s : shapes)
      if (s) ObjectPool::Release(s);
  }
  // Shapes of the given kinds (rotation 0, colours 1, 2, 3) in the three slots, laid out.
  void Offer(std::array<int, 3> kinds) {
    for (int i = 0; i < 3; ++i) {
      if (shapes[static_cast<std::size_t>(i)]) ObjectPool::Release(shapes[static_cast<std::size_t>(i)]);
      ElsGroupBase* s = ElsGroupFactory::Take(kinds[static_cast<std::size_t>(i)]);
      s->_RotateIndex = 0;
      s->_ColorIndex = i + 1;
      shapes[static_cast<std::size_t>(i)] = s;
    }
    for (int i = 0; i < 3; ++i)
      if (ElsGroupUI* v = wnd.View(i)) v->Clear();
    wnd.LayOut(shapes);
    t.Frames(30);
  }
  ElsBoardModel& Model() { return wnd.Board()->Model(); }
  void Touch(engine::TouchPhase phase, ui::Vec2 at) { ui::GRoot::Current()->HandleTouch({phase, at.x, at.y}); }
  // Presses on the shape of `slot`, drags it so its anchor rests over (x, y), lets go.
  void Drag(int slot, int x, int y) {
    const ElsGroupUI* v = wnd.View(slot);
    ASSERT_NE(v, nullptr);
    const ui::Vec2 from = wnd.AnchorRoot(slot);
    const ui::Vec2 cell = wnd.Board()->CellPosition(ElsBoardModel::CellOf(x, y));
    const ui::Vec2 first = v->Cells()[0]->Box()->Position();
    const ui::Vec2 lift = ElsGroupUI::LiftOffset();
    const ui::Vec2 to = wnd.GamePanel()->LocalToRoot({cell.x - first.x - lift.x, cell.y - first.y - lift.y});
    DragBetween(from, to);
  }
  void DragBetween(ui::Vec2 from, ui::Vec2 to) {
    Touch(engine::TouchPhase::Began, from);
    t.Frames(1);
    for (int i = 1; i <= 10; ++i) {
      const float k = static_cast<float>(i) / 10;
      Touch(engine::TouchPhase::Moved, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
      t.Frames(1);
    }
    Touch(engine::TouchPhase::Moved, to);
    t.Frames(1);
    Touch(engine::TouchPhase::Ended, to);
    t.Frames(40);
  }

  ElsSeededRandom random{7};
  ElsGameWnd wnd{random, {}};
  std::array<ElsGroupBase*, 3> shapes{};
};

TEST(ElsGameWndTest, APressPicksTheNearestShapeWithinTheRadius) {
  World w;
  w.Offer({8, 8, 8});
  const ui::Vec2 a1 = w.wnd.AnchorRoot(1);
  struct Case {
    ui::Vec2 at;
    int held;
  };
  // The width of "r0" (200) is the radius; between two anchors the nearer one wins.
  for (const Case c : {Case{a1, 1}, Case{{a1.x + 130, a1.y}, 2}, Case{{a1.x - 130, a1.y}, 0},
                       Case{{a1.x, a1.y - 199}, 1}, Case{{a1.x, a1.y - 201}, -1}}) {
    w.Touch(engine::TouchPhase::Began, c.at);
    EXPECT_EQ(w.wnd.HeldSlot(), c.held) << c.at.x << " " << c.at.y;
    w.Touch(engine::TouchPhase::Ended, c.at);
    w.t.Frames(20);
  }
  EXPECT_TRUE(w.probe->Of(MsgId::ElsAddScore).empty());
}

TEST(ElsGameWndTest, ADropFillsItsCellsAndPostsItsScoreAndSlot) {
  World w;
  w.Offer({8, 4, 8});
  w.Drag(1, 3, 2);  // the vertical bar of four at column 3, rows 2 … 5
  for (int r = 2; r <= 5; ++r) EXPECT_EQ(w.Model().Cell(3, r).status, CellStatus::FILL) << r;
  EXPECT_EQ(w.Model().Cell(3, 2).colour, 2);
  ASSERT_EQ(w.probe->Count(MsgId::ElsAddScore), 1);
  EXPECT_EQ(w.probe->Of(MsgId::ElsAddScore)[0].ints, (std::vector<int>{4, 0, 0}));
  EXPECT_EQ(w.probe->Ints(MsgId::RefashButtom), std::vector<int>{1});
  EXPECT_TRUE(w.wnd.View(1)->IsPlaced());
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, "1010-方块落下"), 1);

  // Let go with the shape below the board: it slides back, nothing is posted.
  const ui::Vec2 home = w.wnd.AnchorRoot(0);
  w.DragBetween(home, {home.x + 40, home.y + 100});
  EXPECT_FALSE(w.wnd.View(0)->IsPlaced());
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, "1010-松手方块滑下"), 1);
  EXPECT_EQ(w.probe->Count(MsgId::ElsAddScore), 1);
  EXPECT_NEAR(w.wnd.View(0)->Container()->X(), w.wnd.View(0)->Home().x, 0.5f);
}

TEST(ElsGameWndTest, ARowAndAColumnAtOnceClearWithTheSharedCellFlyingOnce) {
  World w;
  w.Offer({0, 0, 0});
  // Row 4 and column 6 full but for their shared cell (6, 4).
  for (int i = 0; i < ElsBoardModel::Columns; ++i) {
    if (i == 6) continue;
    w.Model().SetStatus(ElsBoardModel::CellOf(i, 4), CellStatus::FILL, 5);
    w.Model().SetStatus(ElsBoardModel::CellOf(6, i == 4 ? 6 : i), CellStatus::FILL, 5);
  }
  w.Drag(0, 6, 4);
  ASSERT_EQ(w.probe->Count(MsgId::ElsAddScore), 1);
  EXPECT_EQ(w.probe->Of(MsgId::ElsAddScore)[0].ints, (std::vector<int>{1, 30, 2}));
  int filled = 0;
  for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell)
    filled += w.Model().Cell(cell).status == CellStatus::FILL ? 1 : 0;
  EXPECT_EQ(filled, 0) << "both lines cleared";
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, "1010-方块消除"), 1);
}

TEST(ElsGameWndTest, PraiseByLineCount) {
  struct Case {
    int lines;
    bool shown;
    std::string transition, sound;
    float amplitude, seconds;
  };
  const std::vector<Case> cases = {{0, false, "", "", 0, 0},
                                   {1, false, "", "", 0, 0},
                                   {2, true, "show", "通用-good", 2.6f, 0.2f},
                                   {3, true, "show2", "通用-great", 3.9f, 0.3f},
                                   {4, true, "show3", "通用-perfect", 5.2f, 0.5f},
                                   {5, true, "show3", "通用-perfect", 6.5f, 0.5f}};
  for (const Case& c : cases) {
    ElsPraise::Look look{};
    ASSERT_EQ(ElsPraise::LookFor(c.lines, look), c.shown) << c.lines;
    if (!c.shown) continue;
    EXPECT_EQ(look.transition, c.transition);
    EXPECT_EQ(look.sound, c.sound);
    EXPECT_FLOAT_EQ(look.amplitude, c.amplitude);
    EXPECT_FLOAT_EQ(look.seconds, c.seconds);
  }
}

TEST(ElsGameWndTest, OnlyShapesThatFitNowhereGrayAndNoneFittingEndsPlay) {
  World w;
  // Two free cells, one above the other: the bar of two fits, the square does not.
  for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell) w.Model().SetStatus(cell, CellStatus::NOUSE);
  w.Model().SetStatus(ElsBoardModel::CellOf(2, 2), CellStatus::NONE);
  w.Model().SetStatus(ElsBoardModel::CellOf(2, 3), CellStatus::NONE);
  w.Offer({8, 1, 8});
  w.wnd.GameOverTest();
  EXPECT_TRUE(w.wnd.View(0)->IsGrayed());
  EXPECT_FALSE(w.wnd.View(1)->IsGrayed());
  EXPECT_FALSE(w.wnd.IsEnding());
  w.Drag(1, 2, 2);  // the bar of two fills the last hole
  ASSERT_EQ(w.probe->Count(MsgId::ElsAddScore), 1);
  w.wnd.GameOverTest();
  EXPECT_TRUE(w.wnd.IsEnding());
  EXPECT_FALSE(w.wnd.GetView()->Touchable()) << "no second placement while the board grays";
  w.t.Frames(60 * 2);
  EXPECT_EQ(w.probe->Count(MsgId::Over1010), 0);
  w.t.Frames(30);
  EXPECT_EQ(w.probe->Count(MsgId::Over1010), 1);
  EXPECT_TRUE(w.wnd.GetView()->Touchable());
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, ElsGameWnd::GraySound), 1);
}

}  // namespace
}  // namespace pl
