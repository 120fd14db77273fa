// The task window driven by taps: a claim's coins and the row leaving, the go-to buttons by
// kind, the return to the main window, and the achievement page's one claim per family.
#include <gtest/gtest.h>

#include "economy/TaskWnd.h"
#include "ui/GButton.h"
#include "ui/GList.h"
#include "ui/GProgressBar.h"
#include "tests/economy/TaskWorld.h"

namespace pl {
namespace {

using test::TaskWorld;

class TaskWndTest : public ::testing::Test {
protected:
  TaskWnd& Open(int noReturn = 0) {
    if (noReturn) MsgBus::PostInt(MsgId::OpenTaskWnd, 1);
    else MsgBus::PostNil(MsgId::OpenTaskWnd);
    w.Seconds(0.5);
    TaskWnd* wnd = w.tasks->Window();
    EXPECT_TRUE(wnd && wnd->IsShowing());
    return *wnd;
  }
  // The row of the task with `id` on the shown page, or null.
  ui::GComponent* Row(TaskWnd& wnd, const char* list, const std::vector<TaskData*>& shown, int id) {
    auto* l = wnd.GetView()->GetChildAs<ui::GList>(list);
    for (std::size_t i = 0; l && i < shown.size(); ++i)
      if (shown[i]->_TaskID == id) {
        // A finger reaches only the rows in view.
        l->ScrollToView(static_cast<int>(i));
        return dynamic_cast<ui::GComponent*>(l->ItemAt(static_cast<int>(i)));
      }
    return nullptr;
  }
  ui::GButton* Btn(ui::GComponent* row, const char* name) { return row ? row->GetChildAs<ui::GButton>(name) : nullptr; }
  TaskWorld w;
};

TEST_F(TaskWndTest, ClaimingACompleteTaskFliesItsCoinsAndShowsTheNextTier) {
  w.Report(TaskType::KUV_Complete_Lv);
  TaskData& first = *w.Tier(TaskType::KUV_Complete_Lv, 0);
  TaskWnd& wnd = Open();
  ui::GComponent* row = Row(wnd, "_List", wnd.Shown(), first._TaskID);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetChild("desc")->TextKey(), first.Row().Desc);
  EXPECT_EQ(row->GetChild("coinLab")->Text(), "x" + std::to_string(first.Row().Reward));
  auto* bar = row->GetChildAs<ui::GProgressBar>("bar");
  EXPECT_EQ(bar->Max(), static_cast<float>(first.Row().IntParams));
  EXPECT_EQ(bar->Value(), 1.0f);
  ASSERT_TRUE(Btn(row, "_ClaimBtn")->Visible());
  EXPECT_FALSE(Btn(row, "_GoToBtn")->Visible());

  const int before = w.coins->Balance();
  w.TapCentre(*Btn(row, "_ClaimBtn"));
  EXPECT_TRUE(first._Claimed);
  w.TapCentre(*Btn(row, "_ClaimBtn"));  // a second tap during the flight pays nothing more
  w.Seconds(3);
  EXPECT_EQ(w.coins->Balance(), before + first.Row().Reward);
  EXPECT_EQ(Row(wnd, "_List", wnd.Shown(), first._TaskID), nullptr);
  ui::GComponent* next = Row(wnd, "_List", wnd.Shown(), w.Tier(TaskType::KUV_Complete_Lv, 1)->_TaskID);
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(Btn(next, "_GoToBtn")->Visible());
}

TEST_F(TaskWndTest, GoToActsByKindAndAPlainKindReturnsToTheMainWindow) {
  TaskWnd& wnd = Open();
  auto go = [&](TaskType kind) {
    ui::GComponent* row = Row(wnd, "_List", wnd.Shown(), w.Tier(kind, 0)->_TaskID);
    ASSERT_NE(row, nullptr) << static_cast<int>(kind);
    w.TapCentre(*Btn(row, "_GoToBtn"));
    w.Seconds(0.5);
  };
  go(TaskType::Daily_Share);
  go(TaskType::Youtube);
  EXPECT_EQ(w.Moves(), (std::vector<std::string>{"OnShare", "OnYoutube"}));
  const int before = w.coins->Balance();
  go(TaskType::Daily_Ads);
  w.Seconds(3);
  EXPECT_EQ(w.coins->Balance(), before + CoinMgr::FreeCoinsAmount());
  EXPECT_TRUE(wnd.IsShowing());
  go(TaskType::Daily_PlayGame);
  EXPECT_FALSE(wnd.IsCreated());
  EXPECT_EQ(w.Moves().back(), "OpenMain");
}

TEST_F(TaskWndTest, ClosingReturnsToTheMainWindowUnlessOpenedWithTheNoReturnMark) {
  TaskWnd& wnd = Open();
  w.TapCentre(*wnd.CloseButton());
  w.Seconds(0.5);
  EXPECT_FALSE(wnd.IsCreated());
  EXPECT_EQ(w.probe->Count(MsgId::OpenMain), 1);
  TaskWnd& again = Open(1);
  w.TapCentre(*again.CloseButton());
  w.Seconds(0.5);
  EXPECT_FALSE(again.IsCreated());
  EXPECT_EQ(w.probe->Count(MsgId::OpenMain), 1);
  // Closed by another window's order, it does not send the player anywhere.
  Open();
  MsgBus::PostNil(MsgId::CloseTaskWnd);
  w.Seconds(0.5);
  EXPECT_EQ(w.tasks->Window(), nullptr);
  EXPECT_EQ(w.probe->Count(MsgId::OpenMain), 1);
}

TEST_F(TaskWndTest, AnAchievementFamilyIsClaimedOnceAfterItsTopTier) {
  const TaskType kind = TaskType::UseRefash;
  const int top = w.Data().Families().MaxLv(static_cast<int>(kind));
  const int reward = w.Data().Families().TopReward(static_cast<int>(kind));
  // Every tier but the top one done and claimed.
  w.Report(kind, w.Tier(kind, top)->Row().IntParams - 1);
  for (int lv = 0; lv < top; ++lv) w.Tier(kind, lv)->_Claimed = true;
  TaskWnd& wnd = Open();
  wnd.SetPage(1);
  w.Seconds(0.2);
  auto rowOf = [&] {
    for (TaskData* d : wnd.Achievements())
      if (d->Row().bType == static_cast<int>(kind)) return Row(wnd, "_CjList", wnd.Achievements(), d->_TaskID);
    return static_cast<ui::GComponent*>(nullptr);
  };
  ui::GComponent* row = rowOf();
  ASSERT_NE(row, nullptr);
  auto* bar = row->GetChildAs<ui::GProgressBar>("bar");
  EXPECT_EQ(bar->Max(), static_cast<float>(top + 1));
  EXPECT_EQ(bar->Value(), static_cast<float>(top));
  EXPECT_FALSE(Btn(row, "_ClaimBtn")->Enabled());
  EXPECT_TRUE(Btn(row, "_GoToBtn")->Enabled());
  EXPECT_EQ(row->GetChild("coinLab")->Text(), "+" + std::to_string(reward));
  EXPECT_EQ(row->GetChild("_BigIcon")->Icon(), "ui://Game/复仇者");

  // The top tier done is not enough: it must be claimed as a task first.
  w.Report(kind, 1);
  w.Tier(kind, top)->_Claimed = true;
  MsgBus::PostNil(MsgId::OpenTaskWnd);
  w.Seconds(0.5);  // shown again: taps count once it stands still
  wnd.SetPage(1);
  row = rowOf();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetChildAs<ui::GProgressBar>("bar")->Value(), static_cast<float>(top + 1));
  ASSERT_TRUE(Btn(row, "_ClaimBtn")->Enabled());
  EXPECT_FALSE(Btn(row, "_GoToBtn")->Enabled());
  const int before = w.coins->Balance();
  w.TapCentre(*Btn(row, "_ClaimBtn"));
  w.Seconds(3);
  EXPECT_EQ(w.coins->Balance(), before + reward);
  row = rowOf();
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(Btn(row, "_ClaimBtn")->Enabled());
  w.TapCentre(*Btn(row, "_GoToBtn"));
  EXPECT_EQ(w.Moves().back(), "OpenCj");
}

}  // namespace
}  // namespace pl
