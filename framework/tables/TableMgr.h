// Base of the per-table managers: knows its table name and row class, loads on first use,
// caches the rows for the whole run and indexes them by the row key. A failed load leaves
// nothing cached, so the next call tries again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/tables/TableLoader.h"

namespace pl {

template <typename Row>
class TableMgr {
public:
  using RowType = Row;

  virtual ~TableMgr() = default;

  // A closed manager answers nothing.
  virtual bool Open() const { return false; }
  // File name under "cfg/".
  virtual std::string GetTableName() const = 0;

  // The rows, or null when closed or when the table failed to load.
  const std::vector<Row>* GetAll() {
    if (!Open()) return nullptr;
    if (rows_) return &*rows_;
    rows_ = TableLoader::Load<Row>(GetTableName());
    BuildIndex();
    return rows_ ? &*rows_ : nullptr;
  }

  const Row* GetByKey(std::int32_t key) {
    if (!Open()) return nullptr;
    if (!rows_) GetAll();
    const auto it = index_.find(key);
    if (it == index_.end() || !rows_) return nullptr;
    return &(*rows_)[it->second];
  }

  // Drops the cached rows; the next call loads again. For a new engine App (another asset
  // folder) only: within one run the rows are never reloaded.
  void Clear() {
    rows_.reset();
    index_.clear();
  }

protected:
  TableMgr() = default;

  // Runs after each load. A later row with an equal key replaces the earlier one.
  virtual void BuildIndex() {
    index_.clear();
    if (!rows_) return;
    index_.reserve(rows_->size());
    for (std::size_t i = 0; i < rows_->size(); ++i) index_[(*rows_)[i].Key()] = i;
  }

  std::optional<std::vector<Row>> rows_;
  std::unordered_map<std::int32_t, std::size_t> index_;
};

}  // namespace pl
