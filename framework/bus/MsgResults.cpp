/*
 * Fills the pooled records that carry a handler's answer and converts the numeric ones to other
 * types. Each factory overwrites the single payload field of the record it takes, so a value from
 * an earlier use does not survive. Narrowing differs by type: a long read as int wraps, while a
 * float read as int or long clamps.
 */
#include "framework/bus/MsgResults.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "framework/pool/ObjectPool.h"

namespace pl {
namespace {

// Truncation toward zero that stays defined for NaN and out-of-range values.
template <typename Int>
Int Truncate(float v) {
  if (std::isnan(v)) return 0;
  // Limits are compared as double. The largest int64 has no exact double and rounds up to 2^63, so
  // the >= test also catches t == 2^63, whose cast would be undefined. For int32, 3e9 gives
  // 2147483647 and -2.7 gives -2.
  constexpr auto lo = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr auto hi = static_cast<double>(std::numeric_limits<Int>::max());
  const double t = std::trunc(static_cast<double>(v));
  if (t <= lo) return std::numeric_limits<Int>::min();
  if (t >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(t);
}

}  // namespace

MsgRstInt* MsgRstInt::Create(std::int32_t value) {
  auto* r = ObjectPool::Get<MsgRstInt>();
  r->_Value = value;
  return r;
}
std::string MsgRstInt::AsString() const { return std::to_string(_Value); }

MsgRstLong* MsgRstLong::Create(std::int64_t value) {
  auto* r = ObjectPool::Get<MsgRstLong>();
  r->_Value = value;
  return r;
}
int MsgRstLong::AsInt() const {
  // Wraps instead of clamping: 4294967297 (2^32 + 1) reads as 1, and 4294967295 reads as -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(_Value) & 0xffffffffu));
}
std::string MsgRstLong::AsString() const { return std::to_string(_Value); }

MsgRstFloat* MsgRstFloat::Create(float value) {
  auto* r = ObjectPool::Get<MsgRstFloat>();
  r->_Value = value;
  return r;
}
int MsgRstFloat::AsInt() const { return Truncate<std::int32_t>(_Value); }
std::int64_t MsgRstFloat::AsLong() const { return Truncate<std::int64_t>(_Value); }
std::string MsgRstFloat::AsString() const {
  char buf[32];
  // to_chars writes no terminating zero, so the string is built from the range up to end.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, _Value);
  return ec == std::errc{} ? std::string(buf, end) : std::string{};
}

MsgRstBool* MsgRstBool::Create(bool value) {
  auto* r = ObjectPool::Get<MsgRstBool>();
  r->_Result = value;
  return r;
}

MsgRstStr* MsgRstStr::Create(std::string value) {
  auto* r = ObjectPool::Get<MsgRstStr>();
  r->_Result = std::move(value);
  return r;
}

MsgRstListTaskData* MsgRstListTaskData::Create(std::vector<TaskData*> value) {
  auto* r = ObjectPool::Get<MsgRstListTaskData>();
  r->_Result = std::move(value);
  return r;
}

}  // namespace pl
