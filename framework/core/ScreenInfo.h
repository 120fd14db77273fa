// Screen metrics (set when the native side reports them in "GameMain"), the UI centre point at
// which every window sits, and the render layers. UI units are pixels divided by the UI
// content-scale factor: design 720 x 1280, matching width or height (the smaller ratio).
#pragma once
#include <string>

#include "framework/core/Vec2.h"

namespace pl {

class ScreenInfo {
public:
  static constexpr int DesignWidth = 720;
  static constexpr int DesignHeight = 1280;

  static constexpr int WndLayer = 5;   // windows (the default layer of a window)
  static constexpr int FlyLayer = 8;   // flying icons, the UFO
  static constexpr int TipLayer = 9;   // floating texts, the guide hand
  static constexpr int TopLayer = 11;  // defined, not used
  static constexpr int BaseLayer = 0;  // defined, not used

  // Stores the metrics and derives the scale factor and the centre point.
  static void SetMetrics(int width, int height, int topInset);
  // Back to the state before any metrics arrived (start of a run).
  static void Reset();
  static float MatchWidthOrHeightScale(int width, int height);

  static int Width() { return width_; }
  static int UsableHeight() { return usableHeight_; }  // screen height minus the top inset
  static int TopInset() { return topInset_; }
  static float ContentScale() { return contentScale_; }
  static int WidthUI() { return static_cast<int>(static_cast<float>(width_) / contentScale_); }
  static int UsableHeightUI() { return static_cast<int>(static_cast<float>(usableHeight_) / contentScale_); }
  static int TopInsetUI() { return static_cast<int>(static_cast<float>(topInset_) / contentScale_); }
  static Vec2 CenterPos() { return center_; }

  // The privacy-policy page opened by the settings window ("privacyUrl" of the settings).
  static std::string PrivacyURL();
  // Whether the installation names a store page ("storePageUrl"): without one, the buttons that
  // send the player to the store have nowhere to go and are not shown.
  static bool HasStorePage();

private:
  static inline int width_ = 0;
  static inline int usableHeight_ = 0;
  static inline int topInset_ = 0;
  static inline float contentScale_ = 1.0f;
  static inline Vec2 center_{};
};

}  // namespace pl
