// Options of the pairlink executable. Parsing is pure so it is tested without starting the game.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/WallClock.h"

namespace pl {

struct CommandLine {
  std::string dataDir;       // empty = the platform default
  std::string settingsFile;  // empty = assets/cfg/settings.json
  bool headless = false;
  long frames = 0;           // 0 = run until quit
  unsigned seed = 0;         // 0 = from the clock
  std::string scriptFile;    // automation script, run frame by frame
  std::string screenshotFile;  // PNG of the screen taken when the run ends
  std::optional<engine::LocalTime> clock;  // local wall-clock time to start at
  bool help = false;
};

// nullopt with `error` set (one line, for the user) on an unknown option or a bad value.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string CommandLineUsage();

}  // namespace pl
