#include "ui/Gear.h"

#include "ui/Controller.h"

namespace ui {

int Gear::Page() const { return controller_ ? controller_->SelectedIndex() : 0; }

void Gear::Apply(GObject& obj) {
  GearLock lock(obj);
  DoApply(obj, Page());
}

void GearDisplay::DoApply(GObject& obj, int page) { obj.SetGearHidden(!Shows(page)); }

void GearLook::Write(GObject& o, const LookValue& v) const {
  o.SetAlpha(v.alpha);
  o.SetRotation(v.rotation);
  o.SetGray(v.gray);
  o.SetTouchable(v.touchable);
}

void GearText::Write(GObject& o, const std::string& v) const { o.SetText(v); }

std::unique_ptr<Gear> CreateGear(GearType type, Controller* controller) {
  switch (type) {
    case GearType::Display: return std::make_unique<GearDisplay>(controller);
    case GearType::XY: return std::make_unique<GearXY>(controller);
    case GearType::Size: return std::make_unique<GearSize>(controller);
    case GearType::Look: return std::make_unique<GearLook>(controller);
    case GearType::Text: return std::make_unique<GearText>(controller);
    case GearType::Icon: return std::make_unique<GearIcon>(controller);
    case GearType::Tint: return std::make_unique<GearColor>(controller);
  }
  return nullptr;
}

}  // namespace ui
