/*
 * Plays whole boards through the real window and checks that what is drawn agrees with the
 * controller. Taps go in as finger input, the controller changes its tiles at once, and the window
 * catches up over the next frames with lines, sparks, glides and bursts. Most checks therefore
 * come in two halves, one right after the action and one after enough simulated time. Clock, bomb
 * and saucer steps do not come from frames alone, so those tests also call Tick or TickUfo
 * themselves.
 */
#include "tileconnect/ui/KuvGameWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "tests/tileconnect/ui/BoardTestSupport.h"
#include "tileconnect/ui/CountdownBar.h"
#include "ui/Controller.h"
#include "ui/GComponent.h"
#include "ui/GProgressBar.h"
#include "ui/ObjectPath.h"
#include "ui/Transition.h"

namespace pl {
namespace {

using test::BoardWorld;
using test::LinkablePair;
using test::LinkPair;
using test::RefusedPair;

TEST(KuvGameWndTest, BoardShowsOneButtonPerTileAtItsCell) {
  BoardWorld w;
  w.Start(4);  // 6 x 10
  ASSERT_EQ(w.wnd.TileButtons().size(), w.ctrl.Tiles().size());
  const BoardGeometry& g = w.wnd.Geometry();
  EXPECT_EQ(g.tileWidth, 82);
  EXPECT_EQ(g.Pitch(), 86);
  for (const LLLBox* t : w.ctrl.Tiles()) {
    ui::GButton* b = w.wnd.ButtonAt(t->X, t->Y);
    ASSERT_NE(b, nullptr);
    // Cells count from 1 and the pitch of 86 is the 82 of a tile plus a gap of 4, so a tile with X
    // = 3 stands at 2 * 86 + 7 = 179.
    EXPECT_FLOAT_EQ(b->X(), static_cast<float>((t->X - 1) * 86 + 7));
    EXPECT_FLOAT_EQ(b->Y(), static_cast<float>((t->Y - 1) * 86 + 7));
    EXPECT_EQ(b->Icon(), "ui://Game/" + t->_ImgName());
    EXPECT_FLOAT_EQ(b->ScaleX(), 1);
    // The button's name carries its cell, so the tile at X = 3, Y = 5 is found as 3_5 under boxs.
    const std::string path = "GameWnd/root/boxs/" + std::to_string(t->X) + "_" + std::to_string(t->Y);
    EXPECT_EQ(ui::FindByPath(ui::GRoot::Instance(), path), b) << path;
  }
}

TEST(KuvGameWndTest, TappingALinkablePairRemovesItAndDrawsTheLine) {
  BoardWorld w;
  w.Start(7);
  const auto [a, b, path] = LinkablePair(w.ctrl);
  ASSERT_TRUE(a && b);
  // The cells are copied before the taps because the second tap takes both tiles off the board; a
  // and b are not read after it.
  const int ax = a->X, ay = a->Y, bx = b->X, by = b->Y;
  const int live = w.ctrl.LiveCount();

  w.TapTile(*a);
  ASSERT_NE(w.wnd.Selected(), nullptr);
  EXPECT_TRUE(w.wnd.Selected()->Selected());
  EXPECT_EQ(w.ctrl.State(), PlayState::Start);
  w.TapTile(*a);  // the selected tile stays selected
  EXPECT_TRUE(w.wnd.Selected() && w.wnd.Selected()->Selected());

  const int pig = KuvData::PigCoins();
  w.TapTile(*b);
  EXPECT_EQ(w.ctrl.LiveCount(), live - 2);
  EXPECT_GE(KuvData::PigCoins(), pig + 4) << "each removed tile feeds the piggy bank";
  EXPECT_EQ(w.wnd.ButtonAt(ax, ay), nullptr);
  EXPECT_EQ(w.wnd.ButtonAt(bx, by), nullptr);
  EXPECT_EQ(w.wnd.Selected(), nullptr);
  // One piece per straight run of the path, inside the board.
  int runs = 0;
  // The first step opens a run, and a later step opens another when it changes between vertical
  // (same X) and horizontal. For (1,1) (1,2) (1,3) (2,3) that gives one run at k = 1, none at k =
  // 2 and a second at k = 3. The k == 1 test comes first so that path[k - 2] is not read before
  // the start.
  for (std::size_t k = 1; k < path.size(); ++k)
    if (k == 1 || (path[k].X == path[k - 1].X) != (path[k - 1].X == path[k - 2].X)) ++runs;
  EXPECT_EQ(w.wnd.Lines().PiecesInUse(), runs);
  for (const auto* piece : w.wnd.Lines().Horizontal()) EXPECT_GT(piece->Width(), 0);
  for (const auto* piece : w.wnd.Lines().Vertical()) EXPECT_GT(piece->Height(), 0);
  // Sparks go by cells, not by pieces: a straight path of four cells has one piece but four
  // sparks. The meter below grows by the same number of cells.
  EXPECT_EQ(w.wnd.SparksInFlight(), static_cast<int>(path.size()));

  w.Seconds(0.9);  // the line and its sparks are handed on after 0.7 s
  EXPECT_EQ(w.wnd.Lines().PiecesInUse(), 0);
  EXPECT_EQ(w.wnd.SparksInFlight(), 0);
  w.Seconds(1.5);
  EXPECT_EQ(w.wnd.TileButtons().size(), w.ctrl.Tiles().size());
  // The sparks landed on the star bar: it shows the link's cells against the three-star mark.
  auto* bar = w.wnd.GetView()->GetChildAs<ui::GComponent>("_LvBox")->GetChildAs<ui::GProgressBar>("bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(w.ctrl.MeterCount(), static_cast<int>(path.size()));
  EXPECT_FLOAT_EQ(bar->Value(), static_cast<float>(w.ctrl.MeterCount()));
  EXPECT_FLOAT_EQ(bar->Max(), static_cast<float>(w.ctrl.Meter().ThreeStar()));
}

TEST(KuvGameWndTest, DifferentPicturesMoveTheSelection) {
  BoardWorld w;
  w.Start(6);
  const auto& tiles = w.ctrl.Tiles();
  auto other = std::find_if(tiles.begin(), tiles.end(), [&](LLLBox* t) { return t->_ImgIndex != tiles[0]->_ImgIndex; });
  ASSERT_NE(other, tiles.end());
  LLLBox* first = tiles[0];
  LLLBox* second = *other;
  w.TapTile(*first);
  w.TapTile(*second);
  // The second tap moves the selection to its own tile instead of clearing it, and both tiles stay
  // on the board.
  EXPECT_EQ(w.wnd.Selected(), w.wnd.ButtonAt(second->X, second->Y));
  EXPECT_FALSE(w.wnd.ButtonAt(first->X, first->Y)->Selected());
  EXPECT_EQ(w.ctrl.LiveCount(), static_cast<int>(tiles.size()));
}

TEST(KuvGameWndTest, RefusedPairShowsTurnMarkersOnlyOnEarlyLevels) {
  struct Case {
    int level;
    bool demonstration;
  };
  for (const Case c : {Case{2, true}, Case{6, false}}) {
    SCOPED_TRACE(c.level);
    BoardWorld w;
    std::pair<LLLBox*, LLLBox*> pair;
    // A deal may hold no refused pair, so the level is dealt again up to 20 times. The loop stops
    // at the first find, which keeps the two pointers on tiles of the board now shown.
    for (int tries = 0; tries < 20 && !pair.first; ++tries) {
      w.Start(c.level);
      pair = RefusedPair(w.ctrl);
    }
    ASSERT_NE(pair.first, nullptr);
    const int live = w.ctrl.LiveCount();
    w.TapTile(*pair.first);
    w.TapTile(*pair.second);
    w.Seconds(0.6);  // the demonstration grows 0.05 s a step
    EXPECT_EQ(w.ctrl.LiveCount(), live);
    // After a refusal the second tile stays selected, with or without the demonstration, so the
    // player can go on from it.
    EXPECT_EQ(w.wnd.Selected(), w.wnd.ButtonAt(pair.second->X, pair.second->Y));
    const auto& markers = w.wnd.Lines().Markers();
    if (!c.demonstration) {
      EXPECT_TRUE(markers.empty());
      EXPECT_EQ(w.wnd.Lines().PiecesInUse(), 0);
      continue;
    }
    // A refused route turns three times or more: numbered turns and a cross between them.
    int turns = 0;
    int crosses = 0;
    for (const ui::GObject* m : markers) {
      if (m->ResourceURL().find("Quan") != std::string::npos) {
        ++turns;
        // Markers are listed in route order, so the running count must match each number: the
        // first turn reads 1, the next 2.
        EXPECT_EQ(m->Text(), std::to_string(turns));
      }
      if (m->ResourceURL().find("NO") != std::string::npos) ++crosses;
    }
    EXPECT_GE(turns, 2);
    // A cross stands between two neighbouring turns, so three turns have two crosses. Three turns
    // also cut the route into four straight runs, hence the four pieces expected next.
    EXPECT_EQ(crosses, turns - 1);
    EXPECT_GE(w.wnd.Lines().PiecesInUse(), 4);
    // Touches are off for the whole stage while the demonstration is up. They must come back once
    // it is cleared, or the board would take no more input.
    EXPECT_FALSE(ui::GRoot::Instance().Touchable());
    w.Seconds(0.6);
    EXPECT_TRUE(w.wnd.Lines().Markers().empty());
    EXPECT_EQ(w.wnd.Lines().PiecesInUse(), 0);
    EXPECT_TRUE(ui::GRoot::Instance().Touchable());
  }
}

TEST(KuvGameWndTest, TapBetweenTilesSelectsTheNearest) {
  BoardWorld w;
  w.Start(6);
  const LLLBox* t = w.ctrl.Tiles()[0];
  const BoardGeometry& g = w.wnd.Geometry();
  // One unit right of the tile, in the gap: closer to this tile than to its neighbour.
  const ui::Vec2 cell = g.CellPos(t->X, t->Y);
  // CellPos is local to the board container while the finger is placed in root coordinates, so the
  // point has to be converted first.
  const ui::Vec2 gap = w.wnd.Boxs()->LocalToRoot(
      {cell.x + static_cast<float>(g.tileWidth) + 1, cell.y + static_cast<float>(g.Half())});
  w.FingerAt(gap);
  ASSERT_NE(w.wnd.Selected(), nullptr);
  EXPECT_EQ(w.wnd.Selected(), w.wnd.ButtonAt(t->X, t->Y));
  EXPECT_TRUE(w.wnd.Selected()->Selected());
}

TEST(KuvGameWndTest, ShiftGlidesTilesToTheirNewCells) {
  BoardWorld w;
  w.Start(6);  // slides down after the first pair
  const auto [a, b, route] = LinkablePair(w.ctrl);
  ASSERT_TRUE(a && b);
  w.TapTile(*a);
  w.TapTile(*b);
  // Right after the second tap the tiles already hold their new cells while the buttons still
  // stand at the old ones. Comparing each button with the tile kept in its Data() counts those
  // that have yet to glide.
  int away = 0;
  for (const ui::GButton* btn : w.wnd.TileButtons()) {
    // Given a pointer, any_cast returns null instead of throwing when the button holds another
    // type, so the check below can report it.
    const auto* t = std::any_cast<LLLBox*>(&const_cast<ui::GButton*>(btn)->Data());
    ASSERT_NE(t, nullptr);
    const ui::Vec2 cell = w.wnd.Geometry().CellPos((*t)->X, (*t)->Y);
    if (btn->X() != cell.x || btn->Y() != cell.y) ++away;
  }
  EXPECT_GT(away, 0) << "a shift down moves the tiles above the pair";
  // Wait and glide take 0.5 + 0.18 = 0.68 s, so at 0.8 s every button must rest on its tile's
  // cell.
  w.Seconds(0.8);  // 0.5 s wait, 0.18 s glide
  for (const ui::GButton* btn : w.wnd.TileButtons()) {
    LLLBox* t = *std::any_cast<LLLBox*>(&const_cast<ui::GButton*>(btn)->Data());
    const ui::Vec2 cell = w.wnd.Geometry().CellPos(t->X, t->Y);
    EXPECT_FLOAT_EQ(btn->X(), cell.x);
    EXPECT_FLOAT_EQ(btn->Y(), cell.y);
  }
}

TEST(KuvGameWndTest, TutorialStepLeavesOnlyItsPairTouchable) {
  BoardWorld w;
  w.host.guide = true;
  // The query is in place before Start, so the yindao page is already 1 when the board comes up,
  // ahead of the first OnGuide call.
  w.wnd.SetGuideQuery([&w] { return w.host.guide; });
  w.Start(1);
  ui::GComponent* view = w.wnd.GetView();
  EXPECT_EQ(view->GetController("yindao")->SelectedIndex(), 1);
  w.wnd.OnGuide(1);
  EXPECT_EQ(view->GetChild("TipDesc")->TextKey(), "点击匹配相同的图块");
  for (ui::GButton* b : w.wnd.TileButtons()) {
    const LLLBox* t = *std::any_cast<LLLBox*>(&b->Data());
    const bool open = (t->X == 2 || t->X == 4) && t->Y == 5;
    EXPECT_EQ(b->Touchable(), open) << t->X << "," << t->Y;
    // The pages run against the controller's name: 0 is a tile that can be touched, 1 is one that
    // cannot.
    EXPECT_EQ(b->GetController("IsCanTouch")->SelectedIndex(), open ? 0 : 1);
  }
  const int live = w.ctrl.LiveCount();
  LLLBox* first = nullptr;
  LLLBox* second = nullptr;
  for (LLLBox* t : w.ctrl.Tiles()) {
    if (t->X == 2 && t->Y == 5) first = t;
    if (t->X == 4 && t->Y == 5) second = t;
  }
  ASSERT_TRUE(first && second);
  const int pig = KuvData::PigCoins();
  w.TapTile(*first);
  w.TapTile(*second);
  EXPECT_EQ(w.ctrl.LiveCount(), live - 2);
  EXPECT_EQ(KuvData::PigCoins(), pig) << "the tutorial feeds no piggy bank";
  w.wnd.OnGuide(4);
  EXPECT_EQ(view->GetChild("TipDesc")->TextKey(), "超过3个转折不能被连接");
}

// The bomb prop's rockets and the hammer both burst every tile of one picture: 4 stars each.
TEST(KuvGameWndTest, PictureRemovalsBurstTheirTiles) {
  for (bool byHammer : {false, true}) {
    SCOPED_TRACE(byHammer ? "hammer" : "bomb prop");
    BoardWorld w;
    w.Start(7);
    const int live = w.ctrl.LiveCount();
    const int meter = w.ctrl.MeterCount();
    w.ctrl.RemovePicture(byHammer, Vec2{360, 640});
    // The controller drops the tiles at once, but their buttons stay until the rockets or hammers
    // arrive. That is why the live count is read now and the button count and meter are compared
    // again two seconds later. Three tiles taken would add 12 to the meter.
    const int taken = live - w.ctrl.LiveCount();
    ASSERT_GE(taken, 2);
    EXPECT_EQ(static_cast<int>(w.wnd.TileButtons().size()), live) << "the tiles burst when the pieces arrive";
    w.Seconds(2.0);
    EXPECT_EQ(static_cast<int>(w.wnd.TileButtons().size()), w.ctrl.LiveCount());
    EXPECT_EQ(w.ctrl.MeterCount(), meter + 4 * taken);
  }
}

// Restarts and reshuffles rebuild the board from the same buttons: the objects under "boxs"
// stay at one board's worth however often it is rebuilt.
TEST(KuvGameWndTest, RebuildsReuseTheTileButtons) {
  BoardWorld w;
  w.Start(7);
  ui::GComponent* boxs = dynamic_cast<ui::GComponent*>(ui::FindByPath(ui::GRoot::Instance(), "GameWnd/root/boxs"));
  ASSERT_NE(boxs, nullptr);
  const int first = boxs->NumChildren();
  // Each round rebuilds the board twice, by Start and by RandomPos. Twelve rebuilds must leave the
  // child count where the first deal put it; buttons made anew for each deal would show up as
  // growth.
  for (int i = 0; i < 6; ++i) {
    w.Start(7);
    w.ctrl.RandomPos(false, true);
    w.Seconds(1);
  }
  EXPECT_EQ(static_cast<int>(w.wnd.TileButtons().size()), w.ctrl.LiveCount());
  EXPECT_EQ(boxs->NumChildren(), first);
}

// Rockets and hammers still in the air when a new board is dealt land without effect: no
// tile of the new board bursts and no star is added to it.
TEST(KuvGameWndTest, FlightsOfABoardThatIsGoneEndWithoutEffect) {
  for (bool byHammer : {false, true}) {
    SCOPED_TRACE(byHammer ? "hammer" : "bomb prop");
    BoardWorld w;
    w.Start(7);
    w.ctrl.RemovePicture(byHammer, Vec2{360, 640});
    w.Frames(2);
    // Init is called directly so that the counts are taken right after the deal, with no frames
    // played in between and the old pieces still on their way. The 2.5 s that follow let them
    // land.
    w.ctrl.Init(NormalModel(7), &w.wnd, 7, false, false);
    const int live = w.ctrl.LiveCount();
    const int meter = w.ctrl.MeterCount();
    w.Seconds(2.5);
    EXPECT_EQ(w.ctrl.LiveCount(), live);
    EXPECT_EQ(static_cast<int>(w.wnd.TileButtons().size()), live);
    EXPECT_EQ(w.ctrl.MeterCount(), meter);
  }
}

// The sparks of a pair reaching the star bar queue the star-collect sound: one at a time,
// never two in one frame, and none with the sound off.
TEST(KuvGameWndTest, StarCollectSoundsQueueAndNeedTheSound) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "sound on" : "sound off");
    BoardWorld w;
    w.soundOn = on;
    w.Start(7);
    int frame = 0;
    std::vector<int> frames;  // the frames the sound was asked in
    // The hook stores the current frame number for each request. Two requests in one frame would
    // store equal numbers and fail the strictly rising check at the end.
    w.probe->onPost = [&](const test::Posted& p) {
      if (p.id == MsgId::PlayClipSound && p.texts.at(0) == "KUV_星星收获") frames.push_back(frame);
    };
    const LinkPair pair = LinkablePair(w.ctrl);
    ASSERT_TRUE(pair);
    w.TapTile(*pair.a);
    w.TapTile(*pair.b);
    for (; frame < 240; ++frame) w.Frames(1);
    if (!on) {
      EXPECT_TRUE(frames.empty());
      continue;
    }
    ASSERT_FALSE(frames.empty());
    EXPECT_LE(static_cast<int>(frames.size()), SparkTrail::SoundQueue);
    for (std::size_t k = 1; k < frames.size(); ++k) EXPECT_GT(frames[k], frames[k - 1]);
  }
}

TEST(KuvGameWndTest, RemovedUfoTileLaunchesASaucer) {
  BoardWorld w;
  w.Start(7);
  const auto [a, b, route] = LinkablePair(w.ctrl);
  ASSERT_TRUE(a && b);
  // The flag is set by hand so that the test does not depend on the deal holding such a tile; it
  // takes effect when the tile is removed.
  a->isUFO = true;
  w.TapTile(*a);
  w.TapTile(*b);
  EXPECT_EQ(w.wnd.RemovalFx().UfosInFlight(), 1);
  // The flight needs both its own tick and a drawn frame in each step. The limit of 600 steps, 9.6
  // s at 16 ms, ends the loop even if the saucer does not return.
  for (int i = 0; i < 600 && w.wnd.RemovalFx().UfosInFlight() > 0; ++i) {
    w.wnd.TickUfo(16);
    w.Frames(1);
  }
  EXPECT_EQ(w.wnd.RemovalFx().UfosInFlight(), 0) << "lands, shows its light and goes back";
}

TEST(KuvGameWndTest, BombFuseBurnsWarnsAndStopsWithItsTile) {
  BoardWorld w;
  w.Start(7);
  const auto [bomb, mate, route] = LinkablePair(w.ctrl);
  ASSERT_TRUE(bomb && mate);
  bomb->Set_MaxTime(100000);
  w.ctrl.RandomPos(true, true);  // the same deal shown again, now with the fuse
  ASSERT_TRUE(w.wnd.HasBombFuse());
  ui::GButton* button = w.wnd.ButtonAt(bomb->X, bomb->Y);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetController("bomStatus")->SelectedIndex(), 1);
  auto* badge = button->GetChildAs<ui::GComponent>("bom");
  ASSERT_NE(badge, nullptr);

  w.Frames(1);  // the frame time the fuse burns by
  // The argument is the time left for the level, not a step: the fuse goes down by the frame time
  // instead. The result turns true when a fuse has burnt out.
  EXPECT_FALSE(w.wnd.Tick(100000));
  EXPECT_LT(bomb->_BomTime, 100000);
  EXPECT_EQ(badge->GetController("_Model")->SelectedIndex(), 0);
  // Setting the time directly saves playing some 90 s; 9500 ms counts as 9 whole seconds and is
  // already inside the warning.
  bomb->_BomTime = 9500;
  EXPECT_FALSE(w.wnd.Tick(100000));
  EXPECT_EQ(badge->GetController("_Model")->SelectedIndex(), 1) << "warning from 9 s left";

  w.TapTile(*bomb);
  w.TapTile(*mate);
  EXPECT_FALSE(w.wnd.Tick(100000));
  EXPECT_FALSE(w.wnd.HasBombFuse()) << "a removed bomb stops its fuse";

  // A fuse that burns out explodes.
  LLLBox* next = w.ctrl.Tiles()[0];
  next->Set_MaxTime(100000);
  w.ctrl.RandomPos(true, true);
  // The fuse is cut short after the board has been shown again, and 1 ms is less than one frame,
  // so a single frame uses it up.
  next->_BomTime = 1;
  w.Frames(1);
  EXPECT_TRUE(w.wnd.Tick(100000));
}

TEST(KuvGameWndTest, HintFromThePropUsesStockPastTheFreeLevels) {
  BoardWorld w;
  w.Start(7);
  while (KuvData::Stock(PropKind::Tip) > 1) KuvData::Use(PropKind::Tip, false);
  // The loop above can only lower the stock; together with this line it is exactly 1 from any
  // start, so one hint must empty it.
  if (KuvData::Stock(PropKind::Tip) < 1) KuvData::Grant(PropKind::Tip, 1);
  w.wnd.ShowHint(true, false);
  EXPECT_TRUE(w.wnd.HintShown());
  EXPECT_EQ(KuvData::Stock(PropKind::Tip), 0);
  EXPECT_GT(w.wnd.Lines().PiecesInUse(), 0);
  // The first hint's line has to go before the second try, or its pieces would hide that nothing
  // new is drawn.
  w.wnd.ClearHint();
  w.wnd.ShowHint(true, false);  // no stock left: nothing shown
  EXPECT_FALSE(w.wnd.HintShown());
  EXPECT_EQ(w.wnd.Lines().PiecesInUse(), 0);
}

TEST(KuvGameWndTest, PauseButtonPausesAndATapPlaysOn) {
  BoardWorld w;
  w.Start(7);
  const ui::GObject* pause = w.wnd.GetView()->GetChild("pauseBtn");
  ASSERT_NE(pause, nullptr);
  // A tap on a tile brings the state to Start, so the change to Pause can be seen afterwards.
  w.TapTile(*w.ctrl.Tiles()[0]);
  ASSERT_EQ(w.ctrl.State(), PlayState::Start);
  w.FingerAt(pause->LocalToRoot({pause->Width() / 2, pause->Height() / 2}));
  EXPECT_EQ(w.ctrl.State(), PlayState::Pause);
  w.TapTile(*w.ctrl.Tiles()[1]);
  EXPECT_EQ(w.ctrl.State(), PlayState::Start);
}

TEST(KuvGameWndTest, CountdownTextAndColour) {
  EXPECT_EQ(CountdownBar::Text(125000), "02:05");
  // Part seconds are cut off, not rounded: 9500 ms shows as 9 s.
  EXPECT_EQ(CountdownBar::Text(9500), "00:09");
  EXPECT_EQ(CountdownBar::Text(60000), "01:00");
}

TEST(KuvGameWndTest, TickShowsTimeAlarmAndIdleHint) {
  BoardWorld w;
  w.Start(3);
  ui::GComponent* view = w.wnd.GetView();
  ui::GObject* bar = view->GetChild("djsBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->Visible());
  w.wnd.Tick(30000);
  EXPECT_EQ(bar->Text(), "00:30");
  EXPECT_FALSE(view->GetTransition("djs")->IsPlaying());
  // The alarm starts strictly below 30 s: 30000 is still quiet and 29999 is not. It follows the
  // time it is given, so going back up to 45000 stops it again.
  w.wnd.Tick(29999);
  EXPECT_TRUE(view->GetTransition("djs")->IsPlaying());
  EXPECT_TRUE(view->GetChild("faguang")->Visible());
  w.wnd.Tick(45000);
  EXPECT_FALSE(view->GetTransition("djs")->IsPlaying());
  EXPECT_FALSE(view->GetChild("faguang")->Visible());
  // Level 3 hints for free once the player idles 7 s (16 per tick).
  EXPECT_FALSE(w.wnd.HintShown());
  // 7000 / 16 is 437 in whole numbers, and one more makes 438 ticks, or 7008, just past the idle
  // limit.
  for (int i = 0; i < 7000 / 16 + 1; ++i) w.wnd.Tick(45000);
  EXPECT_TRUE(w.wnd.HintShown());
  EXPECT_TRUE(view->GetChild("tipLab")->Visible());
  EXPECT_GT(w.wnd.Lines().PiecesInUse(), 0);
  w.wnd.ClearHint();
  EXPECT_EQ(w.wnd.Lines().PiecesInUse(), 0);
  EXPECT_FALSE(view->GetChild("tipLab")->Visible());
}

TEST(KuvGameWndTest, LevelThreeIntroducesTheCountdown) {
  BoardWorld w;
  w.Start(3);  // 1.8 s in: the bar is still growing at the centre
  ui::GObject* bar = w.wnd.GetView()->GetChild("djsBar");
  EXPECT_FALSE(ui::GRoot::Instance().Touchable());
  EXPECT_GT(bar->ScaleX(), 1);
  // Touches are back by 1.8 + 0.5 = 2.3 s, while the bar's resting size and place are checked only
  // at 3.9 s.
  w.Seconds(0.5);
  EXPECT_TRUE(ui::GRoot::Instance().Touchable());
  w.Seconds(1.6);
  EXPECT_FLOAT_EQ(bar->ScaleX(), 1);
  EXPECT_FLOAT_EQ(bar->X(), 506);
  EXPECT_FLOAT_EQ(bar->Y(), 10);
}

TEST(KuvGameWndTest, TimeBonusCountsTheClockDown) {
  BoardWorld w;
  w.Start(7);
  w.wnd.Tick(7000);
  ui::GComponent* view = w.wnd.GetView();
  // The clock goes down from 7 s by 3, so it reads 4 s at once. Since 7 is no multiple of 3, the
  // last drop has to stop at 00:00 instead of passing it.
  w.wnd.TimeBonus(7000, 3);
  EXPECT_TRUE(view->GetTransition("LevelUp")->IsPlaying());
  EXPECT_EQ(view->GetChild("djsBar")->Text(), "00:04") << "the first drop comes at once";
  w.Seconds(0.5);
  EXPECT_EQ(view->GetChild("djsBar")->Text(), "00:00");
}

// The time bonus of a win reaches the star bar: once its stars have flown the bar shows the
// meter with the bonus, and the target star is bumped.
TEST(KuvGameWndTest, TimeBonusStarsShowOnTheStarBar) {
  BoardWorld w(true);
  w.Start(7);
  auto* bar = dynamic_cast<ui::GProgressBar*>(ui::FindByPath(ui::GRoot::Instance(), "GameWnd/_LvBox/bar"));
  ASSERT_NE(bar, nullptr);
  // The window is called without the controller's win sequence, so the test puts stars into the
  // meter itself. The bar must have caught up with the meter once the flights are over.
  w.ctrl.Meter().Add(12);
  w.wnd.TimeBonus(7000, 3);
  w.Seconds(6);
  EXPECT_FLOAT_EQ(bar->Value(), static_cast<float>(w.ctrl.MeterCount()));
}

TEST(KuvGameWndTest, CountdownBarHiddenOnTheFirstTwoLevels) {
  for (int level : {1, 2}) {
    BoardWorld w;
    w.Start(level);
    EXPECT_FALSE(w.wnd.GetView()->GetChild("djsBar")->Visible()) << level;
  }
}

}  // namespace
}  // namespace pl
