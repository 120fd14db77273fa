// The jigsaw window with no piece, a few, half and all pieces of a picture, the gift and the unlocked
// background, drawn offscreen in English and Chinese as jigsaw_<shot>_<language>.png under the
// build folder, to be looked at. Every control stays clear of the bottom banner strip.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "tests/tileconnect/jigsaw/JigsawWorld.h"
#include "tileconnect/jigsaw/AutoUnlockBgWnd.h"
#include "tileconnect/jigsaw/PtRewardWnd.h"
#include "ui/GList.h"
#include "ui/GTextField.h"

namespace pl {
namespace {

struct Lang {
  const char* name;
  const char* suffix;
};

class JigsawScreenshot : public ::testing::TestWithParam<Lang> {
protected:
  void SetUp() override { LocaleMgr::Instance().Reset(); }
  void TearDown() override { LocaleMgr::Instance().Reset(); }
  // After the world: the choice of language is stored.
  void UseLanguage() {
    LocaleMgr::Instance().ChangeLanguage(GetParam().name);
    ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
  }

  void Save(test::JigsawWorld& w, const std::string& shot) {
    const std::string path = std::string(PAIRLINK_BIN_DIR) + "/jigsaw_" + shot + "_" + GetParam().suffix + ".png";
    ASSERT_TRUE(w.stage->SaveScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
  }
};

// The lowest edge of every touchable child of a window, in UI units.
float LowestControl(const BaseWnd& wnd) {
  float lowest = 0;
  ui::GComponent* view = wnd.GetView();
  for (int i = 0; i < view->NumChildren(); ++i) {
    const ui::GObject* c = view->GetChildAt(i);
    if (!c->Touchable() || c->Name() == "_Back" || c->Name() == "_BtmPanel") continue;
    lowest = std::max(lowest, c->LocalToRoot({0, c->Height()}).y);
  }
  return lowest;
}

TEST_P(JigsawScreenshot, HalfFilledPicture) {
  test::JigsawWorld w;
  UseLanguage();
  w.SetLevel(23);
  KuvJigsawData::Set({{3, 99}, {6, 12}, {8, 0}}, {});
  w.Open(0);
  w.Seconds(0.5);
  EXPECT_LE(LowestControl(w.wnd), 1180);
  EXPECT_EQ(test::JigsawWorld::At(&w.wnd, "_StageLab")->Text(), "STAGE2-12");
  Save(w, "half");
  // The next picture, not reachable yet.
  w.wnd.List()->ScrollToView(2, true);
  w.Seconds(0.5);
  EXPECT_EQ(w.wnd.HeaderUnit(), 2);
  Save(w, "locked");
}

// The current picture with no piece yet and with a few: the rest shows as a grey hint.
TEST_P(JigsawScreenshot, NoPieceAndAFewPieces) {
  struct Case {
    int pieces;
    const char* shot;
  };
  for (const Case c : {Case{0, "none"}, Case{4, "few"}}) {
    test::JigsawWorld w;
    UseLanguage();
    w.SetLevel(40);
    KuvJigsawData::Set({{3, c.pieces}, {6, 0}}, {});
    w.Open(0);
    w.Seconds(0.5);
    EXPECT_EQ(w.wnd.HeaderUnit(), 0);
    Save(w, c.shot);
  }
}

TEST_P(JigsawScreenshot, CompletePictureItsGiftAndTheUnlockedBackground) {
  test::JigsawWorld w;
  UseLanguage();
  w.SetLevel(26);
  KuvJigsawData::Set({{3, 24}, {6, 0}}, {4, 1, 3});
  KuvJigsawData::GrantPiece();
  w.Open(1);
  w.Seconds(3.5);
  ASSERT_TRUE(w.wnd.UnlockWnd().IsShowing());
  EXPECT_LE(LowestControl(w.wnd.UnlockWnd()), 1180);
  Save(w, "unlock");

  w.wnd.UnlockWnd().Close();
  w.Seconds(0.5);
  Save(w, "complete");

  w.wnd.OnGift();
  w.Seconds(0.5);
  ASSERT_TRUE(w.wnd.RewardWnd().IsShowing());
  EXPECT_LE(LowestControl(w.wnd.RewardWnd()), 1180);
  Save(w, "reward");

  // The notice of a gift not yet full floats over the window.
  KuvJigsawData::Set({{3, 99}, {6, 12}, {8, 0}}, {});
  w.wnd.RewardWnd().Close();
  w.Seconds(3);
  w.wnd.Open();
  w.wnd.OnGift();
  w.Seconds(0.4);
  Save(w, "notfull");
}

// Every single-line text of the three windows that does not shrink holds its text in all
// languages (the shrinking ones fit by construction).
void CollectOverflows(const ui::GComponent& c, const std::string& path, std::vector<std::string>& out) {
  for (int i = 0; i < c.NumChildren(); ++i) {
    const ui::GObject* o = c.GetChildAt(i);
    const std::string here = path + "/" + o->Name();
    if (auto* t = dynamic_cast<const ui::GTextField*>(o);
        t && t->SingleLine() && t->GetAutoSize() != ui::AutoSize::Shrink && t->TextSize().x > t->Width() + 1)
      out.push_back(here + " \"" + t->Text() + "\"");
    if (auto* sub = dynamic_cast<const ui::GComponent*>(o)) CollectOverflows(*sub, here, out);
  }
}

TEST(JigsawTexts, FitInEveryLanguage) {
  for (const LanguageInfo& lang : LocaleMgr::Languages()) {
    SCOPED_TRACE(std::string(lang.name));
    LocaleMgr::Instance().Reset();
    test::JigsawWorld w;
    LocaleMgr::Instance().ChangeLanguage(std::string(lang.name));
    KuvJigsawData::Set({{3, 24}, {6, 0}}, {});
    KuvJigsawData::GrantPiece();
    w.Open(1);
    w.Seconds(3.5);
    w.wnd.OnGift();
    w.Seconds(0.5);
    std::vector<std::string> overflows;
    for (const BaseWnd* wnd : {static_cast<const BaseWnd*>(&w.wnd), static_cast<const BaseWnd*>(&w.wnd.UnlockWnd()),
                               static_cast<const BaseWnd*>(&w.wnd.RewardWnd())}) {
      ASSERT_NE(wnd->GetView(), nullptr);
      CollectOverflows(*wnd->GetView(), wnd->ComponentName(), overflows);
    }
    EXPECT_TRUE(overflows.empty()) << ::testing::PrintToString(overflows);
  }
  LocaleMgr::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, JigsawScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
