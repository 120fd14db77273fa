// The block game in the real app, drawn headless in English and Chinese and written as
// els_game_<moment>_<language>.png under the build folder to be looked at: the guide with its
// hand and label, a game at its start, a shape held over the board with its preview and the
// line it would complete, the board graying at the end of play, and the continue's three
// single blocks flying in; at rest, nothing is drawn. Boards for the later moments are laid into the board model
// directly; the touches go through the backend's input path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/pairlink/GameProbe.h"
#include "blockpuzzle/ElsGroupBase.h"
#include "blockpuzzle/ElsOfferSlots.h"
#include "blockpuzzle/module/ElsGameCore.h"
#include "blockpuzzle/ui/ElsBoard.h"
#include "blockpuzzle/ui/ElsGameWnd.h"
#include "blockpuzzle/ui/ElsGroupUI.h"
#include "blockpuzzle/ui/ElsUnitUI.h"
#include "framework/core/ModuleHub.h"
#include "framework/locale/LocaleMgr.h"
#include "shell/GuideHand.h"
#include "tests/app/pairlink/ElsBot.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"

namespace pl::test {
namespace {

struct Lang {
  const char* name;
  const char* suffix;
};

class ElsScreenshot : public ::testing::TestWithParam<Lang> {
protected:
  void SetUp() override { LocaleMgr::Instance().Reset(); }
  void TearDown() override { LocaleMgr::Instance().Reset(); }

  void Open(ElsBot& bot) {
    LocaleMgr::Instance().ChangeLanguage(GetParam().name);
    ASSERT_TRUE(bot.OpenBlockGame());
    els_ = bot.Main().Hub()->Find<ElsGameCore>();
    ASSERT_NE(els_, nullptr);
    ASSERT_NE(els_->GameWnd(), nullptr);
    ASSERT_NE(els_->GameWnd()->Board(), nullptr);
  }
  void Shot(const std::string& moment) {
    const std::string out = std::string(PAIRLINK_BIN_DIR) + "/els_game_" + moment + "_" + GetParam().suffix + ".png";
    ASSERT_TRUE(UiStage::Current()->SaveScreenshot(out));
    EXPECT_GT(std::filesystem::file_size(out), 10000u);
  }
  ElsBoardModel& Model() { return els_->GameWnd()->Board()->Model(); }
  void Touch(ElsBot& bot, engine::BackendEvent::Kind kind, ui::Vec2 at) {
    const ui::Vec2 px = ui::GRoot::Current()->UIToPixels(at);
    engine::BackendEvent e;
    e.kind = kind;
    e.x = px.x;
    e.y = px.y;
    bot.t.backend().Inject(e);
    bot.t.Frames(1);
  }
  int Count(CellStatus status) {
    int n = 0;
    for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell) n += Model().Cell(cell).status == status ? 1 : 0;
    return n;
  }

  ElsGameCore* els_ = nullptr;
};

TEST_P(ElsScreenshot, GuideWithHandAndLabel) {
  ElsBot bot;
  ASSERT_NO_FATAL_FAILURE(Open(bot));
  bot.Wait(1300);
  ui::GComponent* hand = GuideHand::Hand();
  ASSERT_NE(hand, nullptr);
  EXPECT_GT(hand->X(), 0.0f) << "the hand is on screen";
  EXPECT_LT(hand->X(), 720.0f);
  ui::GObject* label = els_->GameWnd()->GetView()->GetChild("_GuideLab");
  ASSERT_NE(label, nullptr);
  EXPECT_GT(label->Alpha(), 0.9f);
  EXPECT_FALSE(label->Text().empty());
  EXPECT_EQ(Count(CellStatus::NOUSE), 80);
  Shot("guide");
}

TEST_P(ElsScreenshot, StartDragGrayingAndContinue) {
  ElsBot bot(true);
  ASSERT_NO_FATAL_FAILURE(Open(bot));
  bot.Wait(800);
  Shot("start");

  // A row that the first shape completes where it fits first on the empty board.
  const ElsGroupBase* shape = els_->Slots()->Slot(0);
  ASSERT_NE(shape, nullptr);
  const ElsRotation& rot = shape->CurrentRotation();
  const int anchor = Model().FirstFit(rot);
  ASSERT_GE(anchor, 0);
  const ElsBits cells = rot.CellsAt(anchor);
  const int row = ElsBoardModel::RowOf(anchor);
  for (int c = 0; c < ElsBoardModel::Columns; ++c)
    if (!cells.Test(ElsBoardModel::CellOf(c, row))) Model().SetStatus(ElsBoardModel::CellOf(c, row), CellStatus::FILL, 3);
  GameProbe::ElsDragError why{};
  const auto plan = GameProbe::ElsDragPlan(0, ElsBoardModel::ColumnOf(anchor), row, why);
  ASSERT_TRUE(plan);
  Touch(bot, engine::BackendEvent::Kind::TouchBegan, plan->from);
  for (int i = 1; i <= 12; ++i) {
    const float k = static_cast<float>(i) / 12;
    Touch(bot, engine::BackendEvent::Kind::TouchMoved,
          {plan->from.x + (plan->to.x - plan->from.x) * k, plan->from.y + (plan->to.y - plan->from.y) * k});
  }
  Touch(bot, engine::BackendEvent::Kind::TouchMoved, plan->to);
  bot.t.Frames(10);
  EXPECT_EQ(Count(CellStatus::READY_BOM), ElsBoardModel::Columns) << "the row the drop would clear";
  Shot("drag");
  Touch(bot, engine::BackendEvent::Kind::TouchEnded, plan->to);
  bot.Wait(1500);
  EXPECT_EQ(Count(CellStatus::FILL), rot.Count() - 1) << "the row cleared, the shape's other cells stay";

  // At rest (the cleared cells have flown off, the idle hint is not due) the game draws
  // nothing: the stage keeps its picture.
  bot.Wait(1500);
  UiStage::Current()->SetDrawOnlyForScreenshots(false);
  bot.t.Frames(2);
  const long drawn = UiStage::Current()->DrawnFrames();
  bot.t.Frames(120);
  EXPECT_EQ(UiStage::Current()->DrawnFrames(), drawn);
  UiStage::Current()->SetDrawOnlyForScreenshots(true);

  // A board where no offered shape fits: every other cell of every other row left open.
  for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell) {
    const bool hole = ElsBoardModel::ColumnOf(cell) % 2 == 0 && ElsBoardModel::RowOf(cell) % 2 == 0;
    Model().SetStatus(cell, hole ? CellStatus::NONE : CellStatus::FILL, (cell * 5) % 7);
  }
  bot.Run("post Refash1010Group");
  EXPECT_TRUE(els_->GameWnd()->IsEnding());
  bot.Wait(2100);
  Shot("graying");
  ASSERT_TRUE(bot.WaitForTop("1010ContinueWnd", 4000));
  bot.Wait(800);
  Shot("continue");
  bot.Run("tap 1010ContinueWnd/_FreeBtn");
  ASSERT_TRUE(bot.WaitForTop("1010AddOneWnd", 3000));
  bot.Wait(300);
  Shot("singles");
  bot.Wait(2500);
  for (int i = 0; i < ElsGameWnd::ShapeSlots; ++i) {
    ElsGroupUI* view = els_->GameWnd()->View(i);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsGrayed()) << "a single block fits in every hole";
    const ui::Vec2 at = view->Container()->Position();
    const ui::Vec2 home = view->Home();
    EXPECT_NEAR(at.x, home.x, 1.0f);
    EXPECT_NEAR(at.y, home.y, 1.0f);
  }
  EXPECT_FALSE(els_->GameWnd()->IsEnding());
}

INSTANTIATE_TEST_SUITE_P(Languages, ElsScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl::test
