/*
 * Plays effects, loops and background music in answer to bus messages. InitMgr loads the two saved
 * settings and registers the handlers, so it has to run before sound messages are answered.
 * Handlers turn a name into a clip number through Clip and play it on the output found by Out. The
 * settings sound_ and music_ serve both as the stored switch values and as volume factors.
 */
#include "framework/audio/SoundMgr.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "framework/audio/SoundPlayer.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/RecordAs.h"
#include "framework/core/MainScript.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/tables/SoundTableMgr.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"

namespace pl {

SoundMgr::SoundMgr(AudioSource source) : source_(std::move(source)) {}

// The source given to the constructor wins. Otherwise the output comes from the SoundPlayer on the
// main script's object, which is added on first use. Null means there is nowhere to play yet, so
// callers check for it.
engine::Audio* SoundMgr::Out() {
  if (source_) return source_();
  if (!MainScript::iinst || !MainScript::iinst->gameObject()) return nullptr;
  engine::GameObject& obj = *MainScript::iinst->gameObject();
  auto* player = obj.GetComponent<SoundPlayer>();
  if (!player) player = &obj.AddComponent<SoundPlayer>();
  return player->Audio();
}

// Returns 0 when there is no output or the sound table yields no path for the name.
int SoundMgr::Clip(const std::string& name) {
  engine::Audio* out = Out();
  if (!out) return 0;
  const std::optional<std::string> path = SoundTableMgr::Instance().LoadClip(name);
  if (!path) return 0;
  return out->LoadClip(*path);
}

void SoundMgr::InitMgr() {
  const std::string soundKey(PrefKeys::SoundValue), musicKey(PrefKeys::BgSoundValue);
  sound_ = PlayerPrefsMgr::GetInt(soundKey, 1);
  music_ = PlayerPrefsMgr::GetInt(musicKey, 1);
  // Writes the values straight back, so on a first start the default of 1 is stored under both
  // keys.
  PlayerPrefsMgr::SetInt(soundKey, sound_);
  PlayerPrefsMgr::SetInt(musicKey, music_);

  Register(MsgId::PlayClipSound, [this](IMsg* msg) -> IMsgResult* {
    auto* m = RecordAs<MsgStringInt>(msg);
    if (m == nullptr) return nullptr;
    PlayEffect(m->_Text, m->_Value);
    return MsgRstInt::One();
  });
  Register(MsgId::PlayLoopSound, [this](IMsg* msg) -> IMsgResult* {
    auto* m = RecordAs<MsgString>(msg);
    if (m == nullptr) return nullptr;
    const int clip = Clip(m->_Text);
    if (engine::Audio* out = Out()) out->PlayLoop(LoopName, clip, static_cast<float>(sound_));
    return nullptr;
  });
  Register(MsgId::StopLoopSound, [this](IMsg*) -> IMsgResult* {
    if (engine::Audio* out = Out()) out->StopLoop(LoopName);
    return nullptr;
  });
  Register(MsgId::PlayBgSound, [this](IMsg* msg) -> IMsgResult* {
    auto* m = RecordAs<MsgString>(msg);
    if (m == nullptr) return nullptr;
    const int clip = Clip(m->_Text);
    if (engine::Audio* out = Out()) out->PlayMusic(clip, true, static_cast<float>(music_) * MusicVolume);
    return nullptr;
  });
  Register(MsgId::SwitchSoundStatus, [this](IMsg* msg) -> IMsgResult* {
    auto* m = RecordAs<MsgInt>(msg);
    if (m == nullptr) return nullptr;
    sound_ = m->_Value;
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::SoundValue), sound_);
    return MsgRstInt::One();
  });
  Register(MsgId::SwitchBgSoundStatus, [this](IMsg* msg) -> IMsgResult* {
    auto* m = RecordAs<MsgInt>(msg);
    if (m == nullptr) return nullptr;
    music_ = m->_Value;
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::BgSoundValue), music_);
    // Applied at once to the music: 0 silences it and 1 gives MusicVolume.
    if (engine::Audio* out = Out()) out->SetMusicVolume(static_cast<float>(music_) * MusicVolume);
    return MsgRstInt::One();
  });
  Register(MsgId::GetSoundStatus, [this](IMsg*) -> IMsgResult* { return MsgRstInt::Create(sound_); });
  Register(MsgId::GetBgSoundStatus, [this](IMsg*) -> IMsgResult* { return MsgRstInt::Create(music_); });

  // Posted last because the PlayBgSound handler must already be registered to receive it.
  MsgBus::PostString(MsgId::PlayBgSound, BgMusic);
}

// Plays once even for a count of 0 or less. Repeats are spaced by the clip's length: a count of 3
// with a 1.5 s clip plays at 0, 1.5 and 3 s. Without a GRoot to run the timers, just the first
// play happens.
void SoundMgr::PlayEffect(const std::string& name, int count) {
  engine::Audio* out = Out();
  const int clip = Clip(name);
  if (!out || clip == 0) return;
  out->PlayOneShot(clip, static_cast<float>(sound_));
  if (count <= 1) return;
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return;
  const double length = out->ClipLength(clip);
  // The delayed calls capture this, so they are tied to alive_; the weak pointer does not itself
  // prolong that life.
  std::weak_ptr<void> alive = alive_;
  for (int i = 1; i < count; ++i)
    root->Tweens()
        .DelayedCall(static_cast<float>(length * i))
        .SetLife(alive)
        .OnComplete([this, clip](ui::GTweener&) {
          // Output and volume are read when the repeat fires, so a switch made in between already
          // applies.
          if (engine::Audio* o = Out()) o->PlayOneShot(clip, static_cast<float>(sound_));
        });
}

}  // namespace pl
