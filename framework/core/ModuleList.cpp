#include "framework/core/ModuleList.h"

#include "framework/core/TableStatusModule.h"

namespace pl {

// Framework modules join here as they are written (window manager, splash, packages, button
// flash, sound, vibration, flights); the feature subsystems fill their slots from the app.
ModuleList ModuleList::Framework() {
  ModuleList list;
  list.Set<TableStatusModule>(ModuleSlot::TableStatus);
  return list;
}

}  // namespace pl
