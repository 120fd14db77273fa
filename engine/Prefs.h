// Persistent key-value preferences (int, float, string) on SQLite.
// Writes stay in memory until Save(), which commits them in one transaction,
// so a kill at any moment leaves the last saved state.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Prefs {
public:
  // Opens (creating) the store at `path`; ":memory:" gives a throw-away store.
  // A file that fails its integrity check, or is not a store (a folder, another schema), is
  // moved aside as path + ".corrupt-<time>", logged, and a fresh store is started. A store that
  // can be read but not written (a read-only folder) is read; saves then wait until it can.
  static std::unique_ptr<Prefs> Open(const std::string& path);
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  bool HasKey(const std::string& key) const;
  // Every key held, sorted: what a check of "did anything get stored" walks.
  std::vector<std::string> Keys() const;

  // Commits pending writes in one BEGIN IMMEDIATE ... COMMIT. False on I/O error (a full disk,
  // a store that cannot be written, which is then opened again for writing); the pending writes
  // are kept for the next try. The log says it once when saving stops and once when it resumes.
  bool Save();
  bool HasPending() const;
  // False from a failed save (or a store opened without writing) until a save succeeds.
  bool IsSaving() const;

  struct Impl;

private:
  explicit Prefs(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
