// Shared by the block-game tests: a headless app with in-memory prefs and the bus, a module
// that records the block game's posts with their payloads, and a log catcher.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/core/GameModule.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/support/PostProbe.h"

namespace pl::test {

struct BlockWorld {
  BlockWorld() {
    app.app->CreateObject("main").AddComponent<PlayerPrefsMgr>();
    recorder.Record<MsgInt>({MsgId::Refash1010Group, MsgId::ElsBest, MsgId::CompareScore});
    recorder.Record<MsgStringLong>({MsgId::ReportScore});
    recorder.Record<MsgTaskType>({MsgId::CompleteTask});
    recorder.OnCreate();
    recorder.InitMgr();
  }
  engine::Prefs& EnginePrefs() { return app.app->prefs(); }
  TestApp app;
  MsgBus bus;
  PostProbe recorder;
};

// Error lines written to the engine log while it lives.
class LogCatcher {
public:
  LogCatcher()
      : handle_(engine::Log::Subscribe([this](engine::LogLevel level, std::string_view t) {
          if (level == engine::LogLevel::Error) lines.emplace_back(t);
        })) {}
  ~LogCatcher() { engine::Log::Unsubscribe(handle_); }
  LogCatcher(const LogCatcher&) = delete;
  LogCatcher& operator=(const LogCatcher&) = delete;
  std::vector<std::string> lines;

private:
  int handle_;
};

}  // namespace pl::test
