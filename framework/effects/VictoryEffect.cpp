/*
 * Plays an effect whose path comes from a table, looked up by name while the instance has no
 * visual. The left and right variants share Start and differ in table name and pooled type.
 */
#include "framework/effects/VictoryEffect.h"

#include "engine/Log.h"
#include "framework/pool/ObjectPool.h"
#include "framework/tables/EffectTableMgr.h"

namespace pl {

void VictoryEffect::Start(const std::string& tableName, float x, float y, int scaleX, int scaleY) {
  if (Visual() == nullptr) {
    auto path = EffectTableMgr::Instance().LoadEffect(tableName);
    if (path) PlayAt(*path, x, y, static_cast<float>(scaleX), static_cast<float>(scaleY));
    else engine::Log::Error("没查到：" + tableName);
  } else {
    // EnsureVisual finds the live visual before it needs a path.
    PlayAt({}, x, y, static_cast<float>(scaleX), static_cast<float>(scaleY));
  }
  // Runs after a failed lookup too, so the instance is still returned.
  ReleaseAfter(Life);
}

void VictoryEffect::Reset() {
  if (EffectObject* v = Visual()) v->SetActive(false);
}

Victory_Left* Victory_Left::Play(float x, float y, int scaleX, int scaleY) {
  auto* fx = ObjectPool::Get<Victory_Left>();
  fx->Start(TableName, x, y, scaleX, scaleY);
  return fx;
}

Victory_Right* Victory_Right::Play(float x, float y, int scaleX, int scaleY) {
  auto* fx = ObjectPool::Get<Victory_Right>();
  fx->Start(TableName, x, y, scaleX, scaleY);
  return fx;
}

}  // namespace pl
