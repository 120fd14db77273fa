/*
 * Holds settings as a flat map from name to text and converts a value only when a typed getter
 * asks for it. Loading builds a temporary map and moves it in at the very end, so a failed load
 * leaves the earlier values standing. A missing name gives the caller's fallback silently; text
 * that does not convert gives the fallback too, with one warning per name until the next
 * successful load.
 */
#include "framework/config/Settings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace pl {

Settings& Settings::Current() {
  static Settings settings;
  return settings;
}

void Settings::Reset() { values_.clear(); }

bool Settings::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  // A folder opens as a stream that reads nothing.
  std::error_code ec;
  if (!in || std::filesystem::is_directory(path, ec)) {
    error = "cannot read settings file " + path;
    return false;
  }
  std::stringstream buffer;
  // An empty file inserts nothing, and the empty text then fails the JSON parse in LoadText.
  buffer << in.rdbuf();
  if (!LoadText(buffer.str(), error)) {
    error = "settings file " + path + ": " + error;
    return false;
  }
  return true;
}

bool Settings::LoadText(const std::string& text, std::string& error) {
  // With exceptions off, a syntax error yields a discarded value instead of throwing.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return false;
  }
  std::map<std::string, std::string> parsed;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const auto& v = it.value();
    // Scalars are kept as text: 5 becomes "5", and 2.0 becomes "2.0", which GetInt later refuses.
    // An array or object member rejects the whole document.
    if (v.is_string())
      parsed[it.key()] = v.get<std::string>();
    else if (v.is_boolean())
      parsed[it.key()] = v.get<bool>() ? "true" : "false";
    else if (v.is_number() || v.is_null())
      parsed[it.key()] = v.is_null() ? "" : v.dump();
    else {
      error = "member \"" + it.key() + "\" must be a string, number or bool";
      return false;
    }
  }
  values_ = std::move(parsed);
  reported_.clear();
  return true;
}

std::string Settings::GetString(const std::string& name, const std::string& fallback) const {
  auto it = values_.find(name);
  return it == values_.end() ? fallback : it->second;
}

int Settings::GetInt(const std::string& name, int fallback) const {
  auto it = values_.find(name);
  if (it == values_.end()) return fallback;
  int value = 0;
  const auto& s = it->second;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be consumed: "12px" stops after 12 and falls back, and "99999999999" fails
  // as out of range.
  if (ec == std::errc() && ptr == s.data() + s.size()) return value;
  WrongType(name, "a whole number", std::to_string(fallback));
  return fallback;
}

void Settings::WrongType(const std::string& name, const char* wanted, const std::string& fallback) const {
  auto it = values_.find(name);
  // null reads as "": no value given, nothing to report.
  if (it == values_.end() || it->second.empty() || !reported_.insert(name).second) return;
  engine::Log::Warning("settings: \"" + name + "\" is not " + wanted + " (\"" + it->second + "\"); using " + fallback);
}

namespace {
double GetDoubleFrom(const std::string& s, double fallback) {
  std::istringstream in(s);
  // The classic locale fixes the decimal point, whatever the global locale says.
  in.imbue(std::locale::classic());
  double value = 0;
  // Reaching the end is required, so "1.5" passes while "1.5x" or a trailing space gives the
  // fallback.
  if (in >> value && in.eof()) return value;
  return fallback;
}
}  // namespace

double Settings::GetDouble(const std::string& name, double fallback) const {
  auto it = values_.find(name);
  if (it == values_.end()) return fallback;
  // NaN marks a failed conversion, so a stored value that equals the fallback is not mistaken for
  // one.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double value = GetDoubleFrom(it->second, nan);
  if (!std::isnan(value)) return value;
  std::ostringstream shown;
  shown.imbue(std::locale::classic());
  shown << fallback;
  WrongType(name, "a number", shown.str());
  return fallback;
}

bool Settings::GetBool(const std::string& name, bool fallback) const {
  auto it = values_.find(name);
  if (it == values_.end()) return fallback;
  // Matching is exact and case-sensitive: "TRUE" or "yes" logs a warning and gives the fallback.
  if (it->second == "true" || it->second == "1") return true;
  if (it->second == "false" || it->second == "0") return false;
  WrongType(name, "true or false", fallback ? "true" : "false");
  return fallback;
}

std::string Settings::Describe() const {
  std::string out;
  for (const auto& [name, value] : values_) {
    std::string lower = name;
    // The cast to unsigned char matters: tolower is undefined for negative char values.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool secret = lower.find("key") != std::string::npos || lower.find("secret") != std::string::npos ||
                  lower.find("token") != std::string::npos;
    // An empty secret is shown as empty, so a reader can tell that it is unset.
    out += name + " = " + (secret && !value.empty() ? std::string("****") : value) + "\n";
  }
  return out;
}

}  // namespace pl
