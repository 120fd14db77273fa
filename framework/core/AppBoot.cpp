#include "framework/core/AppBoot.h"

#include "engine/GameObject.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/time/TimeMgr.h"

namespace pl {

void AppBoot::Init(engine::GameObject& object, ModuleList modules, const std::vector<ComponentAdder>& services) {
  object.AddComponent<TimeMgr>();
  object.AddComponent<PlayerPrefsMgr>();
  // The scheduling package's runner has no user in this app and is not added.
  for (const auto& add : services)
    if (add) add(object);
  hub_ = std::make_unique<ModuleHub>(std::move(modules));
}

}  // namespace pl
