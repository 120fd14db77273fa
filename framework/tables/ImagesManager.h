// The "Images" table: the picture sets (resource name, picture name prefix) and their order.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/tables/TableMgr.h"
#include "framework/tables/TableRow.h"

namespace pl {

struct Images : TableRow {
  std::int32_t ID = 0;
  std::int32_t Sort = 0;
  std::string ResName;
  std::string ImgName;

  std::int32_t Key() const override { return ID; }
  static std::span<const TableColumn> Columns();
  bool operator==(const Images&) const = default;
};

class ImagesManager : public TableMgr<Images> {
public:
  static ImagesManager& instance();

  bool Open() const override { return true; }
  std::string GetTableName() const override { return "Images"; }

  const Images* GetSingleData(std::int32_t key) { return GetByKey(key); }
  const std::vector<Images>* GetDatas() { return GetAll(); }
  // The first row whose Sort equals `sort`, or null.
  const Images* GetDataForSort(std::int32_t sort);
};

}  // namespace pl
