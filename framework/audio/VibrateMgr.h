// Short vibrations through the native side, lengthened on devices whose motor is weak
// ("OPPO PBAM00" x 1.4, "HUAWEI JNY-LX1" x 1.5), and the vibration setting ("OpenVibrator":
// enabled only when it is exactly 1).
#pragma once
#include <string>

#include "framework/core/GameModule.h"

namespace pl {

class VibrateMgr : public GameModule {
public:
  void InitMgr() override;

  static float DeviceFactor(const std::string& model);
  // Requested milliseconds times the device factor, truncated.
  static long long ScaledDuration(int milliseconds, float factor);

  bool Enabled() const { return enabled_; }
  float Factor() const { return factor_; }

private:
  bool enabled_ = true;
  float factor_ = 1.0f;
};

}  // namespace pl
