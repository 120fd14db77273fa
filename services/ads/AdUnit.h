// One ad of one SDK: loads from an ordered list of ad unit ids, retries after a fixed delay,
// follows the SDK's events in State and reports the outcome of a show to a poll that the ads
// manager runs once per frame (-1 no news, 1 success, 0 failure). An idle unit starts a load
// cycle on its second poll and then at most once per retry delay; within a cycle each load
// failure moves to the next id, and an exhausted list leaves the unit idle.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/ads/AdState.h"
#include "services/ads/sdk/MobileAds.h"

namespace pl {

class AdUnit {
public:
  explicit AdUnit(std::vector<std::string> ids) : Ids(std::move(ids)) {}
  virtual ~AdUnit() = default;
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;

  virtual float GetRetryDelay() const { return 15.0f; }
  virtual void Load(bool fromPoll) = 0;
  virtual void Destroy() = 0;
  virtual int Poll();
  virtual void Hide() {}
  virtual void Show() {}

  // "Interstitial", "Video", ...: the kind named in the "CleanAds" event.
  virtual const char* Kind() const = 0;

  std::vector<std::string> Ids;
  int Index = 0;
  AdState State = AdState::NONE;
  float RetryTimer = 0.0f;
  bool WantShow = false;

protected:
  static AdRequest BuildRequest() { return AdRequest{}; }
  // Wraps an SDK event handler so that it does nothing once the unit is gone.
  template <typename F>
  auto Guarded(F f) {
    return [alive = std::weak_ptr<int>(alive_), f](auto&&... args) {
      if (!alive.expired()) f(args...);
    };
  }
  // The id being loaded, "" past the end of the list.
  std::string CurrentId() const;
  // After a load failure: true when another id is left (Index moved to it).
  bool NextId();

private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Drops a loaded ad that waited more than MaxAgeSeconds: NONE, loadedAt -1, "CleanAds".
// True when it dropped one.
bool ExpireIfStale(AdUnit& unit, int& loadedAt);

inline constexpr int MaxAdAgeSeconds = 3000;
// Whole seconds of real time since start-up.
int RealStamp();
// Whole seconds of game time.
int GameStamp();

}  // namespace pl
