/*
 * Keeps a table from class to free list and routes released objects through it. Get reaches
 * PoolFor, which creates a missing list; Release only searches, so it never creates one.
 */
#include "framework/pool/ObjectPool.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/Log.h"

namespace pl {

ObjectPool& ObjectPool::Instance() {
  static ObjectPool pool;
  return pool;
}

PoolBase& ObjectPool::PoolFor(const std::type_info& type, TypePool::Factory factory) {
  auto it = pools_.find(std::type_index(type));
  // The factory matters only on the first call for a type. Lists sit behind unique_ptr, so
  // references handed out survive a rehash of the table.
  if (it == pools_.end())
    it = pools_.emplace(std::type_index(type), std::make_unique<TypePool>(type, factory)).first;
  return *it->second;
}

PoolBase* ObjectPool::FindPool(const std::type_info& type) const {
  auto it = pools_.find(std::type_index(type));
  return it == pools_.end() ? nullptr : it->second.get();
}

int ObjectPool::CreatedTotal() const {
  int total = 0;
  for (const auto& [type, pool] : pools_) total += pool->CreatedCount();
  return total;
}

void ObjectPool::Release(IPoolable* obj) {
  if (obj == nullptr) return;
  const std::type_info& type = obj->_PoolType();
  // Usually the object goes back to the list that made it: no table lookup.
  PoolBase* pool = obj->Maker();
  // The maker differs from the wanted list when _PoolType names a base class; the table then
  // decides.
  if (pool == nullptr || pool->ElementType() != type) pool = Instance().FindPool(type);
  if (pool == nullptr) {
    engine::Log::Warning("pools not have type list " + ReadableName(type));
    return;
  }
  pool->Release(obj);
}

std::string ObjectPool::ReadableName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
  // __cxa_demangle allocates with malloc; name already holds a copy, and freeing null is harmless.
  std::free(demangled);
  return name;
}

}  // namespace pl
