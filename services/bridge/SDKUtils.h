// Start of the native bridge: at its start it adds the desktop implementation to the object
// "main", keeps it in _inst (every caller uses _inst), runs Init and Fit and asks for the
// system version; 0.1 s later it starts the screen with inset 0 unless the native answer to
// Fit already did (InitScreen runs once).
#pragma once
#include "engine/Component.h"

namespace pl {

class ISDKUtils;

class SDKUtils : public engine::Component {
public:
  static constexpr float ScreenFallbackSeconds = 0.1f;

  // The bridge every caller uses, or nullptr before SDKUtils started.
  static inline ISDKUtils* _inst = nullptr;

  void Start() override;
  void Update() override;

private:
  float fallbackLeft_ = ScreenFallbackSeconds;
  bool fallbackDone_ = false;
};

}  // namespace pl
