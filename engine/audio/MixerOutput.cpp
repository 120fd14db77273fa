/*
 * Plays sound effects and music through SDL_mixer on one audio device. Open starts SDL audio, the
 * OGG decoder and the device, and undoes what it started if the device fails. Effects go through
 * Chunk, which decodes a clip once through Load and keeps it by clip number; music clips are
 * opened on first play and kept in their own map. The destructor releases everything in the
 * reverse order of opening.
 */
#include "engine/audio/MixerOutput.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/audio/AlsaQuiet.h"

namespace engine::audio {
namespace {

// Effects and loops share these; with all 32 busy a new sound is refused, not swapped for an old
// one.
constexpr int Channels = 32;

// Values outside 0 to 1 are clamped first; 0.5 becomes 64 of SDL_mixer's 128.
int MixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open() {
  QuietAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no audio subsystem, recording only: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("audio: no audio device, recording only: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(Channels);
  return std::unique_ptr<MixerOutput>(new MixerOutput());
}

MixerOutput::~MixerOutput() {
  // Playback stops first, and chunks and music are freed while the mixer is still open, since
  // closing it ends the library they belong to.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [clip, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  for (auto& [clip, music] : music_) Mix_FreeMusic(music);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerOutput::Load(int clip, const std::string& file, double& length) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    Log::Warning("audio: cannot decode " + file + ": " + Mix_GetError());
    return false;
  }
  // Mix_LoadWAV has already converted the sound to the device format, so the length follows from
  // the device's spec, not the file's. With 16-bit stereo at 44100 Hz a frame is 4 bytes, and
  // 176400 bytes last one second.
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  length = freq > 0 && bytesPerFrame > 0 ? static_cast<double>(chunk->alen) / (freq * bytesPerFrame) : 0;
  chunks_[clip] = chunk;
  return true;
}

Mix_Chunk* MixerOutput::Chunk(int clip, const std::string& file) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  double length = 0;
  if (!Load(clip, file, length)) {
    chunks_[clip] = nullptr;  // logged once; later plays stay silent
    return nullptr;
  }
  return chunks_[clip];
}

bool MixerOutput::PlayOnce(int clip, const std::string& file, float volume) {
  Mix_Chunk* chunk = Chunk(clip, file);
  if (!chunk) return false;
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) {
    Log::Debug(std::string("audio: no free channel: ") + Mix_GetError());
    return false;
  }
  // The volume belongs to the channel, which is known only once play has begun.
  Mix_Volume(channel, MixVolume(volume));
  return true;
}

int MixerOutput::PlayLooping(int clip, const std::string& file, float volume) {
  Mix_Chunk* chunk = Chunk(clip, file);
  if (!chunk) return -1;
  const int channel = Mix_PlayChannel(-1, chunk, -1);
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
  return channel;
}

void MixerOutput::StopChannel(int channel) {
  // SDL_mixer takes -1 as every channel, so passing on the -1 of a failed PlayLooping would
  // silence all effects.
  if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerOutput::SetChannelVolume(int channel, float volume) {
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool MixerOutput::PlayMusic(int clip, const std::string& file, bool loop, float volume) {
  // Unlike effects, a failed open is not remembered: the next call tries the file again.
  auto it = music_.find(clip);
  if (it == music_.end()) {
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
      Log::Warning("audio: cannot open music " + file + ": " + Mix_GetError());
      return false;
    }
    it = music_.emplace(clip, music).first;
  }
  Mix_VolumeMusic(MixVolume(volume));
  if (Mix_PlayMusic(it->second, loop ? -1 : 1) != 0) {
    Log::Warning("audio: cannot play music " + file + ": " + Mix_GetError());
    return false;
  }
  return true;
}

void MixerOutput::StopMusic() { Mix_HaltMusic(); }

void MixerOutput::SetMusicVolume(float volume) { Mix_VolumeMusic(MixVolume(volume)); }

}  // namespace engine::audio
