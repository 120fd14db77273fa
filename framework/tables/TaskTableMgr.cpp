/*
 * Binds each Task member to the cell name it is read from and holds the one shared manager. Both
 * live in function-local statics, so the returned span and reference stay valid after the call.
 */
#include "framework/tables/TaskTableMgr.h"

namespace pl {

std::span<const TableColumn> Task::Columns() {
  static constexpr TableColumn columns[] = {
      Column<&Task::ID>("ID"),
      Column<&Task::Name>("Name"),
      Column<&Task::Desc>("Desc"),
      Column<&Task::bType>("bType"),
      Column<&Task::StarNum>("StarNum"),
      Column<&Task::IsDaily>("IsDaily"),
      Column<&Task::Reward>("Reward"),
      Column<&Task::IntParams>("IntParams"),
      Column<&Task::StrParams>("StrParams"),
      Column<&Task::UICoexist>("UICoexist"),
      Column<&Task::lv>("lv"),
      Column<&Task::achievement>("achievement"),
  };
  return columns;
}

TaskTableMgr& TaskTableMgr::Instance() {
  static TaskTableMgr instance;
  return instance;
}

}  // namespace pl
