// What the app object puts together at start: the module list and the engine components of
// other layers, which join at their fixed places of the start order (see MainScript, AppBoot).
#pragma once
#include <functional>
#include <vector>

#include "framework/core/ModuleList.h"

namespace engine {
class GameObject;
}

namespace pl {

using ComponentAdder = std::function<void(engine::GameObject&)>;

struct BootConfig {
  ModuleList modules = ModuleList::Framework();
  // Run first in the start hook: the UI toolkit's default font ("PoetsenOne-Regular") and the
  // root's 720 x 1280 match-width-or-height content scaling.
  std::function<void()> setUpUi;
  // Added to the "main" object by the start hook before AppBoot: the idle dimmer AutoBrightness.
  std::vector<ComponentAdder> startComponents;
  // Added by AppBoot after TimeMgr and PlayerPrefsMgr, in this order: the native bridge
  // SDKUtils, the analytics component AnalyseUtils, the remote error log LogCollect.
  std::vector<ComponentAdder> serviceComponents;
};

}  // namespace pl
