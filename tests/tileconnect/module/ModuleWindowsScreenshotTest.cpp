// The pause, give-up and tip windows drawn offscreen in English and Chinese over a running
// board, written as kuv_<window>_<language>.png under the build folder to be looked at; each
// must show its title in that language.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "tests/tileconnect/module/ModuleWorld.h"
#include "framework/tables/PtUnit.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/module/GiveUpWnd.h"
#include "ui/GButton.h"

namespace pl {
namespace {

using test::ModuleWorld;

struct Lang {
  const char* name;
  const char* suffix;
};

class ModuleWindowsScreenshot : public ::testing::TestWithParam<Lang> {};

TEST_P(ModuleWindowsScreenshot, EachWindow) {
  struct Case {
    const char* file;
    const char* title;
    // Opens the window (a level is running and shown) and answers it.
    std::function<BaseWnd*(ModuleWorld&)> open;
  };
  auto pause = [](ModuleWorld& w) -> KuvPauseWnd* {
    w.module->PlayCtrl()->SetState(PlayState::Start);
    MsgBus::PostNil(MsgId::Pause);
    w.Seconds(0.5);
    return w.PauseWindow();
  };
  auto tip = [](MsgId id, TipKind kind) {
    return [id, kind](ModuleWorld& w) -> BaseWnd* {
      MsgBus::PostNil(id);
      w.Seconds(0.5);
      return w.module->Tip(kind);
    };
  };
  const Case cases[] = {
      {"pause", "暂停！", pause},
      {"giveup", "放弃!",
       [pause](ModuleWorld& w) -> BaseWnd* {
         KuvPauseWnd* p = pause(w);
         ui::GButton* home = ModuleWorld::ButtonOf(p, "_HomeBtn");
         if (!home) return nullptr;
         w.TapCentre(*home);
         w.Seconds(1.5);
         return p->GiveUp();
       }},
      {"tips", "游戏玩法", tip(MsgId::OpenTipsWnd, TipKind::Rules)},
      {"bomtip", "炸弹！", tip(MsgId::OpenBomTipWnd, TipKind::Bom)},
      {"cuizitip", "锤子!", tip(MsgId::OpenCuiziTipsWnd, TipKind::Cuizi)},
      {"ufotip", "飞碟!", tip(MsgId::OpenUFOTipsWnd, TipKind::UFO)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    LocaleMgr::Instance().Reset();
    ModuleWorld w;
    LocaleMgr::Instance().ChangeLanguage(GetParam().name);
    ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
    // Level 20 shows the pause window's theme dot.
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 20);
    KuvJigsawData::Set({PtUnit{3, 17}}, {});
    w.OpenGame(1);
    BaseWnd* wnd = c.open(w);
    ASSERT_NE(wnd, nullptr);
    w.Seconds(1);
    ASSERT_TRUE(wnd->IsShowing());
    const std::string shot = std::string(PAIRLINK_BIN_DIR) + "/kuv_" + c.file + "_" + GetParam().suffix + ".png";
    ASSERT_TRUE(w.stage->SaveScreenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    ASSERT_NE(wnd->TitleField(), nullptr);
    EXPECT_EQ(wnd->TitleField()->Text(), LocaleText::Get(c.title).value_or("?"));
  }
  LocaleMgr::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, ModuleWindowsScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
