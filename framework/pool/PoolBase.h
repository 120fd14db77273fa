// One free list of the object pool: a FIFO of free objects (at most Capacity kept) and the
// storage that owns every object the list created. Get and Release allocate nothing once the
// queue has grown to its working size.
#pragma once
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/pool/IPoolable.h"

namespace pl {

class PoolBase {
public:
  static constexpr int Capacity = 30000;

  explicit PoolBase(const std::type_info& elementType) : elementType_(&elementType) {}
  PoolBase(const PoolBase&) = delete;
  PoolBase& operator=(const PoolBase&) = delete;
  virtual ~PoolBase() = default;

  // A free object (oldest first) or a new one; `_Reseted` is false on return.
  virtual IPoolable* Get() = 0;
  // Resets the object and queues it; a second release of a queued object only resets it again;
  // past Capacity the object is disposed of and destroyed.
  virtual void Release(IPoolable* obj);

  int CreatedCount() const { return createdCount_; }
  void SetCreatedCount(int count) { createdCount_ = count; }
  int FreeCount() const { return static_cast<int>(count_); }
  const std::type_info& ElementType() const { return *elementType_; }

protected:
  // Oldest free object, or nullptr when the queue is empty.
  IPoolable* TakeFree();
  // Takes ownership of a newly made object and counts it as created.
  IPoolable* Adopt(std::unique_ptr<IPoolable> obj);

private:
  void PushFree(IPoolable* obj);
  static void Destroy(IPoolable* obj);

  const std::type_info* elementType_;
  int createdCount_ = 0;
  std::vector<IPoolable*> ring_;  // free queue storage; grows by doubling, never shrinks
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  std::vector<std::unique_ptr<IPoolable>> owned_;
};

}  // namespace pl
