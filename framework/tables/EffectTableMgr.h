// The "effects" table: effect names to the resource path of their effect definition.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "framework/tables/TableMgr.h"
#include "framework/tables/TableRow.h"

namespace pl {

struct Effect : TableRow {
  std::int32_t ID = 0;
  std::string Name;
  std::string URL;

  std::int32_t Key() const override { return ID; }
  static std::span<const TableColumn> Columns();
  bool operator==(const Effect&) const = default;
};

class EffectTableMgr : public TableMgr<Effect> {
public:
  static EffectTableMgr& Instance();

  bool Open() const override { return true; }
  std::string GetTableName() const override { return "effects"; }

  // Resource path (`URL`) of the first row whose Name equals `name`; nullopt when no row
  // matches or its path is empty.
  std::optional<std::string> LoadEffect(const std::string& name);
};

}  // namespace pl
