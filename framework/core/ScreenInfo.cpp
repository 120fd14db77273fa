/*
 * Derives the UI scale and centre from pixel metrics and reads two settings on demand.
 */
#include "framework/core/ScreenInfo.h"

#include <algorithm>

#include "framework/config/Settings.h"

namespace pl {

float ScreenInfo::MatchWidthOrHeightScale(int width, int height) {
  // Without this, a zero size would give scale 0 and later divisions by it.
  if (width <= 0 || height <= 0) return 1.0f;
  return std::min(static_cast<float>(width) / DesignWidth, static_cast<float>(height) / DesignHeight);
}

void ScreenInfo::SetMetrics(int width, int height, int topInset) {
  width_ = width;
  usableHeight_ = height - topInset;
  topInset_ = topInset;
  // Must precede the centre, which divides by it: 1080 x 1920 with inset 80 gives 1.5, then centre
  // (360, 613 + 53.3).
  contentScale_ = MatchWidthOrHeightScale(width, height);
  // The inset term is not truncated.
  center_ = Vec2{static_cast<float>(WidthUI()) * 0.5f,
                 static_cast<float>(UsableHeightUI()) * 0.5f + static_cast<float>(topInset) / contentScale_};
}

void ScreenInfo::Reset() {
  width_ = usableHeight_ = topInset_ = 0;
  contentScale_ = 1.0f;
  center_ = Vec2{};
}

std::string ScreenInfo::PrivacyURL() { return Settings::Current().GetString("privacyUrl"); }
bool ScreenInfo::HasStorePage() { return !Settings::Current().GetString("storePageUrl").empty(); }

}  // namespace pl
