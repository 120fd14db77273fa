/*
 * Maps the effect table's columns and finds an effect's path by name with a linear scan, since the
 * index covers only IDs.
 */
#include "framework/tables/EffectTableMgr.h"

namespace pl {

std::span<const TableColumn> Effect::Columns() {
  static constexpr TableColumn columns[] = {
      Column<&Effect::ID>("ID"), Column<&Effect::Name>("Name"), Column<&Effect::URL>("URL")};
  return columns;
}

EffectTableMgr& EffectTableMgr::Instance() {
  static EffectTableMgr instance;
  return instance;
}

std::optional<std::string> EffectTableMgr::LoadEffect(const std::string& name) {
  const std::vector<Effect>* rows = GetAll();
  if (rows == nullptr) return std::nullopt;
  for (const Effect& row : *rows) {
    if (row.Name != name) continue;
    // The first matching row decides: a later row of the same name is not tried.
    if (row.URL.empty()) return std::nullopt;
    return row.URL;
  }
  return std::nullopt;
}

}  // namespace pl
