/*
 * Maps the picture set table's columns and looks rows up by their sort number, which the ID index
 * does not cover.
 */
#include "framework/tables/ImagesManager.h"

namespace pl {

std::span<const TableColumn> Images::Columns() {
  static constexpr TableColumn columns[] = {Column<&Images::ID>("ID"), Column<&Images::Sort>("Sort"),
                                            Column<&Images::ResName>("ResName"),
                                            Column<&Images::ImgName>("ImgName")};
  return columns;
}

ImagesManager& ImagesManager::instance() {
  static ImagesManager manager;
  return manager;
}

const Images* ImagesManager::GetDataForSort(std::int32_t sort) {
  const std::vector<Images>* rows = GetAll();
  if (rows == nullptr) return nullptr;
  // The pointer refers to the cached row itself, so it is valid only until Clear drops the rows.
  for (const Images& row : *rows)
    if (row.Sort == sort) return &row;
  return nullptr;
}

}  // namespace pl
