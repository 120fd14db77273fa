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

namespace pl::test {

// Records "<MsgIdName> <payload>" for the ids it handles.
class BlockRecorder : public GameModule {
public:
  explicit BlockRecorder(std::vector<MsgId> ids) : ids_(std::move(ids)) {}
  void InitMgr() override {
    for (MsgId id : ids_) Register(id, [this, id](IMsg* m) { return Handle(id, m); });
  }
  IMsgResult* Handle(MsgId id, IMsg* m) {
    std::string line(MsgIdName(id));
    if (auto* i = dynamic_cast<MsgInt*>(m)) line += " " + std::to_string(i->_Value);
    if (auto* s = dynamic_cast<MsgStringLong*>(m)) line += " " + s->_Text + " " + std::to_string(s->_Value);
    if (auto* t = dynamic_cast<MsgTaskType*>(m))
      line += " " + std::to_string(t->_TaskType) + " " + std::to_string(t->_Value) + " " + std::to_string(t->_Flag);
    posts.push_back(line);
    return nullptr;
  }
  std::vector<std::string> Take() { return std::exchange(posts, {}); }
  std::vector<std::string> posts;

private:
  std::vector<MsgId> ids_;
};

struct BlockWorld {
  BlockWorld() {
    app.app->CreateObject("main").AddComponent<PlayerPrefsMgr>();
    recorder.OnCreate();
    recorder.InitMgr();
  }
  engine::Prefs& EnginePrefs() { return app.app->prefs(); }
  TestApp app;
  MsgBus bus;
  BlockRecorder recorder{{MsgId::Refash1010Group, MsgId::ElsBest, MsgId::ReportScore, MsgId::CompareScore,
                          MsgId::CompleteTask}};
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
