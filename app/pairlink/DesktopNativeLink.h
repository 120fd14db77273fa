// The desktop's answers to what the framework asks of the phone's native side, until the
// native bridge takes this role: the system version comes from the setting "osVersionNum"
// (default 30, so the button flash shows), the package name from "packageName"; app-open
// reports and vibrations have no desktop meaning and are counted and logged.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "framework/ui/INativeLink.h"

namespace pl {

class DesktopNativeLink : public engine::Component, public INativeLink {
public:
  ~DesktopNativeLink() override;
  void Start() override;

  int VersionNum() const override;
  void SetAbOpen(bool open) override;
  std::string PackageName() const override;
  void SetVibrator(std::int64_t milliseconds, int amplitude) override;

  int AbOpenCount() const { return abOpens_; }
  std::int64_t LastVibration() const { return lastVibration_; }

private:
  int abOpens_ = 0;
  std::int64_t lastVibration_ = 0;
};

}  // namespace pl
