// The first step of every request factory: a record from the pool with its id set; the
// factory then overwrites every payload field, so a recycled record never keeps an old value.
#pragma once
#include "framework/bus/MsgId.h"
#include "framework/pool/ObjectPool.h"

namespace pl {

template <typename T>
T* TakeRecord(MsgId id) {
  T* m = ObjectPool::Get<T>();
  m->_Id = id;
  return m;
}

}  // namespace pl
