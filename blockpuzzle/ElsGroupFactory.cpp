/*
 * Turns a kind number into a pooled shape object and sets its colour, and for a random draw its
 * rotation too. A table built at compile time maps each kind to the function that asks the pool
 * for that kind's class, and the other makers go through Take to reach it.
 */
#include "blockpuzzle/ElsGroupFactory.h"

#include <array>
#include <string>
#include <utility>

#include "blockpuzzle/ElsCodes.h"
#include "blockpuzzle/ElsShapes.h"
#include "engine/Log.h"
#include "framework/pool/ObjectPool.h"

namespace pl {
namespace {

using Maker = ElsGroupBase* (*)();

template <int K>
ElsGroupBase* MakeOf() {
  return ObjectPool::Get<ElsShape<static_cast<PoolKind>(K)>>();
}

template <std::size_t... K>
constexpr std::array<Maker, sizeof...(K)> Makers(std::index_sequence<K...>) {
  // Numbers that are no shape get a null entry; Take applies the same IsShape test before its
  // lookup, so it does not call one.
  return {(ElsShapeTable::IsShape(static_cast<int>(K)) ? &MakeOf<static_cast<int>(K)> : nullptr)...};
}

}  // namespace

ElsGroupBase* ElsGroupFactory::Take(int kind) {
  static constexpr auto makers = Makers(std::make_index_sequence<ElsShapeTable::KindCount>{});
  if (!ElsShapeTable::IsShape(kind)) return nullptr;
  return makers[static_cast<std::size_t>(kind)]();
}

ElsGroupBase* ElsGroupFactory::DrawRandom(int score) {
  // The running sums depend only on the score, so they are laid out again only when it changes.
  if (score != weightsScore_) {
    weights_.SetScore(score);
    weightsScore_ = score;
  }
  const ElsDraw d = weights_.Draw(random_);
  ElsGroupBase* g = Take(d.kind);
  g->_ColorIndex = d.colour;
  g->_RotateIndex = d.rotation;
  return g;
}

ElsGroupBase* ElsGroupFactory::MakeSingle() {
  ElsGroupBase* g = Take(static_cast<int>(PoolKind::Zfx1_1));
  g->_ColorIndex = random_.Range(0, ElsCodes::Colours);
  return g;
}

ElsGroupBase* ElsGroupFactory::MakeKind(int kind) {
  ElsGroupBase* g = Take(kind);
  if (g == nullptr) {
    engine::Log::Error("方块类型不存在：" + std::to_string(kind));
    return nullptr;
  }
  g->_ColorIndex = random_.Range(0, ElsCodes::Colours);
  return g;
}

}  // namespace pl
