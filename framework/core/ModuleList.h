// Which modules the hub creates, in which order. Every module of the app has a fixed slot;
// phase 1 runs the slots TableStatus .. Task right after the bus, phase 2 (on InitMgrCtrl)
// the slots Package .. AutoOpen. An empty slot is skipped, so a subsystem joins with one line:
//   list.Set<WndMgr>(ModuleSlot::Wnd);
//   list.Set<AdsModule>(ModuleSlot::Ads, 30, 15000);
// Framework() fills the slots of framework modules; the app adds the feature subsystems'.
#pragma once
#include <array>
#include <functional>
#include <memory>

#include "framework/core/IModule.h"

namespace pl {

enum class ModuleSlot : int {
  // Phase 1, after the bus.
  TableStatus, Analytics, Wnd, Splash, CrossPromo, Task,
  // Phase 2.
  Package, Challenge, Ads, Pause, ButtonFlash, Leaderboard, Coin, Sound, Vibrate, Settings, Review,
  Share, GameServices, MainFlow, DayReward, Beizer, Stop, Achievement, Theme, ElsGame, KuvGame, AutoOpen,
  Count
};

inline constexpr ModuleSlot FirstPhase2Slot = ModuleSlot::Package;

class ModuleList {
public:
  using Factory = std::function<std::unique_ptr<IModule>()>;

  // The framework's own modules (table status, ...), every other slot empty.
  static ModuleList Framework();

  void Set(ModuleSlot slot, Factory factory) { factories_[Index(slot)] = std::move(factory); }
  template <typename T, typename... Args>
  void Set(ModuleSlot slot, Args... args) {
    Set(slot, [args...]() -> std::unique_ptr<IModule> { return std::make_unique<T>(args...); });
  }
  void Clear(ModuleSlot slot) { factories_[Index(slot)] = nullptr; }
  const Factory& Get(ModuleSlot slot) const { return factories_[Index(slot)]; }

private:
  static constexpr std::size_t Index(ModuleSlot slot) { return static_cast<std::size_t>(slot); }
  std::array<Factory, static_cast<std::size_t>(ModuleSlot::Count)> factories_{};
};

}  // namespace pl
