// The checked way for a handler to read its request record: the record as the kind the handler
// expects, or nullptr with a log line naming the id, the expected kind and the kind received.
// A handler answers empty (nullptr) when it gets nullptr here.
//
//   auto* m = RecordAs<MsgStringInt>(msg);
//   if (!m) return nullptr;
//
// `RecordOrNil` is for handlers whose payload is optional: true with `out` set for the expected
// kind, true with `out` null for a `MsgNil`, false (logged) for any other kind.
//
//   MsgInt* m = nullptr;
//   if (!RecordOrNil(msg, m)) return nullptr;
#pragma once
#include <string>
#include <typeinfo>

#include "framework/bus/IMsg.h"

namespace pl {

class MsgNil;

// The readable name of a record class ("MsgStringInt").
std::string RecordKindName(const std::type_info& type);
// Writes the wrong-record line for `msg` (which may be nullptr).
void LogWrongRecord(const IMsg* msg, const std::type_info& expected);
bool IsNilRecord(const IMsg* msg);

template <typename T>
T* RecordAs(IMsg* msg) {
  auto* m = dynamic_cast<T*>(msg);
  if (m == nullptr) LogWrongRecord(msg, typeid(T));
  return m;
}

template <typename T>
bool RecordOrNil(IMsg* msg, T*& out) {
  out = nullptr;
  if (IsNilRecord(msg)) return true;
  out = RecordAs<T>(msg);
  return out != nullptr;
}

}  // namespace pl
