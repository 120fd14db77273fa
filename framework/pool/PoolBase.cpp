#include "framework/pool/PoolBase.h"

#include <cassert>

namespace pl {

IPoolable* PoolBase::TakeFree() {
  if (count_ == 0) return nullptr;
  IPoolable* obj = ring_[head_];
  ring_[head_] = nullptr;
  head_ = (head_ + 1) % ring_.size();
  --count_;
  return obj;
}

void PoolBase::PushFree(IPoolable* obj) {
  if (count_ == ring_.size()) {
    // Grow and unroll so the oldest entry sits at index 0 again.
    std::vector<IPoolable*> bigger(ring_.empty() ? 16 : ring_.size() * 2, nullptr);
    for (std::size_t i = 0; i < count_; ++i) bigger[i] = ring_[(head_ + i) % ring_.size()];
    ring_.swap(bigger);
    head_ = 0;
  }
  ring_[(head_ + count_) % ring_.size()] = obj;
  ++count_;
}

IPoolable* PoolBase::Adopt(std::unique_ptr<IPoolable> obj) {
  IPoolable* raw = obj.get();
  raw->owner_ = this;
  raw->slot_ = owned_.size();
  owned_.push_back(std::move(obj));
  ++createdCount_;
  return raw;
}

void PoolBase::Destroy(IPoolable* obj) {
  PoolBase* owner = obj->owner_;
  if (owner == nullptr) return;  // not made by a pool: its maker owns it
  auto& owned = owner->owned_;
  const std::size_t slot = obj->slot_;
  assert(slot < owned.size() && owned[slot].get() == obj && "pooled object lost its slot");
  if (slot + 1 != owned.size()) {
    owned[slot] = std::move(owned.back());
    owned[slot]->slot_ = slot;
  }
  owned.pop_back();  // deletes obj
}

void PoolBase::Release(IPoolable* obj) {
  obj->Reset();
  if (obj->_Reseted) return;  // already queued
  if (obj->owner_ == nullptr) return;  // made outside the pool: the maker keeps it
  if (count_ >= static_cast<std::size_t>(Capacity)) {
    obj->Dispose();
    Destroy(obj);
    return;
  }
  obj->_Reseted = true;
  PushFree(obj);
}

}  // namespace pl
