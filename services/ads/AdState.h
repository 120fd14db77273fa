// States of an ad unit: idle (may load), loading, loaded and ready, shown with success
// (result pending), closed without reward (result pending).
#pragma once

namespace pl {

enum class AdState { NONE = 0, LOAD = 1, DONE = 2, SHOW = 3, CLOSE = 4 };

}  // namespace pl
