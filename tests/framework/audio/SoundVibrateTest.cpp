// Sound: repeats back to back, music muted without stopping, effects off silences effects but
// not the loop player. Vibration: device factors and the stored on/off setting.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/audio/Audio.h"
#include "framework/audio/SoundMgr.h"
#include "framework/audio/VibrateMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/ui/INativeLink.h"
#include "tests/framework/ui/WndTestSupport.h"

namespace pl::test {
namespace {

using Kind = engine::Audio::Kind;

// The recorder needs the app inside w, so w is built first and the sound module gets a function
// that looks up audio when called. The recorder is in place before InitMgrCtrl is posted. As the
// later member it is also destroyed before the app whose clock it reads.
struct SoundWorld {
  SoundWorld()
      : w({}, [this](ModuleList& list) {
          list.Set(ModuleSlot::Sound, [this]() -> std::unique_ptr<IModule> {
            return std::make_unique<SoundMgr>([this] { return audio.get(); });
          });
        }) {
    engine::App& app = *w.t.app;
    audio = engine::Audio::CreateRecording(app.resources(), [&app] { return app.time().time(); });
    MsgBus::PostNil(MsgId::InitMgrCtrl);  // phase 2: the sound module starts the music
  }
  // Keeps log order and leaves out other kinds, so the music started by the constructor does not
  // count as an effect.
  std::vector<engine::Audio::Played> Of(Kind kind) const {
    std::vector<engine::Audio::Played> out;
    for (const auto& p : audio->PlayedLog())
      if (p.kind == kind) out.push_back(p);
    return out;
  }
  WndWorld w;
  std::unique_ptr<engine::Audio> audio;
};

TEST(SoundMgr, RepeatedEffectPlaysAtWholeClipLengths) {
  SoundWorld s;
  const double start = s.w.t.app->time().time();
  MsgBus::PlayClipSound("通用-点击（界面）", 3);
  s.w.Seconds(2.0);
  const auto effects = s.Of(Kind::Effect);
  ASSERT_EQ(effects.size(), 3u);
  const double length = s.audio->ClipLength(s.audio->LoadClip(effects[0].path));
  ASSERT_GT(length, 0.0);
  const double frame = 1.0 / 60.0;
  // Play i is due i clip lengths after the post: a 0.2 s clip would start at 0, 0.2 and 0.4. The
  // tolerance of one and a half frames, 25 ms, allows for time moving in frame steps.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(effects[i].path, effects[0].path);
    EXPECT_NEAR(effects[i].time - start, length * static_cast<double>(i), 1.5 * frame) << i;
  }
}

// A count of 0 still plays once, while an unknown name plays nothing even with a count of 2, so
// one effect is logged in total.
TEST(SoundMgr, CountOfOneOrLessAndUnknownNames) {
  SoundWorld s;
  MsgBus::PlayClipSound("通用-点击（界面）", 0);
  MsgBus::PlayClipSound("没有这个声音", 2);
  s.w.Seconds(1.0);
  EXPECT_EQ(s.Of(Kind::Effect).size(), 1u);
}

// The switch changes only the volume, 0.22 to 0 and back. The clip id stays the same and the log
// keeps its single music entry, which a stop and restart would break.
TEST(SoundMgr, MusicSwitchMutesWithoutRestarting) {
  SoundWorld s;
  const auto music = s.Of(Kind::Music);
  ASSERT_EQ(music.size(), 1u);  // "通用-背景音乐" from phase 2
  EXPECT_FLOAT_EQ(s.audio->MusicVolume(), 0.22f);
  const engine::ClipId playing = s.audio->CurrentMusic();
  ASSERT_NE(playing, 0);
  MsgBus::PostInt(MsgId::SwitchBgSoundStatus, 0);
  EXPECT_FLOAT_EQ(s.audio->MusicVolume(), 0.0f);
  EXPECT_EQ(s.audio->CurrentMusic(), playing);
  MsgBus::PostInt(MsgId::SwitchBgSoundStatus, 1);
  EXPECT_FLOAT_EQ(s.audio->MusicVolume(), 0.22f);
  EXPECT_EQ(s.Of(Kind::Music).size(), 1u);  // never started again
  IMsgResult* r = MsgBus::PostNil(MsgId::GetBgSoundStatus);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->AsInt(), 1);
}

// With effects off a sound is still started and logged, but at volume 0. The loop player starts
// regardless, and StopLoopSound ends it whatever name is sent.
TEST(SoundMgr, EffectsOffSilencesButTheLoopStillRuns) {
  SoundWorld s;
  MsgBus::PostInt(MsgId::SwitchSoundStatus, 0);
  MsgBus::PlayClipSound("通用-点击（界面）", 1);
  MsgBus::PostString(MsgId::PlayLoopSound, "通用-点击（界面）");
  ASSERT_EQ(s.Of(Kind::Effect).size(), 1u);
  EXPECT_FLOAT_EQ(s.Of(Kind::Effect)[0].volume, 0.0f);
  EXPECT_TRUE(s.audio->IsLoopPlaying(SoundMgr::LoopName));
  MsgBus::PostString(MsgId::StopLoopSound, "any name");
  EXPECT_FALSE(s.audio->IsLoopPlaying(SoundMgr::LoopName));
  EXPECT_EQ(MsgBus::PostNil(MsgId::GetSoundStatus)->AsInt(), 0);
}

// Makes itself the current link while it lives and clears the pointer on destruction, so no later
// test calls into a dead object.
class RecordingLink : public INativeLink {
public:
  RecordingLink() { SetCurrent(this); }
  ~RecordingLink() override { SetCurrent(nullptr); }
  int VersionNum() const override { return 30; }
  void SetAbOpen(bool) override {}
  std::string PackageName() const override { return {}; }
  void SetVibrator(std::int64_t ms, int amplitude) override { calls.push_back({ms, amplitude}); }
  std::vector<std::pair<std::int64_t, int>> calls;
};

TEST(VibrateMgr, DeviceFactorsLengthenTheRequest) {
  struct Case {
    const char* model;
    long long ms;
  };
  // The same 15 ms request stays 15 on the first model but becomes 21 and 22 on the others, always
  // in whole milliseconds.
  for (const Case c : {Case{"Pixel 7", 15}, Case{"OPPO PBAM00", 21}, Case{"HUAWEI JNY-LX1", 22}}) {
    SCOPED_TRACE(c.model);
    EXPECT_EQ(VibrateMgr::ScaledDuration(15, VibrateMgr::DeviceFactor(c.model)), c.ms);
  }
}

TEST(VibrateMgr, VibratesThroughTheNativeLinkOnlyWhenEnabled) {
  // Declared before the world, so it is destroyed after it and the module has a link for its whole
  // life.
  RecordingLink link;
  WndWorld w({}, [](ModuleList& list) { list.Set<VibrateMgr>(ModuleSlot::Vibrate); });
  MsgBus::PostNil(MsgId::InitMgrCtrl);
  EXPECT_EQ(MsgBus::PostNil(MsgId::VibratorStatus)->AsInt(), 1);
  MsgBus::PostInt2(MsgId::SetVibrator, 15, 170);
  ASSERT_EQ(link.calls.size(), 1u);
  EXPECT_EQ(link.calls[0], (std::pair<std::int64_t, int>{15, 170}));
  // Off is stored as 2, not 0, while VibratorStatus reports it as 0. The request that follows must
  // not reach the link, so the call count stays at 1.
  MsgBus::PostInt(MsgId::OpenVibrator, 2);
  EXPECT_EQ(MsgBus::PostNil(MsgId::VibratorStatus)->AsInt(), 0);
  MsgBus::PostInt2(MsgId::SetVibrator, 15, 170);
  EXPECT_EQ(link.calls.size(), 1u);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("OpenVibrator", 1), 2);
  // The next start reads the stored 2 as off.
  VibrateMgr next;
  // This second manager is not part of the world; it learns the setting only from the prefs that
  // the first one wrote.
  next.InitMgr();
  EXPECT_FALSE(next.Enabled());
}

}  // namespace
}  // namespace pl::test
