// SDL_mixer behind Audio: the device (44.1 kHz stereo), decoded effect chunks, channels for
// loops, and the music stream. Only Audio uses it.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

typedef struct Mix_Chunk Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::audio {

class MixerOutput {
public:
  // nullptr and a log line when the audio subsystem or the device cannot open.
  static std::unique_ptr<MixerOutput> Open();
  ~MixerOutput();
  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  // Decodes the file now; length in seconds of the decoded sound. False and a log line on failure.
  bool Load(int clip, const std::string& file, double& length);
  // Effects are decoded on their first play (music clips never are). False when nothing plays.
  bool PlayOnce(int clip, const std::string& file, float volume);
  int PlayLooping(int clip, const std::string& file, float volume);  // channel, or -1
  void StopChannel(int channel);
  void SetChannelVolume(int channel, float volume);
  bool PlayMusic(int clip, const std::string& file, bool loop, float volume);
  void StopMusic();
  void SetMusicVolume(float volume);

private:
  MixerOutput() = default;
  Mix_Chunk* Chunk(int clip, const std::string& file);
  std::unordered_map<int, Mix_Chunk*> chunks_;
  std::unordered_map<int, Mix_Music*> music_;
};

}  // namespace engine::audio
