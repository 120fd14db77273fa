// Sound output: one-shot effects, named looping effects and one music stream, with clips
// loaded by resource path (wav, ogg) and cached. CreateSdl plays through SDL_mixer;
// CreateRecording (and CreateSdl when no device opens) plays nothing and only records.
// Every play that sounds (or would, when recording) is logged with the engine time, so tests
// and headless runs can read what was heard.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Resources;

using ClipId = int;  // 0 = none

class Audio {
public:
  enum class Kind { Effect, Loop, Music };
  struct Played {
    std::string path;    // resource path of the clip
    double time = 0;     // engine time of the play call
    bool loop = false;
    Kind kind = Kind::Effect;
    float volume = 1;    // as it sounds: effects include the effects volume
  };
  // Engine time source (App time); an empty clock records time 0.
  using Clock = std::function<double()>;

  // Owns the SDL audio subsystem while it lives (SDL_InitSubSystem / SDL_QuitSubSystem).
  // One SDL instance at a time: the mixer is process-wide.
  static std::unique_ptr<Audio> CreateSdl(const Resources& resources, Clock clock = {});
  static std::unique_ptr<Audio> CreateRecording(const Resources& resources, Clock clock = {});
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool IsRecording() const;

  // "Sound/click" finds Sound/click, Sound/click.ogg or Sound/click.wav under the asset root.
  // 0 and a log line when missing or undecodable.
  ClipId LoadClip(const std::string& resourcePath);
  double ClipLength(ClipId clip) const;  // seconds; 0 for unknown clips
  std::string ClipPath(ClipId clip) const;

  // volume 0..1; clip 0 plays nothing.
  void PlayOneShot(ClipId clip, float volume);
  // A loop by name: playing a name again replaces what that name played.
  void PlayLoop(const std::string& name, ClipId clip, float volume);
  void StopLoop(const std::string& name);
  bool IsLoopPlaying(const std::string& name) const;

  // Starts the clip as music from its beginning.
  void PlayMusic(ClipId clip, bool loop = true, float volume = 1);
  void StopMusic();
  // Changes the volume of the music now, without restarting it (0 keeps it running muted).
  void SetMusicVolume(float volume);
  float MusicVolume() const;
  ClipId CurrentMusic() const;  // 0 when none plays
  // Master volume of effects and loops, applied to what plays now and later.
  void SetEffectsVolume(float volume);
  float EffectsVolume() const;

  const std::vector<Played>& PlayedLog() const;
  void ClearPlayed();

  struct Impl;

private:
  explicit Audio(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
