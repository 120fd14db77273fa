// The offered shapes: four slots (the game shows 0, 1 and 2; slot 3 is only ever cleared),
// refilled three at a time once 0 … 2 are empty, each drawn shape's code stored under
// "ElsGroups_{slot}". Slots 0 and 1 are redrawn until the shape fits somewhere on the board,
// with one budget of 200 redraws for the whole refill; slot 2 is taken as drawn.
// Shapes in the slots belong to the pool; the slots only use them.
#pragma once
#include <array>
#include <span>
#include <string>

#include "blockpuzzle/ElsGroupFactory.h"

namespace pl {

class ElsBoardModel;
class ElsData;
class ElsGroupBase;

class ElsOfferSlots {
public:
  static constexpr int SlotCount = 4;
  static constexpr int OfferedSlots = 3;
  static constexpr int RetryBudget = 200;

  ElsOfferSlots(const ElsData& data, IElsRandom& random);
  ~ElsOfferSlots();  // gives held shapes back to the pool; stores nothing
  ElsOfferSlots(const ElsOfferSlots&) = delete;
  ElsOfferSlots& operator=(const ElsOfferSlots&) = delete;

  // The board the fit tests look at (a user; null = no board, nothing fits).
  void SetBoard(const ElsBoardModel* board) { board_ = board; }

  // slot >= 0: Release(slot); then, when 0 … 2 are all empty, draw three. slot < 0: draw only
  // when 0 … 2 are all empty, and post nothing otherwise. Posts Refash1010Group.
  void Refill(int slot);
  // Shape back to the pool, slot empty, 0 stored under its key (also for an empty slot).
  void Release(int slot);
  // Slots 0 … 3 from their keys (a damaged code leaves the slot empty, with a log line), then
  // posts Refash1010Group. The rotation is not stored: a shape keeps its object's rotation.
  void Restore();
  // Three single blocks in 0 … 2; nothing is stored.
  void FillSingles();
  // Slot i gets MakeKind(kinds[i]) for 0 … 2; nothing is stored.
  void SetGuideShapes(std::span<const int, 3> kinds);
  // 1 when the shape's rotation fits at some board cell, else -1.
  int FitsAnywhere(const ElsGroupBase& shape) const;
  bool AllEmpty() const;

  ElsGroupBase* Slot(int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
  const std::array<ElsGroupBase*, SlotCount>& Slots() const { return slots_; }
  ElsGroupFactory& Factory() { return factory_; }
  // "ElsGroups_0" … "ElsGroups_3".
  static const std::string& Key(int slot);

private:
  void Drop(int slot);  // to the pool without storing
  void Store(int slot);
  ElsGroupBase* Draw();

  const ElsData& data_;
  ElsGroupFactory factory_;
  const ElsBoardModel* board_ = nullptr;
  std::array<ElsGroupBase*, SlotCount> slots_{};
};

}  // namespace pl
