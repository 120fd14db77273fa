// The "BgImages" table: backgrounds with their unlock rule; type 3 backgrounds are also the
// jigsaw pictures.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/tables/PtUnit.h"
#include "framework/tables/TableMgr.h"
#include "framework/tables/TableRow.h"

namespace pl {

struct BgImages : TableRow {
  static constexpr std::int32_t kJigsawUnlockType = 3;

  std::int32_t ID = 0;
  std::int32_t _UnLockType = 0;
  std::int32_t _Params = 0;

  std::int32_t Key() const override { return ID; }
  static std::span<const TableColumn> Columns();
  bool operator==(const BgImages&) const = default;
};

class BgImagesManager : public TableMgr<BgImages> {
public:
  static BgImagesManager& instance();

  bool Open() const override { return true; }
  std::string GetTableName() const override { return "BgImages"; }

  const BgImages* GetSingleData(std::int32_t key) { return GetByKey(key); }
  const std::vector<BgImages>* GetDatas() { return GetAll(); }
  // A fresh list: one PtUnit (no pieces yet) per jigsaw background, in table order.
  std::vector<PtUnit> GetPtDatas();
};

}  // namespace pl
