// A flashing highlight on buttons: a diagonal stripe of light sweeps over the image every
// loop, drawn additively through the image's own shape, then rests for the interval.
// Shown only when the native side reports system version 24 or later (older phones could
// not run the effect). The stripe is an overlay object placed right above the image in its
// parent, following the image's geometry; ClearFlash removes it.
#pragma once
#include "framework/core/IModule.h"

namespace ui {
class GImage;
class GObject;
}  // namespace ui

namespace pl {

class ButtonFlashModule : public IModule {
public:
  static constexpr int MinVersionNum = 24;
  static constexpr const char* OverlayName = "_flash";

  void InitMgr() override {}

  // angle in degrees of the stripe's direction of travel (135: from top-left to bottom-right),
  // width as a fraction of the image's diagonal, loopTime seconds per sweep, interval seconds
  // of rest between sweeps. False when the flash is not shown (old system, no parent).
  static bool ApplyFlash(ui::GImage& image, int angle, float width, float loopTime, int interval);
  static void ClearFlash(ui::GImage& image);
  // The overlay of an image, or nullptr.
  static ui::GObject* FindFlash(const ui::GImage& image);
};

}  // namespace pl
