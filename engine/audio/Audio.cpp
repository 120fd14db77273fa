/*
 * Keeps the clip table, the named loops, the volumes and the play log, and passes playback on to a
 * mixer output if there is one. LoadClip hands out the ids that the play calls need. A play call
 * checks the id, clamps the volume, asks the output to start and logs the play only if that
 * worked. Without an output the same bookkeeping runs, so the log fills as if sound were heard.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <map>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/ClipInfo.h"
#include "engine/audio/MixerOutput.h"

namespace engine {
namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

struct Audio::Impl {
  Impl(const Resources& res, Clock c, std::unique_ptr<audio::MixerOutput> out)
      : resources(res), clock(std::move(c)), output(std::move(out)) {}

  double Now() const { return clock ? clock() : 0.0; }
  const std::string* Path(ClipId id) const {
    auto it = clips.find(id);
    return it == clips.end() ? nullptr : &it->second.path;
  }
  // The id must be known, since at() throws otherwise; the play methods check it before they get
  // here.
  void Record(ClipId id, bool loop, Kind kind, float volume) {
    played.push_back(Played{clips.at(id).path, Now(), loop, kind, volume});
  }

  struct Clip {
    std::string path;
    std::string file;
    double length = 0;
  };
  struct Loop {
    ClipId clip = 0;
    float volume = 1;  // as asked; the effects volume multiplies it
    int channel = -1;
  };

  // Held by reference, so the Resources object must outlive this one.
  const Resources& resources;
  Clock clock;
  std::unique_ptr<audio::MixerOutput> output;  // nullptr: recording only
  // Filled together with byPath and never erased from, so an id stays valid for the life of the
  // object.
  std::map<ClipId, Clip> clips;
  std::map<std::string, ClipId> byPath;
  ClipId nextId = 1;
  // An entry here is what counts as a playing loop. Its channel stays -1 when there is no output.
  std::map<std::string, Loop> loops;
  ClipId music = 0;
  float musicVolume = 1;
  float effectsVolume = 1;
  std::vector<Played> played;
};

Audio::Audio(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
Audio::~Audio() = default;

std::unique_ptr<Audio> Audio::CreateSdl(const Resources& resources, Clock clock) {
  auto output = audio::MixerOutput::Open();  // logs why when it falls back
  return std::unique_ptr<Audio>(new Audio(std::make_unique<Impl>(resources, std::move(clock), std::move(output))));
}

std::unique_ptr<Audio> Audio::CreateRecording(const Resources& resources, Clock clock) {
  return std::unique_ptr<Audio>(new Audio(std::make_unique<Impl>(resources, std::move(clock), nullptr)));
}

bool Audio::IsRecording() const { return impl_->output == nullptr; }

// Only successes are cached: asking again for a loaded path returns the same id, while a failed
// path is looked up afresh on each call.
ClipId Audio::LoadClip(const std::string& resourcePath) {
  auto cached = impl_->byPath.find(resourcePath);
  if (cached != impl_->byPath.end()) return cached->second;
  auto file = impl_->resources.Resolve(resourcePath, {".ogg", ".wav"});
  if (!file) {
    Log::Warning("audio: clip not found: " + resourcePath);
    return 0;
  }
  auto bytes = impl_->resources.LoadBytes(resourcePath, {".ogg", ".wav"});
  std::optional<double> length;
  if (bytes) length = audio::ClipLengthFromBytes(*bytes);
  // The id is only provisional: nextId moves on once the length is known, so a failed load uses up
  // no id.
  const ClipId id = impl_->nextId;
  if (!length && impl_->output) {
    // Not a header we read (another codec the mixer knows): decode to learn the length.
    double decoded = 0;
    if (!impl_->output->Load(id, *file, decoded)) return 0;
    length = decoded;
  } else if (!length) {
    // With no output there is nothing to decode with, so a recording instance accepts only clips
    // whose header gives a length.
    Log::Warning("audio: not a wav or ogg clip: " + *file);
    return 0;
  }
  ++impl_->nextId;
  impl_->clips[id] = Impl::Clip{resourcePath, *file, *length};
  impl_->byPath[resourcePath] = id;
  return id;
}

double Audio::ClipLength(ClipId clip) const {
  auto it = impl_->clips.find(clip);
  return it == impl_->clips.end() ? 0.0 : it->second.length;
}

std::string Audio::ClipPath(ClipId clip) const {
  const std::string* p = impl_->Path(clip);
  return p ? *p : std::string();
}

void Audio::PlayOneShot(ClipId clip, float volume) {
  if (!impl_->Path(clip)) return;
  // The product is both played and logged: 0.8 asked with effects at 0.5 gives 0.4.
  const float v = Clamp01(volume) * impl_->effectsVolume;
  if (impl_->output && !impl_->output->PlayOnce(clip, impl_->clips.at(clip).file, v)) return;
  impl_->Record(clip, false, Kind::Effect, v);
}

// An unknown clip returns before StopLoop, so the loop already under that name carries on. Once
// past that check the old loop is stopped first, while its channel is still on record; if the new
// one then gets no channel, the name is left with no loop.
void Audio::PlayLoop(const std::string& name, ClipId clip, float volume) {
  if (!impl_->Path(clip)) return;
  StopLoop(name);
  Impl::Loop loop{clip, Clamp01(volume), -1};
  const float v = loop.volume * impl_->effectsVolume;
  if (impl_->output) {
    loop.channel = impl_->output->PlayLooping(clip, impl_->clips.at(clip).file, v);
    if (loop.channel < 0) return;
  }
  impl_->Record(clip, true, Kind::Loop, v);
  impl_->loops[name] = loop;
}

void Audio::StopLoop(const std::string& name) {
  auto it = impl_->loops.find(name);
  if (it == impl_->loops.end()) return;
  if (impl_->output) impl_->output->StopChannel(it->second.channel);
  impl_->loops.erase(it);
}

bool Audio::IsLoopPlaying(const std::string& name) const { return impl_->loops.count(name) > 0; }

void Audio::PlayMusic(ClipId clip, bool loop, float volume) {
  auto it = impl_->clips.find(clip);
  if (it == impl_->clips.end()) return;
  // The effects volume plays no part in music, and the value is kept even if the start below
  // fails.
  impl_->musicVolume = Clamp01(volume);
  if (impl_->output && !impl_->output->PlayMusic(clip, it->second.file, loop, impl_->musicVolume)) {
    impl_->music = 0;
    return;
  }
  impl_->Record(clip, loop, Kind::Music, impl_->musicVolume);
  impl_->music = clip;
}

void Audio::StopMusic() {
  if (impl_->output) impl_->output->StopMusic();
  impl_->music = 0;
}

void Audio::SetMusicVolume(float volume) {
  impl_->musicVolume = Clamp01(volume);
  if (impl_->output) impl_->output->SetMusicVolume(impl_->musicVolume);
}

float Audio::MusicVolume() const { return impl_->musicVolume; }
ClipId Audio::CurrentMusic() const { return impl_->music; }

// Each loop is recomputed from the volume it was asked for, so repeated changes don't add up: a
// loop asked at 0.5 sounds at 0.2 with effects at 0.4, and at 0.5 again once effects return to 1.
void Audio::SetEffectsVolume(float volume) {
  impl_->effectsVolume = Clamp01(volume);
  if (impl_->output)
    for (auto& [name, loop] : impl_->loops)
      impl_->output->SetChannelVolume(loop.channel, loop.volume * impl_->effectsVolume);
}

float Audio::EffectsVolume() const { return impl_->effectsVolume; }

const std::vector<Audio::Played>& Audio::PlayedLog() const { return impl_->played; }
void Audio::ClearPlayed() { impl_->played.clear(); }

}  // namespace engine
