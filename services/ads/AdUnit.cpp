/*
 * Holds the shared load cycle of the ad units: SDK events set State, and Poll turns a finished
 * show into one result and starts loads when the retry timer has run out.
 */
#include "services/ads/AdUnit.h"

#include "framework/bus/MsgBus.h"
#include "services/ads/AdTime.h"

namespace pl {

int AdUnit::Poll() {
  int result = -1;
  if (State == AdState::SHOW) {
    State = AdState::NONE;
    result = 1;
  } else if (State == AdState::CLOSE) {
    State = AdState::NONE;
    result = 0;
  }
  // The result above has already made the unit idle, so one poll can report a show and start the
  // next load.
  if (RetryTimer < 0.0f && State == AdState::NONE) {
    RetryTimer = GetRetryDelay();
    Load(true);
    State = AdState::LOAD;
  }
  RetryTimer -= AdTime::FrameSeconds();
  return result;
}

std::string AdUnit::CurrentId() const {
  return Index >= 0 && static_cast<std::size_t>(Index) < Ids.size() ? Ids[static_cast<std::size_t>(Index)] : std::string();
}

bool AdUnit::NextId() {
  ++Index;
  return static_cast<std::size_t>(Index) < Ids.size();
}

bool ExpireIfStale(AdUnit& unit, int& loadedAt) {
  if (unit.State != AdState::DONE || loadedAt < 0) return false;
  // An ad stamped 100 is kept at 3100 and dropped at 3101.
  if (RealStamp() - loadedAt <= MaxAdAgeSeconds) return false;
  unit.State = AdState::NONE;
  loadedAt = -1;
  MsgBus::UmengLog("CleanAds", unit.Kind());
  return true;
}

int RealStamp() { return static_cast<int>(AdTime::RealSeconds()); }
int GameStamp() { return static_cast<int>(AdTime::GameSeconds()); }

}  // namespace pl
