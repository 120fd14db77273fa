/*
 * Reads the engine App's clocks as float, testing App::Exists first because Current must not be
 * used without a running App.
 */
#include "services/ads/AdTime.h"

#include "engine/App.h"

namespace pl::AdTime {

float FrameSeconds() {
  return engine::App::Exists() ? static_cast<float>(engine::App::Current().time().deltaTime()) : 0.0f;
}

float RealSeconds() {
  return engine::App::Exists() ? static_cast<float>(engine::App::Current().backend().Now()) : 0.0f;
}

float GameSeconds() {
  return engine::App::Exists() ? static_cast<float>(engine::App::Current().time().time()) : 0.0f;
}

}  // namespace pl::AdTime
