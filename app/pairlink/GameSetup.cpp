#include "app/pairlink/GameSetup.h"

#include "engine/App.h"
#include "framework/core/MainScript.h"

namespace pl {

MainScript& StartGame(engine::App& app) {
  BootConfig boot;
  boot.modules = ModuleList::Framework();
  return app.CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
}

}  // namespace pl
