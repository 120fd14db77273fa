/*
 * Reads one text as four JSON types in turn and checks that a value which reads survives being
 * written and read again, and that the second write equals the first. Text that does not read as a
 * type is no fault for it. The first fault skips the remaining types, so the count then covers
 * just the types tried so far.
 */
#include <vector>

#include "framework/net/JsonUtil.h"
#include "framework/net/Serialization.h"
#include "framework/tables/PtUnit.h"
#include "fuzz/framework/DataChecks.h"

namespace pl::fuzz {
namespace {

template <typename T>
const auto& Comparable(const T& v) {
  return v;
}
// Overload resolution prefers these two to the template, so the wrappers are compared by the
// container they hold.
const std::map<int, int>& Comparable(const Serialization<int, int>& v) { return v.ToDictionary(); }
const std::vector<int>& Comparable(const Serialization<int>& v) { return v.ToList(); }

template <typename T>
std::string CheckAs(std::string_view text, const char* name, int& readAs) {
  const std::optional<T> value = JsonUtil::fromJson<T>(text);
  if (!value) return {};
  ++readAs;
  const std::string written = JsonUtil::toJson(*value);
  const std::optional<T> back = JsonUtil::fromJson<T>(written);
  if (!back) return std::string(name) + ": written text does not read: " + written;
  if (!(Comparable(*back) == Comparable(*value))) return std::string(name) + ": value changed: " + written;
  if (JsonUtil::toJson(*back) != written) return std::string(name) + ": second write differs: " + written;
  return {};
}

}  // namespace

std::string CheckJsonText(std::string_view text, int* readAs) {
  int count = 0;
  std::string fault = CheckAs<std::vector<int>>(text, "int list", count);
  if (fault.empty()) fault = CheckAs<std::vector<PtUnit>>(text, "PtUnit list", count);
  if (fault.empty()) fault = CheckAs<Serialization<int, int>>(text, "int dictionary", count);
  if (fault.empty()) fault = CheckAs<Serialization<int>>(text, "int list wrapper", count);
  if (readAs != nullptr) *readAs = count;
  return fault;
}

}  // namespace pl::fuzz
