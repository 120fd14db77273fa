// pairlink: the game executable. Parses the command line, loads the settings, opens the engine
// (a real window, or headless) and starts the app object "main", then runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/pairlink/CommandLine.h"
#include "app/pairlink/GameSetup.h"
#include "app/pairlink/LineFeed.h"
#include "app/pairlink/ScriptRunner.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SdlBackend.h"
#include "framework/config/Settings.h"
#include "framework/ui/UiStage.h"

namespace {

// Start-up errors end with code 2, apart from the 1 that a failed script, a missing window or an
// unwritten screenshot gives.
int Fail(const std::string& message) {
  std::fprintf(stderr, "pairlink: %s\n", message.c_str());
  return 2;
}

// A variable that is set but empty counts as unset. With neither usable, the folder is relative to
// the working directory.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/pairlink";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/pairlink";
  return "pairlink-data";
}

std::string AssetRoot() {
  if (const char* env = std::getenv("PAIRLINK_ASSETS"); env && *env) return env;
  return PAIRLINK_ASSET_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cl = pl::ParseCommandLine(args, error);
  if (!cl) return Fail(error + " (" + pl::CommandLineUsage() + ")");
  if (cl->help) {
    std::printf("%s\n", pl::CommandLineUsage().c_str());
    return 0;
  }

  const std::string assets = AssetRoot();
  const std::string settingsFile = cl->settingsFile.empty() ? assets + "/cfg/settings.json" : cl->settingsFile;
  if (!pl::Settings::Current().LoadFile(settingsFile, error)) return Fail(error);

  // Holding a value, even an empty list, is what creates a runner below: for "-" the list starts
  // empty and the lines come from the feed.
  std::optional<std::vector<std::string>> script;
  const bool scriptFromStdin = cl->scriptFile == "-";
  if (scriptFromStdin) {
    script.emplace();
  } else if (!cl->scriptFile.empty()) {
    script = pl::ScriptRunner::ReadScript(cl->scriptFile, error);
    if (!script) return Fail(error);
  }

  const std::string dataDir = cl->dataDir.empty() ? DefaultDataDir() : cl->dataDir;
  std::error_code ec;
  // Returns false for a folder that already exists, so the error code and the check after it
  // decide, not the return value.
  std::filesystem::create_directories(dataDir, ec);
  if (ec || !std::filesystem::is_directory(dataDir)) return Fail("cannot use data folder " + dataDir);

  std::unique_ptr<engine::Backend> backend;
  if (cl->headless) {
    backend = std::make_unique<engine::HeadlessBackend>();
  } else {
    backend = engine::SdlBackend::Create("Pairlink");
    if (!backend) {
      std::fprintf(stderr, "pairlink: no window could be opened (try --headless)\n");
      return 1;
    }
  }

  engine::AppConfig config;
  config.assetRoot = assets;
  config.dataPath = dataDir;
  config.seed = cl->seed;
  config.logFile = "pairlink.log";
  config.catchFatalSignals = true;
  auto device = std::make_unique<engine::DesktopDevice>(dataDir);
  engine::App app(config, std::move(backend), std::move(device));
  // Set before StartGame, so the game's start-up already sees the chosen time. A local time can be
  // missing when the zone skips it, as in the hour lost when clocks go forward.
  if (cl->clock && !app.clock().SetLocal(*cl->clock))
    return Fail("the local time " + engine::WallClock::Format(*cl->clock) + " does not exist here");

  pl::StartGame(app);
  // Declared after app, so it is destroyed first; it keeps a reference to app.
  std::unique_ptr<pl::ScriptRunner> runner;
  if (script) {
    runner = std::make_unique<pl::ScriptRunner>(app, std::move(*script), std::cout);
    // Only a headless run blocks for its next line; with a window the frames go on while the feed
    // is silent.
    if (scriptFromStdin) runner->SetFeed(std::make_unique<pl::LineFeed>(0), cl->headless);
    runner->Attach();
  }
  app.Run(cl->frames);
  int code = runner ? runner->ExitCode() : 0;
  // Taken before Quit below, from the state the last frame left. A failure here replaces the
  // script's exit code with 1.
  if (!cl->screenshotFile.empty()) {
    pl::UiStage* stage = pl::UiStage::Current();
    if (!stage || !stage->SaveScreenshot(cl->screenshotFile)) {
      std::fprintf(stderr, "pairlink: cannot write screenshot %s\n", cl->screenshotFile.c_str());
      code = 1;
    }
  }
  // A --frames run ends without a quit event: quit hooks and the last save still run.
  if (!app.QuitRequested()) app.Quit();
  return code;
}
