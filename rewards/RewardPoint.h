// Where a reward flight starts: the root position of an object's centre, or of its child
// "icon" when it has one; the screen centre when there is no object.
#pragma once
#include "framework/core/Vec2.h"

namespace ui {
class GObject;
}

namespace pl {

Vec2 CentreOf(const ui::GObject* obj);
Vec2 IconCentreOf(const ui::GObject* obj);

}  // namespace pl
