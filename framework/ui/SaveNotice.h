// Tells the player once, with a short floating notice, that progress cannot be saved (a
// read-only data folder, a full disk). It waits for the first window after the splash; once
// saving works again, a later failure is told again. Added at start-up beside the services.
#pragma once
#include "engine/Component.h"

namespace pl {

class SaveNotice : public engine::Component {
public:
  static constexpr const char* Text = "进度无法保存";
  static constexpr float HoldSeconds = 2.5f;
  static constexpr float OffsetY = 240.0f;  // below the screen's centre, in UI units

  void Update() override;
  // How many notices this run has shown.
  int Shown() const { return shown_; }

private:
  bool told_ = false;
  int shown_ = 0;
};

}  // namespace pl
