// The engine's generator behind the block rules' random interface: the game's source of draws.
#pragma once
#include "blockpuzzle/ElsRandom.h"
#include "engine/App.h"
#include "engine/Random.h"

namespace pl {

class ElsEngineRandom final : public IElsRandom {
public:
  // Without a running engine app (tools, some tests) a generator of its own serves.
  int Range(int minInclusive, int maxExclusive) override {
    engine::Random& r = engine::App::Exists() ? engine::App::Current().random() : own_;
    return r.Range(minInclusive, maxExclusive);
  }

private:
  engine::Random own_;
};

}  // namespace pl
