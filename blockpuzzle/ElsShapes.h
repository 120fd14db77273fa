// The shape kinds as classes: one class per kind, so each has its own pool list, all sharing
// the kind's static rotation table. Made through ElsGroupFactory, never directly.
#pragma once
#include "blockpuzzle/ElsGroupBase.h"
#include "framework/pool/TypePool.h"

namespace pl {

// An object adds no data of its own: the enum value K, cast to int, picks the row in
// ElsShapeTable. PoolKind's numbers must therefore follow the catalogue order; Zfx2x2, for
// example, has to be 8 and Guide1x3 has to be 23.
template <PoolKind K>
class ElsShape final : public ElsGroupBase {
public:
  // The span views the shared static table, not this object, so it stays valid after the shape
  // goes back to the pool.
  std::span<const ElsRotation> GetRotations() const override { return ElsShapeTable::Rotations(static_cast<int>(K)); }
  int Kind() const override { return static_cast<int>(K); }

private:
  // The constructor is private, so only code going through PoolAccess can create a shape.
  friend struct PoolAccess;
  ElsShape() = default;
};

using Zfx1_1 = ElsShape<PoolKind::Zfx1_1>;
using Zfx1x2 = ElsShape<PoolKind::Zfx1x2>;
using Zfx1x2_1 = ElsShape<PoolKind::Zfx1x2_1>;
using Zfx1x3 = ElsShape<PoolKind::Zfx1x3>;
using Zfx1x4 = ElsShape<PoolKind::Zfx1x4>;
using Zfx1x5 = ElsShape<PoolKind::Zfx1x5>;
using Zfx1x2_1_1 = ElsShape<PoolKind::Zfx1x2_1_1>;
using Zfx2x1_1_1 = ElsShape<PoolKind::Zfx2x1_1_1>;
using Zfx2x2 = ElsShape<PoolKind::Zfx2x2>;
using Zfx1x3_1_1 = ElsShape<PoolKind::Zfx1x3_1_1>;
using Zfx3x1_1_1 = ElsShape<PoolKind::Zfx3x1_1_1>;
using Zfx011x110 = ElsShape<PoolKind::Zfx011x110>;
using Zfx011x110s = ElsShape<PoolKind::Zfx011x110s>;
using Zfx3x3 = ElsShape<PoolKind::Zfx3x3>;
using Zfx_T = ElsShape<PoolKind::Zfx_T>;
using Zfx_T2 = ElsShape<PoolKind::Zfx_T2>;
using Zfx_100x111x001 = ElsShape<PoolKind::Zfx_100x111x001>;
using Zfx_11x10x10x10 = ElsShape<PoolKind::Zfx_11x10x10x10>;
using Zfx10x4 = ElsShape<PoolKind::Zfx10x4>;
using Zfx010x111x010 = ElsShape<PoolKind::Zfx010x111x010>;
using Guide1x3 = ElsShape<PoolKind::Guide1x3>;
using Guide1x4 = ElsShape<PoolKind::Guide1x4>;
using Guide1x5 = ElsShape<PoolKind::Guide1x5>;

}  // namespace pl
