// What an object recycled through ObjectPool offers. The pool owns every object it created;
// a taker uses it and gives it back with ObjectPool::Release, and must not touch it afterwards.
#pragma once
#include <cstddef>
#include <typeinfo>

namespace pl {

class PoolBase;

class IPoolable {
public:
  IPoolable() = default;
  IPoolable(const IPoolable&) = delete;
  IPoolable& operator=(const IPoolable&) = delete;
  virtual ~IPoolable() = default;

  // The class whose free list takes this object back. An override may name one of the
  // object's base classes; the object then returns to (and is handed out from) that list.
  virtual const std::type_info& _PoolType() const { return typeid(*this); }
  // Back to a neutral state; called on every release.
  virtual void Reset() = 0;
  // Final release of an object the pool does not keep (full free list); nothing by default.
  virtual void Dispose() {}

  // True while the object lies in a free list.
  bool _Reseted = false;

  // The list that created the object, or nullptr when it was not made by the pool.
  PoolBase* Maker() const { return owner_; }

private:
  friend class PoolBase;
  PoolBase* owner_ = nullptr;  // the list that created the object; null = not pool-made
  std::size_t slot_ = 0;       // index in the owner's storage
};

// Lets the pool reach a non-public argument-less constructor: `friend struct pl::PoolAccess;`.
struct PoolAccess;

}  // namespace pl
