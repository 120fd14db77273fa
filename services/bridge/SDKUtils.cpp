/*
 * Finds or attaches the bridge component on "main" at start, then counts frame time down in Update
 * towards one fallback screen start.
 */
#include "services/bridge/SDKUtils.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/bridge/DesktopUtils.h"

namespace pl {

void SDKUtils::Start() {
  auto& app = engine::App::Current();
  engine::GameObject* main = app.FindObject("main");
  if (main == nullptr) {
    engine::Log::Error("找不到 main 对象，原生桥未创建");
    return;
  }
  auto* utils = main->GetComponent<DesktopUtils>();
  if (utils == nullptr) utils = &main->AddComponent<DesktopUtils>();
  // Published before Init runs, so code that Init calls can already reach the bridge through
  // _inst.
  _inst = utils;
  utils->Init();
  utils->Fit();
  fallbackLeft_ = ScreenFallbackSeconds;
  fallbackDone_ = false;
  utils->GetOSVersion();
}

void SDKUtils::Update() {
  if (fallbackDone_ || _inst == nullptr) return;
  fallbackLeft_ -= static_cast<float>(engine::App::Current().time().deltaTime());
  if (fallbackLeft_ > 0.0f) return;
  // Set before the call so the fallback fires once; at 0.016 s a frame that is the seventh Update.
  fallbackDone_ = true;
  _inst->InitScreen(0);
}

}  // namespace pl
