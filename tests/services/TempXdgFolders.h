// Points the XDG data folders at two fresh temporary folders for as long as it lives (the
// machine's own desktop entries stay out of the test) and installs apps by writing their
// desktop entries there.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/engine/TestSupport.h"

namespace pl::test {

class TempXdgFolders {
public:
  TempXdgFolders() : saved_{Get("XDG_DATA_HOME"), Get("XDG_DATA_DIRS")} {
    setenv("XDG_DATA_HOME", Home().c_str(), 1);
    setenv("XDG_DATA_DIRS", ("relative/dir:" + System() + "/:" + dir_.File("empty")).c_str(), 1);
  }
  ~TempXdgFolders() {
    Restore("XDG_DATA_HOME", saved_[0]);
    Restore("XDG_DATA_DIRS", saved_[1]);
  }
  TempXdgFolders(const TempXdgFolders&) = delete;
  TempXdgFolders& operator=(const TempXdgFolders&) = delete;

  std::string Home() const { return dir_.File("home"); }
  std::string System() const { return dir_.File("system"); }
  // Writes "<id>.desktop" into the user's (or the system's) application folder.
  void Install(const std::string& id, bool system = false) const {
    const std::filesystem::path folder = std::filesystem::path(system ? System() : Home()) / "applications";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (id + ".desktop")) << "[Desktop Entry]\nType=Application\nName=" << id << "\n";
  }

private:
  static std::optional<std::string> Get(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }

  engine::test::TempDir dir_;
  std::optional<std::string> saved_[2];
};

}  // namespace pl::test
