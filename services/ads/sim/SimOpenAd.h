// The native side's app-open ad on the desktop: one ad kept loaded (setting "adsOpenAdFill";
// none offline), shown by the simulated network on its overlay like the other full-screen
// formats and used up by the show; a reload brings the next. A start that enables app-open
// ads shows one by itself, as the phone's native code does at a cold start: as soon as the
// network can put it up, and not later than ColdStartSeconds after the start was counted
// (a player already playing is not interrupted by a late start-up ad).
#pragma once

namespace pl {

class SimAdNetwork;

class SimOpenAd {
public:
  static constexpr float ColdStartSeconds = 10.0f;

  // Fills the slot per the settings (nothing offline).
  void Load();
  bool IsLoaded() const { return loaded_; }
  // Puts the loaded ad up; false when none is loaded or the network cannot present it now.
  bool Show(SimAdNetwork* network);
  // The start at `nowSeconds` (real time) wants its start-up ad.
  void ExpectColdStart(float nowSeconds);
  // Shows the start-up ad once it can, or gives it up when its time is over.
  void Tick(SimAdNetwork* network, bool removed, float nowSeconds);
  bool ColdStartPending() const { return coldStartBy_ > 0.0f; }
  int Shows() const { return shows_; }

private:
  bool loaded_ = false;
  float coldStartBy_ = 0.0f;
  int shows_ = 0;
};

}  // namespace pl
