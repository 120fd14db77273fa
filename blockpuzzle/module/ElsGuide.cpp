/*
 * Walks the first-play guide, one message per NextStep call, and is active at first only if the
 * stored flag was still 0 when it was constructed.
 */
#include "blockpuzzle/module/ElsGuide.h"

#include <string>

#include "framework/bus/MsgBus.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"

namespace pl {

ElsGuide::ElsGuide() {
  const std::string key(PrefKeys::ElsGuide);
  active_ = PlayerPrefsMgr::GetInt(key, 0) == 0;
  PlayerPrefsMgr::SetInt(key, 1);
}

void ElsGuide::NextStep() {
  if (!active_) return;
  if (step_ > LastStep) {
    active_ = false;
  } else {
    switch (step_) {
      case 0: MsgBus::PostNil(MsgId::ElsGuide1); break;
      case 2: MsgBus::PostNil(MsgId::ElsGuide2_2); break;
      case 4: MsgBus::PostNil(MsgId::ElsGuide3); break;
      case 6: MsgBus::PostNil(MsgId::ElsExitGuide); break;
      default: MsgBus::PostInt(MsgId::ElsUnGuide1, PauseSeconds); break;
    }
  }
  // The counter moves on at the ending step too: at 7 active_ turns false and step_ becomes 8.
  ++step_;
}

}  // namespace pl
