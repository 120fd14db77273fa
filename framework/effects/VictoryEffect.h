// The two confetti cannons of the new-best window, from the effects table ("通用-喷彩带-左",
// "通用-喷彩带-右"), on the UI root and released after 30 s.
#pragma once
#include <string>

#include "framework/effects/PooledParticleEffect.h"

namespace pl {

class VictoryEffect : public PooledParticleEffect {
public:
  static constexpr float Life = 30;
  void Reset() override;

protected:
  VictoryEffect() = default;
  void Start(const std::string& tableName, float x, float y, int scaleX, int scaleY);
};

class Victory_Left : public VictoryEffect {
public:
  static constexpr const char* TableName = "通用-喷彩带-左";
  static Victory_Left* Play(float x, float y, int scaleX, int scaleY);

private:
  friend struct PoolAccess;
  Victory_Left() = default;
};

class Victory_Right : public VictoryEffect {
public:
  static constexpr const char* TableName = "通用-喷彩带-右";
  static Victory_Right* Play(float x, float y, int scaleX, int scaleY);

private:
  friend struct PoolAccess;
  Victory_Right() = default;
};

}  // namespace pl
