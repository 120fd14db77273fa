// The bottom bar on the shipped "BottomBtn" component: each entry's page posts its window, a set
// page posts nothing, the owner is closed once the page's window is up, and the red dots follow
// the task and challenge queries.
#include <gtest/gtest.h>

#include "framework/ui/BottomBar.h"
#include "tests/framework/ui/WndTestSupport.h"
#include "ui/Controller.h"
#include "ui/GButton.h"

namespace pl::test {
namespace {

// A window holding the bar the way the main window does: made on open, dropped on close.
class BarOwnerWnd : public BaseWnd {
public:
  std::string PackageName() const override { return "BarTest"; }
  std::string ComponentName() const override { return "BarWnd"; }
  void OnOpen() override {
    if (auto* c = GetView()->GetChildAs<ui::GComponent>("_BottomBtn")) bar = std::make_unique<BottomBar>(*c, this);
  }
  void OnClose() override {
    bar.reset();
    BaseWnd::OnClose();
  }
  std::unique_ptr<BottomBar> bar;
};

class BottomBarTest : public ::testing::Test {
protected:
  BottomBarTest()
      : w([this](PostProbe& p) {
          p.Reply(MsgId::GetTaskRed, [this] { return MsgRstInt::Create(taskRed); });
          p.Record<MsgInt>({MsgId::OpenShop}, [this](MsgInt*) -> IMsgResult* {
            if (pageWnd) pageWnd->Open();
            return nullptr;
          });
          p.Record<MsgInt2Cb>({MsgId::OpenKUVThemeWnd}, [this](MsgInt2Cb* m) -> IMsgResult* {
            if (m) themeArgs = {m->_Value1, m->_Value2, m->_Cb ? 1 : 0};
            return nullptr;
          });
          p.Record<MsgInt>({MsgId::OpenMoreGameWnd, MsgId::OpenMain, MsgId::OpenTaskWnd});
        }) {
    auto& packages = w.Root().Packages();
    packages.SetAssetRoot(PAIRLINK_ASSET_DIR);
    EXPECT_NE(packages.AddPackage("UI/Game"), nullptr);
    packages.AddPackageFromText("UI/BarTest", R"(<package name="BarTest"/>)");
    packages.AddComponentText("BarTest", "BarWnd", R"(<component size="720,1280">
      <displayList><component name="_BottomBtn" src="ui://Game/BottomBtn" xy="0,1130"/></displayList>
      <transition name="down_out"><item type="alpha" time="0" duration="0.3" from="1" to="0"/></transition>
      <transition name="right_out"><item type="alpha" time="0" duration="0.3" from="1" to="0"/></transition>
    </component>)");
  }

  // A bar on the root with no owner.
  BottomBar& LooseBar() {
    std::unique_ptr<ui::GObject> obj = w.Root().Packages().CreateObject("Game", "BottomBtn");
    auto* comp = dynamic_cast<ui::GComponent*>(obj.get());
    EXPECT_NE(comp, nullptr);
    w.Root().AddChild(std::move(obj));
    loose = std::make_unique<BottomBar>(*comp, nullptr);
    return *loose;
  }
  ui::GButton& Button(BottomBar& bar, const char* name) { return *bar.Bar().GetChildAs<ui::GButton>(name); }
  std::vector<Posted> Pages() const {
    std::vector<Posted> out;
    for (const Posted& p : w.probe->posted)
      if (p.id != MsgId::GetTaskRed) out.push_back(p);
    return out;
  }

  WndWorld w;
  int taskRed = 0;
  std::vector<int> themeArgs;  // values and whether a callback came with them
  std::unique_ptr<BottomBar> loose;
  BaseWnd* pageWnd = nullptr;  // what OpenShop opens
};

TEST_F(BottomBarTest, EachEntryPostsItsPage) {
  struct Case {
    const char* button;
    int page;
    MsgId id;
    std::vector<int> ints;
  };
  const std::vector<Case> cases = {
      {"_ShopBtn", 0, MsgId::OpenShop, {}},
      {"_Challengebtn", 1, MsgId::OpenMoreGameWnd, {}},
      {"_TaskBtn", 3, MsgId::OpenTaskWnd, {}},
      {"_ThemeBtn", 4, MsgId::OpenKUVThemeWnd, {0, 0}},
      {"_HomeBtn", 2, MsgId::OpenMain, {}},
  };
  BottomBar& bar = LooseBar();
  EXPECT_EQ(bar.GetPage(), BottomBar::NoPage);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    w.probe->posted.clear();
    w.TapCentre(Button(bar, c.button));
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_EQ(Pages()[0].id, c.id);
    EXPECT_EQ(Pages()[0].ints, c.ints);
    EXPECT_EQ(bar.GetPage(), c.page);
    EXPECT_EQ(bar.Model()->SelectedIndex(), c.page);
    EXPECT_TRUE(Button(bar, c.button).Selected());
  }
  EXPECT_EQ(themeArgs, (std::vector<int>{0, 0, 0}));
  w.probe->posted.clear();
  w.TapCentre(Button(bar, "_HomeBtn"));  // the page already shown
  EXPECT_TRUE(Pages().empty());
}

TEST_F(BottomBarTest, SetPageSelectsWithoutPostingAndRejectsUnknownPages) {
  BottomBar& bar = LooseBar();
  bar.SetPage(BottomBar::Task);
  EXPECT_TRUE(Pages().empty());
  EXPECT_EQ(bar.GetPage(), 3);
  EXPECT_TRUE(Button(bar, "_TaskBtn").Selected());
  EXPECT_FALSE(Button(bar, "_HomeBtn").Selected());
  bar.SetPage(7);
  EXPECT_EQ(bar.GetPage(), 3);
  EXPECT_EQ(bar.Model()->SelectedIndex(), 3);
}

// The owner goes only once the page's window is up; a page that opens nothing leaves the owner
// showing and the bar on its page.
TEST_F(BottomBarTest, OwnerClosesOnlyOnceThePageWindowIsUp) {
  BarOwnerWnd owner;
  owner.Open();
  w.Seconds(0.5);
  ASSERT_NE(owner.bar, nullptr);
  BottomBar& bar = *owner.bar;
  bar.SetPage(BottomBar::Home);
  EXPECT_EQ(bar.Owner(), &owner);

  // Tasks: no window answers.
  w.TapCentre(Button(bar, "_TaskBtn"));
  ASSERT_EQ(Pages().size(), 1u);
  EXPECT_EQ(Pages()[0].id, MsgId::OpenTaskWnd);
  w.Seconds(0.5);
  EXPECT_TRUE(owner.IsShowing());
  EXPECT_EQ(bar.GetPage(), BottomBar::Home);
  EXPECT_TRUE(Button(bar, "_HomeBtn").Selected());

  // Shop: its window opens over the owner, then the owner closes beneath it.
  BarOwnerWnd shop;
  pageWnd = &shop;
  w.TapCentre(Button(bar, "_ShopBtn"));
  ASSERT_EQ(Pages().size(), 2u);
  EXPECT_EQ(Pages()[1].id, MsgId::OpenShop);
  EXPECT_TRUE(shop.IsShowing());
  w.Seconds(0.5);
  EXPECT_FALSE(owner.IsCreated());
  EXPECT_EQ(owner.bar, nullptr);
  EXPECT_TRUE(shop.IsShowing());
  pageWnd = nullptr;
}

TEST_F(BottomBarTest, AnOwnerThatIsNotOpenIsNotWaitedFor) {
  BarOwnerWnd owner;  // never opened: its Close would never call back
  ui::GComponent& comp = LooseBar().Bar();
  loose = std::make_unique<BottomBar>(comp, &owner);
  loose->SetPage(BottomBar::Home);
  w.TapCentre(Button(*loose, "_TaskBtn"));
  ASSERT_EQ(Pages().size(), 1u);
  EXPECT_EQ(Pages()[0].id, MsgId::OpenTaskWnd);
  EXPECT_EQ(loose->Owner(), nullptr);
  w.TapCentre(Button(*loose, "_ShopBtn"));
  ASSERT_EQ(Pages().size(), 2u);
  EXPECT_EQ(Pages()[1].id, MsgId::OpenShop);
}

TEST_F(BottomBarTest, RedDotsFollowTasksAndChallengeAndSetTheBadge) {
  BottomBar& bar = LooseBar();
  bool challengeDue = false;
  std::vector<int> badges;
  bar.SetChallengeRedQuery([&] { return challengeDue; });
  bar.SetBadgerHook([&](int n) { badges.push_back(n); });
  ui::Controller* red = bar.Bar().GetController("RedStatus");
  ui::Controller* challenge = bar.Bar().GetController("ChallengeRedStatus");
  ui::GObject* taskDot = bar.Bar().GetChild("taskRed");
  ui::GObject* challengeDot = bar.Bar().GetChild("challengeRed");

  taskRed = 2;
  challengeDue = true;
  bar.RefreshRed();
  EXPECT_EQ(red->SelectedIndex(), 1);
  EXPECT_EQ(challenge->SelectedIndex(), 1);
  EXPECT_TRUE(taskDot->IsVisible());
  EXPECT_TRUE(challengeDot->IsVisible());

  taskRed = 0;
  challengeDue = false;
  bar.RefreshRed();
  EXPECT_EQ(red->SelectedIndex(), 0);
  EXPECT_EQ(challenge->SelectedIndex(), 0);
  EXPECT_FALSE(taskDot->IsVisible());
  EXPECT_FALSE(challengeDot->IsVisible());
  EXPECT_EQ(badges, (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace pl::test
