// The application object: a component on the start object, which must be named "main" (the
// native side sends "GameMain" with the screen metrics to that object). Its start hook sets up
// the UI, keeps the instance in iinst, and runs AppBoot. "GameMain" stores the metrics and
// opens the splash (OpenSplash); regaining focus posts RefashMoreGame. Input is one finger
// everywhere (the engine's only mode) and the app never sleeps the screen (desktop: nothing to do).
#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "framework/core/AppBoot.h"
#include "framework/core/BootConfig.h"

namespace pl {

class MainScript : public engine::Component {
public:
  static constexpr const char* ObjectName = "main";

  explicit MainScript(BootConfig config = {});
  ~MainScript() override;

  // The running app object (other Parts attach components to its object), or nullptr.
  static inline MainScript* iinst = nullptr;

  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnMessage(const std::string& method, const std::string& argument) override;

  AppBoot& Boot() { return *boot_; }
  ModuleHub* Hub() const { return boot_ ? boot_->Hub() : nullptr; }

  // "[1080,1920,80]", "1080,1920,80" or "1080|1920|80" -> width, height, inset; false when the
  // text does not hold exactly three integers.
  static bool ParseMetrics(const std::string& text, int& width, int& height, int& inset);

private:
  BootConfig config_;
  std::unique_ptr<AppBoot> boot_;
};

}  // namespace pl
