#include "ui/GGroup.h"

#include "ui/GComponent.h"

namespace ui {

void GGroup::MoveMembers(float dx, float dy) {
  GComponent* p = Parent();
  if (!p) return;
  for (int i = 0; i < p->NumChildren(); ++i) {
    GObject* c = p->GetChildAt(i);
    if (c->Group() == this) c->SetXY(c->X() + dx, c->Y() + dy);
  }
}

}  // namespace ui
