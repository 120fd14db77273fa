// An offered block shape: a pooled object of its kind's own class (ElsShapes.h), with the
// rotation chosen at creation and the colour of all its cells. Reset keeps both, so a reused
// object has its last rotation and colour until they are set again.
#pragma once
#include <span>

#include "blockpuzzle/ElsRandom.h"
#include "blockpuzzle/ElsShapeTable.h"
#include "framework/pool/IPoolable.h"
#include "framework/pool/PoolKind.h"

namespace pl {

class ElsBoardModel;

class ElsGroupBase : public IPoolable {
public:
  int _RotateIndex = 0;  // into GetRotations()
  int _ColorIndex = 0;   // 0 … 6

  void Reset() override {}

  // The kind's rotation table.
  virtual std::span<const ElsRotation> GetRotations() const = 0;
  // The kind number, equal to its PoolKind value.
  virtual int Kind() const = 0;

  const ElsRotation& CurrentRotation() const;
  // The step list of the current rotation.
  std::span<const ElsStep> CurrentCells() const { return CurrentRotation().Steps(); }
  // Whether the current rotation can be laid with its anchor on (column, row).
  bool FitsAt(const ElsBoardModel& board, int column, int row) const;
  // _RotateIndex = uniform in [0, number of rotations).
  void RandomRotate(IElsRandom& random);

  // colour * 256 + kind + 1.
  int SaveCode() const;
  static int KindWeight(int kind, int kindCount, int score);
  static int KindOfCode(int code);
  static int ColorOfCode(int code);
};

}  // namespace pl
