// The one game clock. An engine component (added first at start-up): each frame it writes
// _TimeSp to the engine time scale, reads the scaled game time in ms and runs the timers in
// the order their top-level entries were added. Interval timers fire every N ms (one interval
// per frame when behind); per-frame timers get the elapsed ms (Float), whole 16 ms steps
// (Index) or lag paid out in 80 ms slices (Share). At time scale 0 everything stands still but
// per-frame timers are still called, with 0 elapsed. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "framework/time/TimerEntry.h"

namespace pl {

class TimeMgr : public engine::Component {
public:
  TimeMgr();
  ~TimeMgr() override;

  // The started TimeMgr, or nullptr.
  static TimeMgr* Instance();

  // Time scale written to the engine at the start of each frame (1 by default).
  float TimeScale() const { return _TimeSp; }
  void SetTimeScale(float scale) { _TimeSp = scale; }
  // Game time in ms (engine scaled time x 1000), updated first thing each frame.
  float CurrentTime() const { return currentTime; }
  // CurrentTime truncated; the tile-connect deal seeds its random draws with it.
  static inline std::int32_t MsTime = 0;

  // countLimit -1 = unlimited. The returned entry is the caller's handle until the timer has
  // run out or been stopped and left its chain; then the entry serves the next new timer.
  TimerEntry* AddInterval(TimerEntry::Callback callback, std::int32_t intervalMs, std::int32_t countLimit);
  // kind is Float, Index or Share. Per-frame timers are never removed.
  TimerEntry* AddPerFrame(TimerFlag kind, TimerEntry::Callback callback);
  // The timer fires no more; it leaves its chain at its next due time.
  static void Stop(TimerEntry* entry);

  void Start() override;
  void Update() override;

  std::size_t TopLevelCount() const { return top_.size(); }
  // Entries made so far, in use or free.
  std::size_t EntryCount() const { return entries_.size(); }

private:
  TimerEntry* Make(TimerFlag kind, TimerEntry::Callback callback, std::int32_t interval, std::int32_t countLimit);
  void Append(TimerEntry* entry);
  void RunIntervals(TimerEntry* root);
  void RunPerFrame(TimerEntry* head);

  float _TimeSp = 1.0f;
  float currentTime = 0.0f;
  std::vector<std::unique_ptr<TimerEntry>> entries_;  // every entry ever made
  std::vector<TimerEntry*> free_;                       // entries that left their chain
  std::vector<TimerEntry*> top_;                        // chain heads, in order of addition
};

}  // namespace pl
