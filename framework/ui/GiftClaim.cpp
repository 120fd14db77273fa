/*
 * Guards a gift's video request and its payment with two flags, so that closing the window pays
 * once before it really closes.
 */
#include "framework/ui/GiftClaim.h"

#include "framework/bus/MsgBus.h"
#include "framework/ui/BaseWnd.h"

namespace pl {

void GiftClaim::AskVideo(BaseWnd& wnd, std::function<void()> watched) {
  if (videoAsked_ || paying_) return;
  videoAsked_ = true;
  std::weak_ptr<int> life = life_;
  MsgBus::ShowVideo([this, &wnd, life, watched = std::move(watched)](bool ok) {
    if (life.expired() || !wnd.IsCreated() || paying_) return;
    videoAsked_ = false;
    if (!ok) return;
    if (watched) watched();
    wnd.Close();
  });
}

void GiftClaim::Close(const BaseWnd& wnd, const std::function<void()>& pay, const std::function<void()>& close) {
  if (!wnd.IsCreated()) return;
  if (paying_) {
    close();
    return;
  }
  // Set before pay runs, so a Close made from within it takes the close branch.
  paying_ = true;
  pay();
}

}  // namespace pl
