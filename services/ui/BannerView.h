// Draws the simulated network's visible banners in their slots on the UI root, above the
// windows: the standard banner full width, about 50 units high, at the top or the bottom;
// the medium rectangle (300 × 250) centred at the top. Each is a clearly labelled
// placeholder ("UtilsPkg/BannerAd"). Sync is called every frame with what the network shows
// and rebuilds only when that changed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/ads/sim/SimAdNetwork.h"

namespace ui {
class GComponent;
}

namespace pl {

class BannerView {
public:
  static constexpr const char* ViewName = "BannerView";
  static constexpr float BannerHeight = 100;  // UI units of the 720-wide design: 50 dp

  BannerView() = default;
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void Sync(const std::vector<SimBanner>& visible);
  // The slots drawn now, as "top", "bottom" or "big" (tests and automation read them).
  const std::vector<std::string>& Slots() const { return slots_; }
  ui::GComponent* View() const;

private:
  bool EnsureView();

  ui::GComponent* view_ = nullptr;
  std::weak_ptr<void> viewLife_;
  std::vector<std::string> slots_;
};

}  // namespace pl
