// Shared set-up for the toolkit tests: a root reading the sample packages under
// tests/ui/data, and a capture of the engine log's error lines.
#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace ui::test {

inline std::string DataDir() { return std::string(UI_TEST_DATA_DIR); }

class LogCapture {
public:
  LogCapture() {
    handle_ = engine::Log::Subscribe([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
  }
  ~LogCapture() { engine::Log::Unsubscribe(handle_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::string All() const {
    std::string s;
    for (const auto& e : errors) s += e + "\n";
    return s;
  }
  std::vector<std::string> errors;

private:
  int handle_ = 0;
};

// A root with the sample packages loaded.
struct UiWorld {
  UiWorld() {
    root.Packages().SetAssetRoot(DataDir());
    root.Packages().AddPackage("UI/Sample");
    root.Packages().AddPackage("UI/Other");
  }
  GRoot root;
};

inline engine::Touch T(engine::TouchPhase phase, float x, float y) { return engine::Touch{phase, x, y}; }

}  // namespace ui::test
