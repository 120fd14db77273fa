/*
 * Publishes the module instance and, when an engine app exists, creates the object that carries
 * LocalUserSDK.
 */
#include "services/gameservices/GameServicesModule.h"

#include "engine/App.h"
#include "services/gameservices/LocalUserSDK.h"

namespace pl {
namespace {
GameServicesModule* g_instance = nullptr;
}

GameServicesModule* GameServicesModule::Instance() { return g_instance; }

GameServicesModule::~GameServicesModule() {
  // The check keeps a newer instance published when an older module is destroyed after it.
  if (g_instance == this) g_instance = nullptr;
}

void GameServicesModule::InitMgr() {
  g_instance = this;
  if (!engine::App::Exists()) return;
  engine::App::Current().CreateObject(ObjectName).AddComponent<LocalUserSDK>();
}

}  // namespace pl
