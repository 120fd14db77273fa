// Sound effects, one looping effect and the background music, chosen by name from the "Sound"
// table, plus the on/off settings of effects ("_SoundValue") and music ("_BgSoundValue").
// Effects and the loop sound play at the effects setting (1 or 0); the music at the music
// setting x 0.22 and keeps running while muted, so it resumes where it was. A repeated effect
// plays back to back: again after 1, 2, ... clip lengths (UI tweens time the repeats).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/core/GameModule.h"

namespace engine {
class Audio;
}

namespace pl {

class SoundMgr : public GameModule {
public:
  static constexpr float MusicVolume = 0.22f;
  static constexpr const char* BgMusic = "通用-背景音乐";
  static constexpr const char* LoopName = "SoundMgr.loop";

  using AudioSource = std::function<engine::Audio*()>;
  // Without a source, the SoundPlayer on the app object (added on first use) plays.
  explicit SoundMgr(AudioSource source = {});

  void InitMgr() override;

  int SoundValue() const { return sound_; }
  int BgSoundValue() const { return music_; }

private:
  engine::Audio* Out();
  // Resource path of the named sound, loaded as a clip; 0 when the table has no such sound.
  int Clip(const std::string& name);
  void PlayEffect(const std::string& name, int count);

  AudioSource source_;
  int sound_ = 1;
  int music_ = 1;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pl
