/*
 * Static helpers for window code. Those that need a component, controller or root look it up on
 * each call and cope with its absence; the random ones all draw from the one generator that
 * Generator picks.
 */
#include "framework/ui/UIUtil.h"

#include "engine/App.h"
#include "ui/Controller.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"

namespace pl {
namespace {

engine::Random& Generator() {
  if (engine::App::Exists()) return engine::App::Current().random();
  static engine::Random fallback;  // toolkit tests without an app
  return fallback;
}

}  // namespace

void UIUtil::SetLayer(ui::GObject& obj, int layer) { obj.SetRenderLayer(layer, true); }

void UIUtil::SetPage(ui::GComponent* comp, const char* controller, int page) {
  if (ui::Controller* c = comp ? comp->GetController(controller) : nullptr) c->SetSelectedIndex(page);
}

ui::TweenManager* UIUtil::Tweens() {
  ui::GRoot* root = ui::GRoot::Current();
  return root ? &root->Tweens() : nullptr;
}

// Each pick is erased from the pool, so no index repeats. For n = 3, picks at 1, 1, 0 give 1, 2,
// 0; n of zero or less gives an empty list.
const std::vector<int>& UIUtil::RandomOrder(int n) {
  pool_.clear();
  order_.clear();
  for (int i = 0; i < n; ++i) pool_.push_back(i);
  while (!pool_.empty()) {
    const int at = RandomInt(0, static_cast<int>(pool_.size()));
    order_.push_back(pool_[static_cast<std::size_t>(at)]);
    pool_.erase(pool_.begin() + at);
  }
  return order_;
}

int UIUtil::RandomInt(int minInclusive, int maxExclusive) {
  // Returns without drawing, so an empty range does not advance a seeded sequence.
  if (maxExclusive <= minInclusive) return minInclusive;
  return Generator().Range(minInclusive, maxExclusive);
}

float UIUtil::RandomFloat(float minInclusive, float maxInclusive) {
  return Generator().Range(minInclusive, maxInclusive);
}

}  // namespace pl
