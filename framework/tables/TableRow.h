// Base of configuration-table rows, and the column description a row class gives the loader.
// C++ has no reflection, so each row class lists its members once, by name, in a static
// column table:
//
//   struct Sound : TableRow {
//     std::int32_t ID = 0;
//     std::string Name;
//     std::int32_t Key() const override { return ID; }
//     static std::span<const TableColumn> Columns() {
//       static constexpr TableColumn cols[] = {Column<&Sound::ID>("ID"), Column<&Sound::Name>("Name")};
//       return cols;
//     }
//   };
//
// Member types: std::int32_t, std::uint16_t, std::uint8_t, float, double, std::string, and
// enumerations (EnumColumn, read by member name or by number).
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace pl {

class TableRow {
public:
  virtual ~TableRow() = default;
  // The row's integer key (the ID column in every table of the game).
  virtual std::int32_t Key() const = 0;

  bool operator==(const TableRow&) const = default;
};

struct EnumName {
  std::string_view name;
  int value = 0;
};

struct TableColumn;
using CellAssign = bool (*)(TableRow& row, std::string_view cell, const TableColumn& column);

struct TableColumn {
  std::string_view name;      // member name, as written on the name line
  std::string_view typeName;  // reported as "Want" when a cell does not convert
  CellAssign assign = nullptr;
  std::span<const EnumName> enumNames{};
};

// Cell conversion by member type; false when the cell is not a value of that type
// (the whole cell must convert, and the value must fit the type).
bool ParseCell(std::string_view cell, std::int32_t& out);
bool ParseCell(std::string_view cell, std::uint16_t& out);
bool ParseCell(std::string_view cell, std::uint8_t& out);
bool ParseCell(std::string_view cell, float& out);
bool ParseCell(std::string_view cell, double& out);
bool ParseCell(std::string_view cell, std::string& out);
bool ParseEnumCell(std::string_view cell, std::span<const EnumName> names, int& out);

namespace table_detail {

template <typename>
struct MemberOf;
template <typename C, typename M>
struct MemberOf<M C::*> {
  using Class = C;
  using Type = M;
};

template <typename M>
constexpr std::string_view TypeName() {
  if constexpr (std::is_same_v<M, std::int32_t>) return "Int32";
  else if constexpr (std::is_same_v<M, std::uint16_t>) return "UInt16";
  else if constexpr (std::is_same_v<M, std::uint8_t>) return "Byte";
  else if constexpr (std::is_same_v<M, float>) return "Single";
  else if constexpr (std::is_same_v<M, double>) return "Double";
  else if constexpr (std::is_same_v<M, std::string>) return "String";
  else static_assert(!sizeof(M), "unsupported table member type");
}

template <auto Member>
bool AssignValue(TableRow& row, std::string_view cell, const TableColumn&) {
  using Info = MemberOf<decltype(Member)>;
  typename Info::Type value{};
  if (!ParseCell(cell, value)) return false;
  static_cast<typename Info::Class&>(row).*Member = std::move(value);
  return true;
}

template <auto Member>
bool AssignEnum(TableRow& row, std::string_view cell, const TableColumn& column) {
  using Info = MemberOf<decltype(Member)>;
  int value = 0;
  if (!ParseEnumCell(cell, column.enumNames, value)) return false;
  static_cast<typename Info::Class&>(row).*Member = static_cast<typename Info::Type>(value);
  return true;
}

}  // namespace table_detail

template <auto Member>
constexpr TableColumn Column(std::string_view name) {
  using M = typename table_detail::MemberOf<decltype(Member)>::Type;
  return TableColumn{name, table_detail::TypeName<M>(), &table_detail::AssignValue<Member>, {}};
}

// `names` must outlive the column (a static array next to the row class).
template <auto Member>
constexpr TableColumn EnumColumn(std::string_view name, std::string_view typeName,
                                 std::span<const EnumName> names) {
  using M = typename table_detail::MemberOf<decltype(Member)>::Type;
  static_assert(std::is_enum_v<M>, "EnumColumn needs an enumeration member");
  return TableColumn{name, typeName, &table_detail::AssignEnum<Member>, names};
}

}  // namespace pl
