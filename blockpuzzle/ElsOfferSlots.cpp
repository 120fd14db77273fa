/*
 * Holds the pooled shapes on offer and mirrors them in the preference store as one save code per
 * slot. Paths that fill a slot first drop the old object back into the pool. Refill draws and
 * stores a new set once the offered slots are empty, and Restore rebuilds the slots from the
 * codes. FillSingles and SetGuideShapes change the slots without storing them, so the saved codes
 * stay as they were.
 */
#include "blockpuzzle/ElsOfferSlots.h"

#include "blockpuzzle/ElsBoardModel.h"
#include "blockpuzzle/ElsCodes.h"
#include "blockpuzzle/ElsData.h"
#include "blockpuzzle/ElsGroupBase.h"
#include "blockpuzzle/ElsStats.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgId.h"
#include "framework/pool/ObjectPool.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"

namespace pl {

const std::string& ElsOfferSlots::Key(int slot) {
  // Built once, on the first call. The format must contain the three characters {0}, which the
  // slot number replaces: `a{0}b` would give `a2b` for slot 2.
  static const std::array<std::string, SlotCount> keys = [] {
    std::array<std::string, SlotCount> k;
    const std::string format(PrefKeys::ElsGroupsFormat);
    const auto at = format.find("{0}");
    for (int i = 0; i < SlotCount; ++i) k[i] = format.substr(0, at) + std::to_string(i) + format.substr(at + 3);
    return k;
  }();
  return keys[static_cast<std::size_t>(slot)];
}

ElsOfferSlots::ElsOfferSlots(const ElsData& data, IElsRandom& random) : data_(data), factory_(random) {}

ElsOfferSlots::~ElsOfferSlots() {
  // Only the objects are given back; the stored codes remain for a later Restore.
  for (int i = 0; i < SlotCount; ++i) Drop(i);
}

void ElsOfferSlots::Drop(int slot) {
  ElsGroupBase*& s = slots_[static_cast<std::size_t>(slot)];
  if (s != nullptr) ObjectPool::Release(s);
  // Clearing the slot keeps a second Drop from releasing the same object again.
  s = nullptr;
}

void ElsOfferSlots::Store(int slot) {
  const ElsGroupBase* s = slots_[static_cast<std::size_t>(slot)];
  PlayerPrefsMgr::SetInt(Key(slot), s != nullptr ? s->SaveCode() : 0);
}

ElsGroupBase* ElsOfferSlots::Draw() { return factory_.DrawRandom(ElsStats::EffectiveScore(data_.Score())); }

void ElsOfferSlots::Release(int slot) {
  if (slot < 0 || slot >= SlotCount) return;
  Drop(slot);
  Store(slot);
}

bool ElsOfferSlots::AllEmpty() const {
  for (int i = 0; i < OfferedSlots; ++i)
    if (slots_[static_cast<std::size_t>(i)] != nullptr) return false;
  return true;
}

int ElsOfferSlots::FitsAnywhere(const ElsGroupBase& shape) const {
  // Without a board the answer is -1, the same as for a shape that fits nowhere.
  return board_ != nullptr && board_->FitsAnywhere(shape.CurrentRotation()) ? 1 : -1;
}

void ElsOfferSlots::Refill(int slot) {
  // A slot number of 0 or more empties and stores that slot first, and posts the message even when
  // other shapes remain. A negative number only asks for a new set, and does nothing while a shape
  // is left.
  if (slot >= 0) {
    Release(slot);
    if (!AllEmpty()) {
      MsgBus::PostNil(MsgId::Refash1010Group);
      return;
    }
  } else if (!AllEmpty()) {
    return;
  }
  // Counted across all the slots, so redraws spent on slot 0 leave fewer for slot 1.
  int redraws = 0;
  for (int j = 0; j < OfferedSlots; ++j) {
    ElsGroupBase*& s = slots_[static_cast<std::size_t>(j)];
    Drop(j);
    s = Draw();
    // A shape that fits nowhere is swapped until one fits or the budget is spent; then the last
    // one drawn stays, fitting or not. Slot 2 keeps its first draw.
    while (redraws < RetryBudget && j != 2 && FitsAnywhere(*s) != 1) {
      ObjectPool::Release(s);
      s = Draw();
      ++redraws;
    }
    Store(j);
  }
  MsgBus::PostNil(MsgId::Refash1010Group);
}

void ElsOfferSlots::Restore() {
  std::array<int, SlotCount> codes{};
  for (int i = 0; i < SlotCount; ++i) codes[i] = PlayerPrefsMgr::GetInt(Key(i), 0);
  int damaged = 0;
  for (int i = 0; i < SlotCount; ++i) {
    Drop(i);
    const int code = codes[i];
    // Zero is a properly empty slot, so it is not counted as damaged.
    if (code == 0) continue;
    const int colour = ElsCodes::ColorOfCode(code);
    // Negative codes, colours above 6 and kinds that are no shape all leave the slot empty. For
    // example, 1796 is 7 * 256 + 4, and colour 7 is refused.
    ElsGroupBase* g = code > 0 && ElsCodes::IsColour(colour) ? ElsGroupFactory::Take(ElsCodes::KindOfCode(code)) : nullptr;
    if (g == nullptr) {
      ++damaged;
      continue;
    }
    g->_ColorIndex = colour;
    slots_[static_cast<std::size_t>(i)] = g;
  }
  if (damaged > 0) engine::Log::Error("ElsGroups 数据有问题，空位数：" + std::to_string(damaged));
  MsgBus::PostNil(MsgId::Refash1010Group);
}

void ElsOfferSlots::FillSingles() {
  for (int i = 0; i < OfferedSlots; ++i) {
    Drop(i);
    slots_[static_cast<std::size_t>(i)] = factory_.MakeSingle();
  }
}

void ElsOfferSlots::SetGuideShapes(std::span<const int, 3> kinds) {
  for (int i = 0; i < OfferedSlots; ++i) {
    Drop(i);
    // A kind that is no shape gives nullptr, which leaves the slot empty.
    slots_[static_cast<std::size_t>(i)] = factory_.MakeKind(kinds[static_cast<std::size_t>(i)]);
  }
}

}  // namespace pl
