// Small UI helpers: the render layer of an object and all its descendants, a controller page,
// the running root's tweens, a random order of indices, and the random numbers the window
// code draws (the app's generator, so a seeded run repeats its window transitions).
#pragma once
#include <vector>

namespace ui {
class GComponent;
class GObject;
class TweenManager;
}  // namespace ui

namespace pl {

class UIUtil {
public:
  static void SetLayer(ui::GObject& obj, int layer);
  // Selects `page` of the named controller; nothing when the component or controller is absent.
  static void SetPage(ui::GComponent* comp, const char* controller, int page);
  // The tweens of the current root, or nullptr without one.
  static ui::TweenManager* Tweens();
  // 0 .. n-1 in random order. The list is shared and overwritten by the next call: copy or
  // consume it at once.
  static const std::vector<int>& RandomOrder(int n);
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int RandomInt(int minInclusive, int maxExclusive);
  // Uniform in [minInclusive, maxInclusive].
  static float RandomFloat(float minInclusive, float maxInclusive);

private:
  static inline std::vector<int> pool_;
  static inline std::vector<int> order_;
};

}  // namespace pl
