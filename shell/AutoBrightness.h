// Idle dimming, an engine component on the service object: after IdleLimit seconds of game
// time without a touch the screen is dimmed through the native bridge, the frame rate is let
// go and the stop window opens; the next touch brings back the frame rate and the system
// brightness. While the stop window stops the clock the frame time is 0, so the timer waits.
#pragma once
#include <memory>

#include "engine/Component.h"

namespace pl {

class AutoBrightness : public engine::Component {
public:
  static constexpr float IdleLimit = 240;  // seconds
  static constexpr float DimBrightness = 0.01f;
  static constexpr float SystemBrightness = -1;

  void Start() override;
  void Update() override;

  float IdleSeconds() const { return idle_; }
  bool IsDimmed() const { return dimmed_; }

private:
  void SetBrightness(float value);

  float idle_ = 0;
  bool dimmed_ = false;
  // Set by the input listener for every touch, so a tap that begins and ends within one frame
  // still counts. Shared: the listener may outlive this component.
  std::shared_ptr<bool> touched_ = std::make_shared<bool>(false);
};

}  // namespace pl
