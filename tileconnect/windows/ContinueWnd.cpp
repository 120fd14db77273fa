/*
 * Runs the time-up offer on top of the shared continue window. Setup stores the figures and the
 * board's countdown bar before opening; after a continue OnSuccessShown sends the stars, and
 * OnStarArrived counts them, updates the bar and closes the window at the last one.
 */
#include "tileconnect/windows/ContinueWnd.h"

#include <utility>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/ScreenInfo.h"
#include "framework/store/PrefKeys.h"
#include "framework/time/CountdownText.h"
#include "tileconnect/windows/TimesStar.h"
#include "ui/GComponent.h"

namespace pl {

ContinueWnd::ContinueWnd() : ContinueWndBase(PrefKeys::ContinueWnd2Key, "时间到了！") {}
ContinueWnd::~ContinueWnd() = default;

void ContinueWnd::Setup(int tilesLeft, int meterBase, int levelTimeMs, ui::GObject* djsBar,
                        std::function<void(bool gaveUp)> onClose) {
  tilesLeft_ = tilesLeft;
  meterBase_ = meterBase;
  extraMs_ = levelTimeMs / 2;
  djsBar_ = djsBar;
  // The bar is not owned here, so its token tells later whether it still exists.
  djsBarLife_ = djsBar ? djsBar->LifeToken() : std::weak_ptr<void>{};
  arrived_ = 0;
  SetOnClose(std::move(onClose));
}

bool ContinueWnd::HoldsCountdown() const {
  IMsgResult* open = MsgBus::PostNil(MsgId::OpendShop);
  // No answer counts as a closed shop, so the countdown runs.
  return open && open->AsBool();
}

void ContinueWnd::OnSuccessShown() {
  arrived_ = 0;
  if (!djsBar_ || djsBarLife_.expired()) {
    engine::Log::Error("ContinueWnd 没有倒计时条：djsBar");
    // Without a bar there is nothing to fly to; touch, blocked by ShowSuccess, is released and the
    // continue still stands.
    UnblockTouch();
    Close();
    return;
  }
  const ui::Vec2 target = djsBar_->LocalToRoot({djsBar_->Width() / 2, djsBar_->Height() / 2});
  const Vec2 centre = ScreenInfo::CenterPos();
  std::weak_ptr<int> life = Life();
  // The stars get offsets of 0, 0.25, 0.5, 0.75 and 1 s.
  for (int i = 0; i < StarCount; ++i) {
    const bool flying = TimesStar::Fly(*GetView(), {centre.x, centre.y}, target, StarGapSeconds * static_cast<float>(i),
                                       [this, life] {
                                         if (!life.expired()) OnStarArrived();
                                       });
    // A star that cannot be made still counts, so the window does not wait for it forever.
    if (!flying) OnStarArrived();
  }
}

void ContinueWnd::OnStarArrived() {
  // Ignores a landing after the window has closed or beyond the fifth.
  if (!IsCreated() || arrived_ >= StarCount) return;
  ++arrived_;
  // For a level of 300000 ms extraMs_ is 150000, one star is worth 30000, and the third landing
  // shows 90000 ms.
  if (djsBar_ && !djsBarLife_.expired())
    djsBar_->SetText(CountdownText::Format(static_cast<std::int64_t>(arrived_) * (extraMs_ / StarCount), false));
  MsgBus::PlayClipSound(StarSound, 1);
  if (arrived_ == StarCount) {
    UnblockTouch();
    Close();
  }
}

}  // namespace pl
