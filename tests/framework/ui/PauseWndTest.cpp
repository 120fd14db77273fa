// The pause window base: toggles show the stored settings, Continue resumes without an ad,
// Restart and Home wait for the interstitial's report.
#include <gtest/gtest.h>

#include "framework/ui/ButtonFlashModule.h"
#include "framework/ui/INativeLink.h"
#include "framework/ui/PauseWndBase.h"
#include "tests/framework/ui/WndTestSupport.h"
#include "ui/GButton.h"
#include "ui/GImage.h"

namespace pl::test {
namespace {

// Counts the two follow-up calls, so a test can tell which one ran and how often.
class Pause : public PauseWndBase {
public:
  void OnRestart() override { ++restarts; }
  void OnHome() override { ++homes; }
  int restarts = 0;
  int homes = 0;
};

class Link : public INativeLink {
public:
  // Is the current link for as long as it lives. The destructor sets null and does not bring back
  // an earlier link, so only one should exist at a time.
  explicit Link(int version) : version_(version) { SetCurrent(this); }
  ~Link() override { SetCurrent(nullptr); }
  int VersionNum() const override { return version_; }
  void SetAbOpen(bool) override {}
  std::string PackageName() const override { return "test"; }
  void SetVibrator(std::int64_t, int) override {}

private:
  int version_;
};

struct PauseWorld {
  // Stands in for the rest of the game: music is answered as off, sound and vibration as on, and
  // the posts a pause window makes are recorded.
  PauseWorld()
      : w([this](PostProbe& p) {
          p.Reply(MsgId::GetBgSoundStatus, [] { return MsgRstInt::Create(0); });
          p.Reply(MsgId::GetSoundStatus, [] { return MsgRstInt::Create(1); });
          p.Reply(MsgId::VibratorStatus, [] { return MsgRstInt::Create(1); });
          p.Record<MsgInt>({MsgId::Play, MsgId::SwitchBgSoundStatus, MsgId::SwitchSoundStatus, MsgId::OpenVibrator});
          p.Record<MsgInt2Cb>({MsgId::OpenKUVThemeWnd});
          p.Record<MsgCallBackBool>({MsgId::ShowInterstitial}, [this](MsgCallBackBool* m) -> IMsgResult* {
            // The callback is kept and not called, so the test decides when the ad has ended.
            adReport = m ? m->_Cb : nullptr;
            return nullptr;
          });
        }) {
    w.Root().Packages().AddPackage("UI/WndTest");
  }
  // Needs an open window, as the button is looked up in its current view.
  ui::GButton* Btn(const char* name) { return wnd.GetView()->GetChildAs<ui::GButton>(name); }
  // Opens the window and leaves it by the given button. The wait after the tap lets the closing
  // finish, so callers can expect the window to be gone.
  void Leave(const char* button) {
    wnd.Open();
    w.Seconds(0.1);
    w.TapCentre(*Btn(button));
    w.Seconds(0.4);
  }

  // Members are destroyed in reverse order, so the window goes before the world it was opened in.
  WndWorld w;
  Pause wnd;
  std::function<void(bool)> adReport;
};

TEST(PauseWnd, TogglesShowTheStoredSettingsAndPostChanges) {
  PauseWorld p;
  p.wnd.Open();
  EXPECT_FALSE(p.Btn("_MusicBtn")->Selected());
  EXPECT_TRUE(p.Btn("_SoundBtn")->Selected());
  EXPECT_TRUE(p.Btn("_VibBtn")->Selected());
  // Texts by key: they follow the language.
  EXPECT_EQ(p.Btn("_MusicBtn")->TextKey().value_or(""), "音乐");
  EXPECT_EQ(p.Btn("_VibBtn")->TextKey().value_or(""), "振动");
  EXPECT_EQ(p.wnd.TitleField()->TextKey().value_or(""), "暂停！");
  EXPECT_FALSE(p.wnd.TitleField()->Text().empty());
  p.w.Seconds(0.1);
  p.w.TapCentre(*p.Btn("_MusicBtn"));
  p.w.TapCentre(*p.Btn("_SoundBtn"));
  p.w.TapCentre(*p.Btn("_VibBtn"));
  auto music = p.w.probe->Of(MsgId::SwitchBgSoundStatus);
  auto sound = p.w.probe->Of(MsgId::SwitchSoundStatus);
  auto vib = p.w.probe->Of(MsgId::OpenVibrator);
  ASSERT_EQ(music.size(), 1u);
  ASSERT_EQ(sound.size(), 1u);
  ASSERT_EQ(vib.size(), 1u);
  // Each tap posts the opposite of the stored setting: music goes from 0 to 1, sound and vibration
  // from 1 to 0.
  EXPECT_EQ(music[0].ints, std::vector<int>{1});
  EXPECT_EQ(sound[0].ints, std::vector<int>{0});
  EXPECT_EQ(vib[0].ints, std::vector<int>{0});
  p.w.TapCentre(*p.Btn("_ThemeBtn"));
  auto theme = p.w.probe->Of(MsgId::OpenKUVThemeWnd);
  ASSERT_EQ(theme.size(), 1u);
}

TEST(PauseWnd, ContinueResumesWithoutAnAd) {
  PauseWorld p;
  p.Leave("_ContinueBtn");
  EXPECT_FALSE(p.wnd.IsCreated());
  EXPECT_EQ(p.wnd.Choice(), PauseChoice::None);
  EXPECT_EQ(p.w.probe->Of(MsgId::Play).size(), 1u);
  EXPECT_TRUE(p.w.probe->Of(MsgId::ShowInterstitial).empty());
}

TEST(PauseWnd, RestartAndHomeWaitForTheInterstitial) {
  for (const char* button : {"_RestartBtn", "_HomeBtn"}) {
    SCOPED_TRACE(button);
    // A new world for each button starts both counters at zero and leaves no ad callback from the
    // round before.
    PauseWorld p;
    p.Leave(button);
    EXPECT_FALSE(p.wnd.IsCreated());
    EXPECT_TRUE(p.w.probe->Of(MsgId::Play).empty());
    // Stops the test here if no callback came, since calling an empty std::function throws.
    ASSERT_TRUE(p.adReport);
    // The window is already closed, yet neither follow-up may run until the ad reports.
    EXPECT_EQ(p.wnd.restarts + p.wnd.homes, 0);
    p.adReport(true);
    const bool restart = std::string(button) == "_RestartBtn";
    EXPECT_EQ(p.wnd.restarts, restart ? 1 : 0);
    EXPECT_EQ(p.wnd.homes, restart ? 0 : 1);
    // Opening again starts with no choice.
    p.wnd.Open();
    EXPECT_EQ(p.wnd.Choice(), PauseChoice::None);
  }
}

TEST(PauseWnd, ContinueFlashNeedsVersion24) {
  // The two versions on either side of the limit: 23 must show no flash, 24 must show one.
  for (int version : {23, 24}) {
    SCOPED_TRACE(version);
    // Declared before the world, so the version is known when the window opens and the link
    // outlives the window.
    Link link(version);
    PauseWorld p;
    p.wnd.Open();
    auto* img = p.Btn("_ContinueBtn")->GetChildAs<ui::GImage>("bgimg");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(ButtonFlashModule::FindFlash(*img) != nullptr, version >= 24);
    // Also runs for version 23, where there is no flash to clear. The result is looked at one
    // frame later.
    ButtonFlashModule::ClearFlash(*img);
    p.w.Frames(1);
    EXPECT_EQ(ButtonFlashModule::FindFlash(*img), nullptr);
  }
}

}  // namespace
}  // namespace pl::test
