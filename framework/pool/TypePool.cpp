/*
 * Serves Get from the free queue, falling back to the factory.
 */
#include "framework/pool/TypePool.h"

namespace pl {

IPoolable* TypePool::Get() {
  IPoolable* obj = TakeFree();
  if (obj == nullptr) obj = Adopt(factory_());
  // Left true, the flag would make the next Release skip queueing.
  obj->_Reseted = false;
  return obj;
}

}  // namespace pl
