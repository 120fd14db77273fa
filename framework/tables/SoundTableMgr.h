// The "Sound" table: sound names (as the game plays them) to audio clip resources.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "framework/tables/TableMgr.h"
#include "framework/tables/TableRow.h"

namespace pl {

struct Sound : TableRow {
  std::int32_t ID = 0;
  std::string Name;
  std::string URL;

  std::int32_t Key() const override { return ID; }
  static std::span<const TableColumn> Columns();
  bool operator==(const Sound&) const = default;
};

class SoundTableMgr : public TableMgr<Sound> {
public:
  static SoundTableMgr& Instance();

  bool Open() const override { return true; }
  std::string GetTableName() const override { return "Sound"; }

  // Resource path (`URL`) of the first row whose Name equals `name`, when that path is an
  // audio clip among the resources; nullopt otherwise.
  std::optional<std::string> LoadClip(const std::string& name);

  // File extensions an audio clip resource may have.
  static const std::vector<std::string>& ClipExtensions();
};

}  // namespace pl
