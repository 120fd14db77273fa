/*
 * Registers itself as the current INativeLink on Start, then answers from the settings or records
 * the request and logs it.
 */
#include "app/pairlink/DesktopNativeLink.h"

#include "engine/Log.h"
#include "framework/config/Settings.h"

namespace pl {

DesktopNativeLink::~DesktopNativeLink() {
  // Another link may have registered since Start; only our own registration is cleared, so that
  // one stays in use.
  if (INativeLink::Current() == this) INativeLink::SetCurrent(nullptr);
}

void DesktopNativeLink::Start() { INativeLink::SetCurrent(this); }

int DesktopNativeLink::VersionNum() const { return Settings::Current().GetInt("osVersionNum", 30); }

void DesktopNativeLink::SetAbOpen(bool open) {
  // Only `true` counts as a start; a report of `false` logs the unchanged count.
  if (open) ++abOpens_;
  engine::Log::Info("SetAbOpen " + std::string(open ? "true" : "false") + ", starts " + std::to_string(abOpens_));
}

std::string DesktopNativeLink::PackageName() const { return Settings::Current().GetString("packageName"); }

void DesktopNativeLink::SetVibrator(std::int64_t milliseconds, int amplitude) {
  lastVibration_ = milliseconds;
  engine::Log::Info("SetVibrator " + std::to_string(milliseconds) + " ms, amplitude " + std::to_string(amplitude));
}

}  // namespace pl
