// Settings left to the installation rather than to tables: service hosts, ids of ad units and
// game-services boards, the support address, the privacy page, ad-network simulation knobs.
// Read once from a JSON file (assets/cfg/settings.json, or --settings FILE). Secrets (keys) are
// never logged; Describe() masks them.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

namespace pl {

class Settings {
public:
  // The settings of this run (defaults until Load succeeds).
  static Settings& Current();

  // Replaces the current values with the file's; false (with `error` set) when the file cannot be
  // read or is not a JSON object. Unknown members are kept and readable by name.
  bool LoadFile(const std::string& path, std::string& error);
  bool LoadText(const std::string& text, std::string& error);
  void Reset();

  std::string GetString(const std::string& name, const std::string& fallback = "") const;
  int GetInt(const std::string& name, int fallback = 0) const;
  double GetDouble(const std::string& name, double fallback = 0.0) const;
  bool GetBool(const std::string& name, bool fallback = false) const;
  void Set(const std::string& name, const std::string& value) { values_[name] = value; }

  // One line per setting, values of names containing "key", "secret" or "token" masked.
  std::string Describe() const;

private:
  // One log line per key whose value is not of the type asked for.
  void WrongType(const std::string& name, const char* wanted, const std::string& fallback) const;

  std::map<std::string, std::string> values_;
  mutable std::set<std::string> reported_;
};

}  // namespace pl
