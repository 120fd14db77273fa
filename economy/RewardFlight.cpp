/*
 * Offers the flight to the message bus with the grant as its callback, and runs the grant itself
 * when the answer is null.
 */
#include "economy/RewardFlight.h"

#include "framework/bus/MsgBus.h"

namespace pl::RewardFlight {

void Play(Vec2 from, Vec2 to, ui::GObject* target, std::string url, int num, std::function<void()> grant) {
  // grant is copied rather than moved like url, because the fallback below may still need it.
  if (MsgBus::PostCbVec2Img(MsgId::PlayLoopBeizer, from, to, grant, target, Scale, std::move(url), num, Sideways) ==
      nullptr) {
    if (grant) grant();
  }
}

}  // namespace pl::RewardFlight
