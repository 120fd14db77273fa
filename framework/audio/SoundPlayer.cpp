/*
 * Picks the audio backend when the component starts; until Start has run, Audio() answers null.
 */
#include "framework/audio/SoundPlayer.h"

#include "engine/App.h"
#include "engine/audio/Audio.h"

namespace pl {

SoundPlayer::SoundPlayer() = default;
// Defined here, where engine::Audio is complete, because unique_ptr needs the full type to delete
// it.
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Start() {
  engine::App& app = engine::App::Current();
  auto clock = [&app] { return app.time().unscaledTime(); };
  audio_ = app.backend().IsHeadless() ? engine::Audio::CreateRecording(app.resources(), clock)
                                      : engine::Audio::CreateSdl(app.resources(), clock);
}

}  // namespace pl
