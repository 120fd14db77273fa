// The module that flies coins and reward icons: PlayLoopBeizer starts _Num + 1 icons 100 ms
// apart toward a target (only the last carries the callback), PlayBeizer 21 icons with
// random delays and bends. Each frame every icon is stepped, last added first; a landed icon
// pulses its target image, vibrates, plays its landing sound and goes back to the pool.
#pragma once
#include <vector>

#include "engine/Random.h"
#include "framework/core/GameModule.h"
#include "framework/core/ITickable.h"

namespace pl {

class Beizer;

class BeizerMgr : public GameModule, public ITickable {
public:
  static constexpr int LoopDelayMs = 100;
  static constexpr int BurstCount = 21;
  static constexpr const char* CoinSound = "通用-金币";
  static constexpr const char* IconSound = "KUV_星星收获";

  BeizerMgr() = default;
  ~BeizerMgr() override;
  void InitMgr() override;
  // Uses the engine's frame delta (x 1000, truncated) when an engine runs, else elapsedMs.
  bool OnUpdate(float elapsedMs) override;
  // One frame of `elapsedMs` whole milliseconds.
  void Step(int elapsedMs);

  const std::vector<Beizer*>& Icons() const { return icons_; }

private:
  IMsgResult* OnPlayLoopBeizer(IMsg* msg);
  IMsgResult* OnPlayBeizer(IMsg* msg);
  engine::Random& Rng();

  std::vector<Beizer*> icons_;  // pooled; given back when they land
  engine::Random ownRandom_;    // only when no engine runs
};

}  // namespace pl
