// Drops the cached rows of every table manager. A new engine App (another asset folder)
// calls this before the first table lookup; within one run tables are never reloaded.
#pragma once

namespace pl {

void ClearTableCaches();

}  // namespace pl
