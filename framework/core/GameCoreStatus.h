// Status of a game mode.
#pragma once

namespace pl {

enum class GameCoreStatus { NONE = 0, PLAYER = 1, STOP = 2, OVER = 3 };

}  // namespace pl
