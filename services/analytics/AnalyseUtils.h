// The two analytics SDKs on a desktop: every event is appended as one JSON object per line
// to a file in the data folder (setting "analyticsFile", default "analytics.jsonl") with the
// SDK it went to, its parameters and a timestamp. The first (event-and-level) SDK starts with
// the app key and channel of the native bridge's RequestSign ("flag|key|channel"); without
// them it stays unstarted and drops its events. The key is never written or logged.
#pragma once
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"

namespace pl {

class AnalyseUtils : public engine::Component {
public:
  // The started component, or nullptr.
  static AnalyseUtils* Instance();

  ~AnalyseUtils() override;
  void Start() override;

  bool Started() const { return started_; }
  const std::string& Channel() const { return channel_; }
  const std::string& FilePath() const { return path_; }

  // First SDK.
  void OnEvent(const std::string& eventId, const std::string& label);
  void StartLevel(const std::string& level);
  void FinishLevel(const std::string& level);
  void FailLevel(const std::string& level);
  // Second SDK: an event with its parameters (values are strings or numbers).
  void LogEvent(const std::string& name, const nlohmann::json& parameters);

private:
  void Write(const char* sdk, const std::string& event, const nlohmann::json& parameters);
  void FirstSdk(const std::string& event, nlohmann::json parameters);

  std::ofstream out_;
  std::string path_;
  std::string channel_;
  bool started_ = false;
  bool writeFailed_ = false;
};

}  // namespace pl
