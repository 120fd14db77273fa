// What the framework needs from the phone's native side: the system version number (the
// button flash needs 24 or later), the app-open report of the splash, the package name for
// analytics, and vibration. The native bridge implements it and installs itself with
// SetCurrent; with none installed the version reads -1, reports are dropped and vibration
// does nothing.
#pragma once
#include <cstdint>
#include <string>

namespace pl {

class INativeLink {
public:
  virtual ~INativeLink() = default;
  virtual int VersionNum() const = 0;
  virtual void SetAbOpen(bool open) = 0;
  virtual std::string PackageName() const = 0;
  virtual void SetVibrator(std::int64_t milliseconds, int amplitude) = 0;

  // The installed link (non-owning), or nullptr.
  static INativeLink* Current() { return current_; }
  static void SetCurrent(INativeLink* link) { current_ = link; }

private:
  static inline INativeLink* current_ = nullptr;
};

}  // namespace pl
