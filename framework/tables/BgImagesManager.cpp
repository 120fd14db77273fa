/*
 * Describes the background table's columns to the loader and derives the blank jigsaw progress
 * list from its rows.
 */
#include "framework/tables/BgImagesManager.h"

namespace pl {

std::span<const TableColumn> BgImages::Columns() {
  static constexpr TableColumn columns[] = {Column<&BgImages::ID>("ID"),
                                            Column<&BgImages::_UnLockType>("_UnLockType"),
                                            Column<&BgImages::_Params>("_Params")};
  return columns;
}

BgImagesManager& BgImagesManager::instance() {
  static BgImagesManager manager;
  return manager;
}

std::vector<PtUnit> BgImagesManager::GetPtDatas() {
  std::vector<PtUnit> units;
  const std::vector<BgImages>* rows = GetAll();
  // A table that failed to load gives an empty list, the same answer as a table without jigsaw
  // rows.
  if (rows == nullptr) return units;
  for (const BgImages& row : *rows)
    if (row._UnLockType == BgImages::kJigsawUnlockType) units.push_back(PtUnit{row.ID, 0});
  return units;
}

}  // namespace pl
