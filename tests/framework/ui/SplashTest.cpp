// The splash sequence on its own: it waits for its "show" transition and for the tables,
// then posts phase 2 and the main window once, asks for the automatic windows 0.1 s later,
// closes, drops its package and logs the package name.
#include <gtest/gtest.h>

#include "framework/ui/INativeLink.h"
#include "framework/ui/SplashModule.h"
#include "framework/ui/SplashWnd.h"
#include "tests/framework/ui/WndTestSupport.h"
#include "ui/Transition.h"

namespace pl::test {
namespace {

class Link : public INativeLink {
public:
  Link() { SetCurrent(this); }
  ~Link() override { SetCurrent(nullptr); }
  int VersionNum() const override { return 30; }
  void SetAbOpen(bool open) override { opens += open ? 1 : 0; }
  std::string PackageName() const override { return "com.pairlink.test"; }
  void SetVibrator(std::int64_t, int) override {}
  int opens = 0;
};

TEST(Splash, WaitsForShowAndTablesThenHandsOver) {
  Link link;
  bool tablesReady = false;
  WndWorld w(
      [&](PostProbe& p) {
        p.Record<MsgNil>({MsgId::InitMgrCtrl, MsgId::OpenMain, MsgId::AutoOpenWnd});
        p.Record<MsgString2>({MsgId::UmengLog});
        p.Reply(MsgId::GetTableStatus, [&] { return MsgRstBool::Create(tablesReady); });
      },
      [](ModuleList& list) { list.Set<SplashModule>(ModuleSlot::Splash); });
  w.Root().Packages().SetAssetRoot(PAIRLINK_ASSET_DIR);
  auto count = [&](MsgId id) { return w.probe->Of(id).size(); };

  IMsgResult* opened = MsgBus::PostNil(MsgId::OpenSplash);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->AsInt(), 0);
  SplashWnd* splash = w.main->Hub()->Find<SplashModule>()->Wnd();
  ASSERT_TRUE(splash && splash->IsShowing());
  EXPECT_EQ(link.opens, 1);
  ui::Transition* show = splash->GetView()->GetTransition("show");
  ASSERT_NE(show, nullptr);
  EXPECT_TRUE(show->IsPlaying());

  w.Seconds(show->TotalDuration() + 0.2);
  EXPECT_TRUE(splash->Shown());
  EXPECT_EQ(count(MsgId::InitMgrCtrl), 0u);  // the tables are not ready yet
  tablesReady = true;
  w.Frames(1);
  EXPECT_EQ(count(MsgId::InitMgrCtrl), 1u);
  EXPECT_EQ(count(MsgId::OpenMain), 1u);
  EXPECT_EQ(count(MsgId::AutoOpenWnd), 0u);
  EXPECT_FALSE(splash->Shown());
  w.Seconds(0.12);
  EXPECT_EQ(count(MsgId::AutoOpenWnd), 1u);
  w.Seconds(0.5);  // the "down_out" fade
  EXPECT_FALSE(splash->IsCreated());
  EXPECT_EQ(count(MsgId::InitMgrCtrl), 1u);
  EXPECT_FALSE(w.Root().Packages().IsLoaded("SplashWnd"));
  auto logs = w.probe->Of(MsgId::UmengLog);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].texts, (std::vector<std::string>{"PkgName", "com.pairlink.test"}));
}

}  // namespace
}  // namespace pl::test
