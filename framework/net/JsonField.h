// How a record names its fields for JSON: a static JsonFields() listing (name, member) pairs
// in declaration order. Kept free of the JSON library so record headers stay light.
//
//   struct PtUnit {
//     int _ID = 0;
//     static constexpr auto JsonFields() { return std::tuple{JsonField{"_ID", &PtUnit::_ID}}; }
//   };
#pragma once
#include <string_view>
#include <tuple>

namespace pl {

template <typename C, typename M>
struct JsonField {
  std::string_view name;
  M C::*member;
};
// Spelled out for compilers without deduction for aggregates.
template <typename C, typename M>
JsonField(std::string_view, M C::*) -> JsonField<C, M>;

}  // namespace pl
