/*
 * Adds up frame time since the last touch and switches between a dimmed and a normal state. The
 * input listener raises a shared flag; Update advances the timer, dims past the limit, then reads
 * and clears the flag.
 */
#include "shell/AutoBrightness.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "services/bridge/ISDKUtils.h"
#include "services/bridge/SDKUtils.h"

namespace pl {

void AutoBrightness::Start() {
  if (!engine::App::Exists()) return;
  std::weak_ptr<bool> touched = touched_;
  engine::App::Current().input().AddListener([touched](const engine::Touch&) {
    if (auto t = touched.lock()) *t = true;
  });
}

void AutoBrightness::SetBrightness(float value) {
  if (ISDKUtils* bridge = SDKUtils::_inst)
    bridge->SetApplicationBrightnessTo(value);
  else
    engine::Log::Error("SDKUtils 未初始化：SetApplicationBrightnessTo");
}

void AutoBrightness::Update() {
  if (!engine::App::Exists()) return;
  engine::App& app = engine::App::Current();
  idle_ += static_cast<float>(app.time().deltaTime());
  // The dimmed_ test keeps this to one run per idle spell, even if the timer passes the limit
  // again.
  if (idle_ > IdleLimit && !dimmed_) {
    idle_ = 0;
    dimmed_ = true;
    SetBrightness(DimBrightness);
    app.time().setTargetFrameRate(0);
    MsgBus::UmengLog("Brightness", "触发降低屏幕亮度");
    MsgBus::PostNil(MsgId::OpenStopWnd);
  }
  // The flag catches taps that have already ended, while IsDown covers a finger still held.
  const bool touched = *touched_ || app.input().IsDown();
  *touched_ = false;
  if (touched) {
    app.time().setTargetFrameRate(app.device().Screen().refreshRate);
    if (dimmed_) {
      dimmed_ = false;
      SetBrightness(SystemBrightness);
    }
    idle_ = 0;
  }
}

}  // namespace pl
