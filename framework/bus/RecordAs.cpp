/*
 * Supplies the non-template half of checked record reading. RecordAs calls the logger only after
 * its cast has failed, and RecordOrNil asks about MsgNil first, so an absent payload logs nothing.
 */
#include "framework/bus/RecordAs.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"
#include "framework/bus/MsgRecords.h"

namespace pl {

std::string RecordKindName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, hence free as the deleter; on failure the raw
  // type name is used.
  std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  std::string name = status == 0 && full ? full.get() : type.name();
  // Records live in one namespace; the class name alone reads better in a log line.
  if (const std::size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

void LogWrongRecord(const IMsg* msg, const std::type_info& expected) {
  const std::string id = msg ? std::string(MsgIdName(msg->_Id)) : std::string("?");
  // typeid on a null dereference would throw, so the null test comes first.
  const std::string got = msg ? RecordKindName(typeid(*msg)) : std::string("null");
  engine::Log::Error("消息记录类型不符：" + id + " 需要 " + RecordKindName(expected) + "，收到 " + got);
}

// A null msg casts to null and therefore does not count as a MsgNil.
bool IsNilRecord(const IMsg* msg) { return dynamic_cast<const MsgNil*>(msg) != nullptr; }

}  // namespace pl
