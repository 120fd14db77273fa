// The object pool: one free list per class, created by the class's first Get.
//   auto* rec = ObjectPool::Get<MsgInt>();   ...   ObjectPool::Release(rec);
// Release of an object whose class never had a list logs
// "pools not have type list <class>" and leaves the object alone. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "framework/pool/TypePool.h"

namespace pl {

class ObjectPool {
public:
  // The one instance, made on first use; it lives to the end of the process.
  static ObjectPool& Instance();

  template <typename T>
  static T* Get() {
    static_assert(std::is_base_of_v<IPoolable, T>, "pooled classes derive from IPoolable");
    // The list of a class never goes away, so each class looks it up once.
    static PoolBase& pool = Instance().PoolFor(typeid(T), &PoolAccess::Create<T>);
    return static_cast<T*>(pool.Get());
  }
  // Null is ignored.
  static void Release(IPoolable* obj);

  // The list of a class, or nullptr before its first Get.
  PoolBase* FindPool(const std::type_info& type) const;
  // Objects every list has made so far (kept in the lists or handed out): what the pool holds.
  int CreatedTotal() const;
  template <typename T>
  PoolBase* FindPool() const { return FindPool(typeid(T)); }

  // "pl::MsgInt" rather than the compiler's mangled name.
  static std::string ReadableName(const std::type_info& type);

private:
  ObjectPool() = default;
  PoolBase& PoolFor(const std::type_info& type, TypePool::Factory factory);

  std::unordered_map<std::type_index, std::unique_ptr<PoolBase>> pools_;
};

}  // namespace pl
