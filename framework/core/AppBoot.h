// Start order of the services and the hub: adds TimeMgr and PlayerPrefsMgr to the app object
// (each component starts as it is added, so TimeMgr exists before anything asks for it), then
// the service components of the boot config, then creates the ModuleHub (phase 1).
#pragma once
#include <memory>
#include <vector>

#include "framework/core/BootConfig.h"
#include "framework/core/ModuleHub.h"

namespace engine {
class GameObject;
}

namespace pl {

class AppBoot {
public:
  void Init(engine::GameObject& object, ModuleList modules, const std::vector<ComponentAdder>& services);
  ModuleHub* Hub() const { return hub_.get(); }

private:
  std::unique_ptr<ModuleHub> hub_;
};

}  // namespace pl
