// Records, lists and dictionaries to JSON text and back, by field name (see JsonField.h).
// Records are objects with their fields in declaration order, lists are arrays, the text is
// compact; "null" stands for no value. Reading is strict about types (an int field takes
// only an integer that fits) and lenient about presence (a missing member keeps the field's
// default, unknown members are ignored). Malformed text or a wrong type is logged and gives
// nullopt; no exception leaves these functions.
//
//   std::string text = JsonUtil::toJson(std::vector<int>{1, 2, 3});   // "[1,2,3]"
//   auto units = JsonUtil::fromJson<std::vector<PtUnit>>(text);        // nullopt on bad text
#pragma once
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/net/JsonField.h"

namespace pl {

using Json = nlohmann::ordered_json;

namespace json_detail {

template <typename T>
concept Record = requires { T::JsonFields(); };
template <typename T>
concept BeforeWrite = requires(T& t) { t.OnBeforeSerialize(); };
template <typename T>
concept AfterRead = requires(T& t) { t.OnAfterDeserialize(); };

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Thrown and caught inside JsonUtil only.
struct ReadError {
  std::string what;
};

void LogError(std::string_view what, std::string_view text);

template <typename T>
void Write(Json& j, const T& value);
template <typename T>
void Read(const Json& j, T& value, std::string_view name);

template <typename T>
void Write(Json& j, const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    j = value;
  } else if constexpr (std::is_integral_v<T>) {
    j = value;
  } else if constexpr (std::is_same_v<T, float>) {
    // Through the shortest float text so 0.1f is written as 0.1, not as its double widening.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    j = std::strtod(std::string(buf, res.ptr).c_str(), nullptr);
  } else if constexpr (std::is_floating_point_v<T>) {
    j = value;
  } else if constexpr (IsOptional<T>::value) {
    if (value) Write(j, *value);
    else j = nullptr;
  } else if constexpr (IsVector<T>::value) {
    j = Json::array();
    for (const auto& item : value) {
      Json element;
      Write(element, item);
      j.push_back(std::move(element));
    }
  } else if constexpr (Record<T>) {
    if constexpr (BeforeWrite<T>) {
      T copy = value;
      copy.OnBeforeSerialize();
      j = Json::object();
      std::apply([&](const auto&... f) { ((Write(j[std::string(f.name)], copy.*(f.member))), ...); },
                 T::JsonFields());
    } else {
      j = Json::object();
      std::apply([&](const auto&... f) { ((Write(j[std::string(f.name)], value.*(f.member))), ...); },
                 T::JsonFields());
    }
  } else {
    static_assert(!sizeof(T), "type has no JSON form");
  }
}

template <typename T>
void Read(const Json& j, T& value, std::string_view name) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) throw ReadError{std::string(name) + ": 需要 bool"};
    value = j.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) throw ReadError{std::string(name) + ": 需要 string"};
    value = j.get<std::string>();
  } else if constexpr (std::is_integral_v<T>) {
    if (j.is_number_unsigned()) {
      const auto v = j.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        throw ReadError{std::string(name) + ": 整数超出范围"};
      value = static_cast<T>(v);
    } else if (j.is_number_integer()) {
      const auto v = j.get<std::int64_t>();
      if (!std::in_range<T>(v)) throw ReadError{std::string(name) + ": 整数超出范围"};
      value = static_cast<T>(v);
    } else {
      throw ReadError{std::string(name) + ": 需要整数"};
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) throw ReadError{std::string(name) + ": 需要数字"};
    value = static_cast<T>(j.get<double>());
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      value.reset();
    } else {
      typename T::value_type inner{};
      Read(j, inner, name);
      value = std::move(inner);
    }
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) throw ReadError{std::string(name) + ": 需要数组"};
    T list;
    list.reserve(j.size());
    for (const Json& element : j) {
      typename T::value_type item{};
      Read(element, item, name);
      list.push_back(std::move(item));
    }
    value = std::move(list);
  } else if constexpr (Record<T>) {
    if (!j.is_object()) throw ReadError{std::string(name) + ": 需要对象"};
    std::apply(
        [&](const auto&... f) {
          (
              [&] {
                const auto it = j.find(std::string(f.name));
                if (it != j.end()) Read(*it, value.*(f.member), f.name);
              }(),
              ...);
        },
        T::JsonFields());
    if constexpr (AfterRead<T>) value.OnAfterDeserialize();
  } else {
    static_assert(!sizeof(T), "type has no JSON form");
  }
}

}  // namespace json_detail

class JsonUtil {
public:
  template <typename T>
  static std::string toJson(const T& value) {
    Json j;
    json_detail::Write(j, value);
    // Invalid UTF-8 in a string becomes U+FFFD instead of an exception.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  static std::string toJson(std::nullptr_t) { return "null"; }

  // "null" gives nullopt without a log line; so does bad text or a wrong type, with one.
  template <typename T>
  static std::optional<T> fromJson(std::string_view text) {
    if (text == "null") return std::nullopt;
    try {
      const Json j = Json::parse(text.begin(), text.end(), nullptr, false);
      if (j.is_discarded()) {
        json_detail::LogError("格式错误", text);
        return std::nullopt;
      }
      T value{};
      json_detail::Read(j, value, "value");
      return value;
    } catch (const json_detail::ReadError& e) {
      json_detail::LogError(e.what, text);
    } catch (const std::exception& e) {
      json_detail::LogError(e.what(), text);
    }
    return std::nullopt;
  }
};

}  // namespace pl
