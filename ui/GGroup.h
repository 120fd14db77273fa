// A logical group of siblings: members stay direct children of the component (so GetChild
// finds them by name) but follow the group's visibility and alpha, and move with it.
#pragma once
#include "ui/GObject.h"

namespace ui {

class GGroup : public GObject {
public:
  GGroup() : GObject(ObjectType::Group) {}
  // Moves every member by the offset (SetXY on the group calls this).
  void MoveMembers(float dx, float dy);
  GObject* HitTest(Vec2, int) override { return nullptr; }
};

}  // namespace ui
