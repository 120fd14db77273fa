// The flying pieces of the hammer, bomb-prop and UFO removals on the board window: the
// hammer ("ChuiZi") that grows at the hammer tile and flies to each smashed tile, the bomb
// prop's rockets, and the saucers ("UFOCom") that fly from a removed UFO tile to "ufo_root"
// and then ask for the sweep (KUV_UFO3Box). All pieces sit on the UI root in the
// flying-object layer and are pooled.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/Vec2.h"
#include "tileconnect/RandomSource.h"
#include "tileconnect/UfoFlight.h"

namespace ui {
class GComponent;
}

namespace pl {

class KuvRemovalFx {
public:
  static constexpr float HammerGrow = 0.2f;
  static constexpr float HammerFly = 0.6f;
  static constexpr float HammerHit = 1.05f;
  static constexpr float ParkPos = 99999;

  // `arrive` runs when the hammer strikes (1.05 s after the start).
  void PlayHammer(Vec2 from, Vec2 to, std::function<void()> arrive);
  void PlayRocket(Vec2 from, Vec2 to, std::function<void()> arrive);
  void LaunchUfo(Vec2 start, Vec2 target, IRandomSource& random);
  // One play tick of the saucers in flight.
  void TickUfo(float elapsedMs);
  int UfosInFlight() const { return static_cast<int>(ufos_.size()); }
  // The tree that held the pieces is gone.
  void Forget();

private:
  struct Ufo {
    UfoFlight flight;
    ui::GComponent* view = nullptr;
    std::weak_ptr<void> life;
    bool landed = false;
    bool done = false;
  };
  ui::GComponent* TakeHammer();
  ui::GComponent* TakeSaucer();

  std::vector<std::unique_ptr<Ufo>> ufos_;
  std::vector<ui::GComponent*> spareHammers_;
  std::vector<ui::GComponent*> spareSaucers_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
