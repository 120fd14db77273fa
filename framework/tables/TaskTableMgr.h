// The "Task" table: task and achievement definitions (their meaning belongs to the tasks module).
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "framework/net/JsonField.h"

#include "framework/tables/TableMgr.h"
#include "framework/tables/TableRow.h"

namespace pl {

// One row of the table. The same twelve members are listed in Columns() for table cells and in
// JsonFields() for saved records, under the same names, so a new member has to be added to both
// lists.
struct Task : TableRow {
  std::int32_t ID = 0;
  std::string Name;
  std::string Desc;
  std::int32_t bType = 0;
  std::int32_t StarNum = 0;
  // Held as an integer, not a bool: Columns() needs a type that TypeName and ParseCell accept, and
  // bool is not among them.
  std::int32_t IsDaily = 0;
  std::int32_t Reward = 0;
  std::int32_t IntParams = 0;
  std::string StrParams;
  std::int32_t UICoexist = 0;
  std::int32_t lv = 0;
  std::string achievement;

  std::int32_t Key() const override { return ID; }
  static std::span<const TableColumn> Columns();
  bool operator==(const Task&) const = default;

  // A row saved inside a task record: the column names are the field names.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"ID", &Task::ID},         JsonField{"Name", &Task::Name},
                      JsonField{"Desc", &Task::Desc},     JsonField{"bType", &Task::bType},
                      JsonField{"StarNum", &Task::StarNum}, JsonField{"IsDaily", &Task::IsDaily},
                      JsonField{"Reward", &Task::Reward}, JsonField{"IntParams", &Task::IntParams},
                      JsonField{"StrParams", &Task::StrParams}, JsonField{"UICoexist", &Task::UICoexist},
                      JsonField{"lv", &Task::lv},         JsonField{"achievement", &Task::achievement}};
  }
};

// Typed front for TableMgr<Task>: it supplies the table name and passes both lookups to the base,
// adding no state of its own. The getters are not const, so callers need the mutable reference
// from Instance().
class TaskTableMgr : public TableMgr<Task> {
public:
  static TaskTableMgr& Instance();

  bool Open() const override { return true; }
  std::string GetTableName() const override { return "Task"; }

  const Task* GetTask(std::int32_t id) { return GetByKey(id); }
  const std::vector<Task>* GetTasks() { return GetAll(); }
};

}  // namespace pl
