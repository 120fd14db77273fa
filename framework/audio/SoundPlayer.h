// The engine audio of a run, as a component on the app object: it plays through SDL_mixer on
// a real window and only records what would sound when headless (or when no audio device
// opens). SoundMgr finds it on the object of MainScript::iinst and adds it on first use.
#pragma once
#include <memory>

#include "engine/Component.h"

namespace engine {
class Audio;
}

namespace pl {

class SoundPlayer : public engine::Component {
public:
  SoundPlayer();
  ~SoundPlayer() override;
  void Start() override;
  engine::Audio* Audio() const { return audio_.get(); }

private:
  std::unique_ptr<engine::Audio> audio_;
};

}  // namespace pl
