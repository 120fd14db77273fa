/*
 * Starts the app and passes outside events on to the bus. Start prepares the UI, clears static
 * state, adds the start components and then lets AppBoot build the services and the hub, in that
 * order. A later GameMain message brings the screen metrics, which are stored before the splash is
 * requested.
 */
#include "framework/core/MainScript.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/GameCore.h"
#include "framework/core/ScreenInfo.h"

namespace pl {

MainScript::MainScript(BootConfig config) : config_(std::move(config)) {}

MainScript::~MainScript() {
  // Destroys the hub while iinst still points at this object.
  boot_.reset();
  // Another instance may have taken over iinst in its own Start, so only the current holder clears
  // it.
  if (iinst == this) iinst = nullptr;
}

void MainScript::Start() {
  if (config_.setUpUi) config_.setUpUi();
  iinst = this;
  if (gameObject()->name() != ObjectName)
    engine::Log::Warning("MainScript 应挂在名为 main 的对象上，当前：" + gameObject()->name());
  // A run starts from clean static state (tests create several apps in one process).
  ScreenInfo::Reset();
  GameCore::IsPlaying = false;
  for (const auto& add : config_.startComponents)
    if (add) add(*gameObject());
  // The engine has no scenes to change, so the object lives as long as the app does.
  boot_ = std::make_unique<AppBoot>();
  // The module list is moved out of config_, so it serves a single Start.
  boot_->Init(*gameObject(), std::move(config_.modules), config_.serviceComponents);
}

void MainScript::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) MsgBus::PostNil(MsgId::RefashMoreGame);
}

void MainScript::OnMessage(const std::string& method, const std::string& argument) {
  if (method != "GameMain") return;
  int width = 0, height = 0, inset = 0;
  if (!ParseMetrics(argument, width, height, inset)) {
    engine::Log::Error("GameMain 参数错误：" + argument);
    return;
  }
  ScreenInfo::SetMetrics(width, height, inset);
  MsgBus::PostNil(MsgId::OpenSplash);
}

// Reads three integers separated by brackets, commas, bars or blanks: "[720,1280,40]" and
// "720|1280|40" both give width 720, height 1280 and inset 40. The outputs are written only after
// every check has passed.
bool MainScript::ParseMetrics(const std::string& text, int& width, int& height, int& inset) {
  std::vector<int> values;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    const char c = *p;
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      int v = 0;
      auto [next, ec] = std::from_chars(p, end, v);
      // A lone "-" and a number too large for int both end here.
      if (ec != std::errc{}) return false;
      values.push_back(v);
      p = next;
    } else if (c == '[' || c == ']' || c == ',' || c == '|' || std::isspace(static_cast<unsigned char>(c))) {
      ++p;
    } else {
      return false;
    }
  }
  // The inset must stay below the height: with 1280, an inset of 1279 passes and 1280 fails.
  if (values.size() != 3 || values[0] <= 0 || values[1] <= 0 || values[2] < 0 || values[2] >= values[1])
    return false;
  width = values[0];
  height = values[1];
  inset = values[2];
  return true;
}

}  // namespace pl
