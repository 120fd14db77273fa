/*
 * Counts the tutorial's steps and announces each one.
 */
#include "tileconnect/module/Guide.h"

#include <string>

#include "framework/bus/MsgBus.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"

namespace pl {

Guide::Guide(std::function<void()> stopHand) : stopHand_(std::move(stopHand)) {
  const std::string key(PrefKeys::KUV_GUIDE);
  active_ = PlayerPrefsMgr::GetInt(key, 0) == 0;
  // Stored after the read above, so this run keeps its tutorial.
  PlayerPrefsMgr::SetInt(key, 1, true);
}

void Guide::Advance() {
  if (!active_) return;
  // Calls one to ten post steps 1 to 10; the eleventh ends it.
  if (step_ == LastStep) {
    active_ = false;
    if (stopHand_) stopHand_();
    return;
  }
  ++step_;
  MsgBus::PostInt(MsgId::KUVGuide, step_);
}

void Guide::Restart() {
  if (active_) step_ = 0;
}

}  // namespace pl
