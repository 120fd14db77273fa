/*
 * Maps the middle of an object's own size to root space; the icon variant only picks a different
 * object and then takes the same path.
 */
#include "rewards/RewardPoint.h"

#include "framework/core/ScreenInfo.h"
#include "ui/GComponent.h"

namespace pl {

Vec2 CentreOf(const ui::GObject* obj) {
  if (!obj) return ScreenInfo::CenterPos();
  const ui::Vec2 p = obj->LocalToRoot({obj->Width() / 2, obj->Height() / 2});
  return {p.x, p.y};
}

Vec2 IconCentreOf(const ui::GObject* obj) {
  // A null obj fails the cast as well and ends at CentreOf's screen centre.
  if (const auto* comp = dynamic_cast<const ui::GComponent*>(obj))
    if (const ui::GObject* icon = comp->GetChild("icon")) return CentreOf(icon);
  return CentreOf(obj);
}

}  // namespace pl
