/*
 * Show only sets start poses and queues delayed tweens, so it returns before anything has moved.
 */
#include "framework/ui/PopInAnim.h"

#include "framework/ui/UIUtil.h"
#include "ui/GComponent.h"
#include "ui/GTween.h"

namespace pl {

void PopInAnim::Show(const std::vector<ui::GComponent*>& items, float delaySeconds) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    ui::GComponent* item = items[i];
    if (!item) continue;
    const float duration = UIUtil::RandomFloat(0.4f, 0.6f);
    // The delay follows the list position, so a null entry still uses up its slot: with
    // delaySeconds 0.2, index 2 starts at 0.5 s.
    const float start = delaySeconds + 0.15f * static_cast<float>(i);
    if (UIUtil::RandomInt(0, 50) > 40) {
      item->SetRotation(static_cast<float>(UIUtil::RandomInt(-90, 90)));
      item->TweenRotate(0, duration).SetEase(ui::EaseType::BackOut).SetDelay(start);
    }
    // Scaled to zero at once, not when the tween starts, so the item stays unseen during its
    // delay.
    item->SetScale(0, 0);
    item->TweenScale({1, 1}, duration).SetEase(ui::EaseType::BackOut).SetDelay(start);
  }
}

}  // namespace pl
