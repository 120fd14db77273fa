/*
 * Appends analytics events as JSON lines to a file that Start opens. Start also splits the
 * bridge's sign, which decides whether the first SDK counts as started: its events and level calls
 * are dropped without that, while LogEvent writes regardless. Both SDKs end in Write, which does
 * nothing when the file is not usable.
 */
#include "services/analytics/AnalyseUtils.h"

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "engine/App.h"
#include "engine/Log.h"
#include "framework/config/Settings.h"
#include "services/bridge/ISDKUtils.h"
#include "services/bridge/SDKUtils.h"

namespace pl {
namespace {

AnalyseUtils* g_instance = nullptr;

// Empty fields are kept so that positions stay fixed: "1||x" gives "1", "" and "x", and an empty
// text gives one empty field.
std::vector<std::string> SplitBar(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    fields.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return fields;
    start = bar + 1;
  }
}

}  // namespace

AnalyseUtils* AnalyseUtils::Instance() { return g_instance; }

AnalyseUtils::~AnalyseUtils() {
  // Cleared only by its current holder, so an older component destroyed after a newer one started
  // does not remove the newer one.
  if (g_instance == this) g_instance = nullptr;
}

void AnalyseUtils::Start() {
  g_instance = this;
  auto& app = engine::App::Current();
  const std::string file = Settings::Current().GetString("analyticsFile", "analytics.jsonl");
  path_ = (std::filesystem::path(app.device().DataPath()) / file).string();
  out_.open(path_, std::ios::app | std::ios::binary);
  if (!out_) engine::Log::Warning("统计文件无法打开：" + path_);

  // The sign is asked for only here, so the bridge must exist before this component starts. An
  // absent sign leaves the first SDK off without a warning.
  const std::string sign = SDKUtils::_inst ? SDKUtils::_inst->RequestSign() : std::string();
  if (sign.empty()) return;
  const auto fields = SplitBar(sign);
  // The channel may be empty, the key may not. The warning leaves the sign out because it carries
  // the key.
  if (fields.size() < 3 || fields[1].empty()) {
    engine::Log::Warning("统计签名格式不对，统计未启动");
    return;
  }
  started_ = true;
  channel_ = fields[2];
  Write("umeng", "start", {{"channel", channel_}});
}

void AnalyseUtils::Write(const char* sdk, const std::string& event, const nlohmann::json& parameters) {
  if (!out_) return;
  const std::int64_t nowMs =
      engine::App::Exists()
          ? engine::App::Current().clock().NowMicros() / 1000
          : std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
  nlohmann::json line = {
      {"ts", nowMs},
      {"realtime", engine::App::Exists() ? engine::App::Current().backend().Now() : 0.0},
      {"sdk", sdk},
      {"event", event},
      {"params", parameters.is_null() ? nlohmann::json::object() : parameters},
  };
  // Invalid UTF-8 from a caller is replaced rather than thrown on.
  out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Flushing each line keeps earlier events if the process dies and brings a write error to light
  // at once. The stream then stays failed, so later calls return at the top.
  out_.flush();
  if (!out_ && !writeFailed_) {
    writeFailed_ = true;
    engine::Log::Warning("统计文件写入失败：" + path_);
  }
}

void AnalyseUtils::FirstSdk(const std::string& event, nlohmann::json parameters) {
  if (!started_) return;
  Write("umeng", event, parameters);
}

void AnalyseUtils::OnEvent(const std::string& eventId, const std::string& label) {
  if (!started_) return;
  Write("umeng", eventId, {{"label", label}});
}

void AnalyseUtils::StartLevel(const std::string& level) { FirstSdk("level_start", {{"level", level}}); }
void AnalyseUtils::FinishLevel(const std::string& level) { FirstSdk("level_finish", {{"level", level}}); }
void AnalyseUtils::FailLevel(const std::string& level) { FirstSdk("level_fail", {{"level", level}}); }

void AnalyseUtils::LogEvent(const std::string& name, const nlohmann::json& parameters) {
  Write("firebase", name, parameters);
}

}  // namespace pl
