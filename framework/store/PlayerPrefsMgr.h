// Cached, batched front of the engine preferences for ints and strings. Every value read or
// written is cached, so later reads never touch the engine; changed values are written to the
// engine at most about once a second (countdown by the scaled frame delta, so nothing is
// written while the time scale is 0), then saved to disk. Leaving the foreground, pausing and
// quitting write and save pending values at once. All data and operations are static; the
// component (added at start-up) drives the flush, and its creation and destruction start and
// end a clean state. Main thread only.
#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Prefs;
}

namespace pl {

class PlayerPrefsMgr : public engine::Component {
public:
  PlayerPrefsMgr();
  ~PlayerPrefsMgr() override;  // writes what is pending, then clears the static state

  // A cached key answers its cached value; `defaultValue` only matters on the first read.
  static int GetInt(const std::string& key, int defaultValue);
  // GetInt for a value with a range (a level, a stock, an index): a stored value outside
  // [min, max] reads (and stays cached) as `defaultValue`, with one log line naming the key.
  static int GetIntInRange(const std::string& key, int defaultValue, int min, int max);
  // `now` cuts the current wait short: the next frame (with time running) flushes.
  static void SetInt(const std::string& key, int value, bool now = false);
  static std::string GetString(const std::string& key);
  static void SetString(const std::string& key, const std::string& value, bool now = false);
  // Removes a string key from the engine store, the cache and the pending writes.
  static void DeleteKey(const std::string& key);

  // Writes every pending value to the engine store and saves it, whatever the countdown says.
  static void FlushNow();
  static int PendingCount();
  // False while the engine store cannot save (read-only, full disk); flushes then back off.
  static bool IsSaving();
  static float Countdown();

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace pl
