/*
 * Puts a hidden star into the parent, then lets three tweens with one shared delay turn, shrink
 * and move it to the target. The star shows when the move starts, and the caller hears of the
 * landing when the move completes.
 */
#include "tileconnect/windows/TimesStar.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/Log.h"
#include "framework/core/ScreenInfo.h"
#include "framework/ui/UIUtil.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/Package.h"

namespace pl {

float TimesStar::FlightSeconds(float distance, int screenWidth) {
  const float span = static_cast<float>(screenWidth - 150);
  if (span <= 0) return MaxSeconds;
  return std::clamp(distance / span, MinSeconds, MaxSeconds);
}

bool TimesStar::Fly(ui::GComponent& parent, ui::Vec2 fromRoot, ui::Vec2 toRoot, float delay,
                    std::function<void()> onArrive) {
  ui::GRoot* root = ui::GRoot::Current();
  std::unique_ptr<ui::GObject> made = root ? root->Packages().CreateObject("Game", Component) : nullptr;
  if (!made) {
    engine::Log::Error(std::string("窗口组件不存在或不是组件：Game/") + Component);
    return false;
  }
  ui::GObject* star = parent.AddChild(std::move(made));
  star->SetTouchable(false);
  UIUtil::SetLayer(*star, ScreenInfo::FlyLayer);
  const ui::Vec2 from = parent.RootToLocal(fromRoot);
  const ui::Vec2 to = parent.RootToLocal(toRoot);
  star->SetPosition(from);
  star->SetScale(StartScale, StartScale);
  star->SetVisible(false);

  // With y growing downward, a target straight above gives -90 + 90 = 0 degrees, and one straight
  // to the right gives 0 + 90 = 90.
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  // Rotation is clockwise from up, so the star's top point ends facing the bar.
  const float facing = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float> + 90.0f;
  const float seconds = FlightSeconds(std::hypot(dx, dy), ScreenInfo::Width());
  // The tweens are bound to the star's life because OnStart holds it as a raw pointer.
  const std::weak_ptr<void> life = star->LifeToken();

  star->TweenRotate(facing, TurnSeconds).SetDelay(delay).SetLife(life);
  star->TweenScale({1, 1}, seconds).SetDelay(delay).SetEase(ui::EaseType::Linear).SetLife(life);
  star->TweenMove(to, seconds)
      .SetDelay(delay)
      .SetEase(ui::EaseType::BackIn)
      .SetLife(life)
      .OnStart([star](ui::GTweener&) { star->SetVisible(true); })
      .OnComplete([arrive = std::move(onArrive)](ui::GTweener&) {
        if (arrive) arrive();
      });
  return true;
}

}  // namespace pl
