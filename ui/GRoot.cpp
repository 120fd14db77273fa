/*
 * Drives the object tree from outside: touches come in as pixels and leave as bubbling events, and
 * frames advance the tweens and then paint the tree layer by layer. Hit testing and drawing share
 * CollectLayers, one walking the layers from the top and the other from the bottom, so what is
 * painted last is hit first. Touch handling and tween updates raise dispatchDepth_, which holds
 * back the destruction of deferred objects until that work has unwound.
 */
#include "ui/GRoot.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "ui/GTextField.h"
#include "ui/Package.h"

namespace ui {

namespace {
GRoot* g_current = nullptr;  // the one root of the run, like the engine's App
}  // namespace

GRoot::GRoot() : packages_(std::make_unique<PackageRegistry>()) {
  assert(!g_current && "GRoot: a root already exists");
  g_current = this;
  SetName("GRoot");
  SetSize(kDesignWidth, kDesignHeight);
}

GRoot::~GRoot() {
  // Children go first, while the tween manager and the registry still exist.
  RemoveChildren();
  FlushDeleted();
  tweens_.Clear();
  if (g_current == this) g_current = nullptr;
}

GRoot* GRoot::Current() { return g_current; }

GRoot& GRoot::Instance() {
  assert(g_current && "GRoot::Instance: no UI root exists");
  return *g_current;
}

void GRoot::SetWindowSize(int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) return;
  // 1080 x 2400 pixels give min(1.5, 1.875) = 1.5, so the root becomes 720 x 1600 units and the
  // spare height goes to the layout.
  scale_ = std::min(static_cast<float>(widthPx) / kDesignWidth, static_cast<float>(heightPx) / kDesignHeight);
  SetSize(std::trunc(static_cast<float>(widthPx) / scale_), std::trunc(static_cast<float>(heightPx) / scale_));
  MarkDirty();
}

engine::TextMetrics GRoot::MeasureText(std::string_view utf8, const engine::TextStyle& style, float maxWidth) const {
  if (renderer_) return renderer_->MeasureText(utf8, style, maxWidth);
  return FallbackMeasure(utf8, style.size, maxWidth);
}

void GRoot::PlayClickSound(std::string_view sound) const {
  if (soundHook_ && !sound.empty()) soundHook_(sound);
}

GObject* GRoot::HitTestAt(Vec2 p) {
  std::vector<int> layers;
  for (int i = 0; i < NumChildren(); ++i) CollectLayers(*GetChildAt(i), 0, layers);
  std::sort(layers.begin(), layers.end());
  layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
  for (auto it = layers.rbegin(); it != layers.rend(); ++it)
    if (GObject* hit = HitChildren(p, *it)) return hit;
  return nullptr;
}

void GRoot::HandleTouch(const engine::Touch& touch) {
  Vec2 p = PixelsToUI({touch.x, touch.y});
  touchPos_ = p;
  // While the depth is above zero FlushDeleted returns at once, so an object that a listener hands
  // to DeferDelete outlives the rest of this touch.
  ++dispatchDepth_;
  switch (touch.phase) {
    case engine::TouchPhase::Began: {
      touchDown_ = true;
      touchStart_ = p;
      touchTravel_ = 0;
      GObject* hit = HitTestAt(p);
      if (!hit) hit = this;
      capture_ = hit;
      // The raw pointer is paired with a life token because the captured object may be destroyed
      // between two touches.
      captureLife_ = hit->LifeToken();
      EventContext ctx;
      ctx.position = p;
      hit->Bubble(EventType::TouchBegin, ctx);
      break;
    }
    case engine::TouchPhase::Moved: {
      if (!touchDown_) break;
      // Keeps the largest distance, not the current one: with a tolerance of 16, a finger that
      // strays 20 units and comes back makes no click.
      touchTravel_ = std::max(touchTravel_, (p - touchStart_).Length());
      if (capture_ && !captureLife_.expired()) {
        EventContext ctx;
        ctx.position = p;
        capture_->Bubble(EventType::TouchMove, ctx);
      }
      break;
    }
    case engine::TouchPhase::Ended: {
      if (!touchDown_) break;
      touchDown_ = false;
      touchTravel_ = std::max(touchTravel_, (p - touchStart_).Length());
      GObject* target = captureLife_.expired() ? nullptr : capture_;
      capture_ = nullptr;
      if (!target) break;
      // A TouchEnd listener may remove or move objects, so the target's life and the object under
      // the finger are both checked again before Click.
      std::weak_ptr<void> life = target->LifeToken();
      EventContext ctx;
      ctx.position = p;
      target->Bubble(EventType::TouchEnd, ctx);
      if (life.expired() || touchTravel_ > clickTolerance_) break;
      GObject* hit = HitTestAt(p);
      if (!hit) hit = this;
      // A click needs the finger to lift over the object it went down on (or a child of it).
      bool same = false;
      for (GObject* o = hit; o; o = o->Parent())
        if (o == target) same = true;
      if (!same) break;
      EventContext click;
      click.position = p;
      target->Bubble(EventType::Click, click);
      break;
    }
  }
  --dispatchDepth_;
  if (dispatchDepth_ == 0) FlushDeleted();
  MarkDirty();
}

void GRoot::AttachInput(engine::Input& input) {
  std::weak_ptr<void> alive = alive_;
  input.AddListener([this, alive](const engine::Touch& t) {
    if (!alive.expired()) HandleTouch(t);
  });
}

void GRoot::Update(float dt) {
  FlushDeleted();
  ++dispatchDepth_;
  tweens_.Update(dt);
  --dispatchDepth_;
  FlushDeleted();
}

void GRoot::CollectLayers(const GObject& obj, int inherited, std::vector<int>& layers) const {
  // A negative layer takes the parent's: under a component on layer 2 a child with -1 counts as 2,
  // while a child set to 0 stays on 0.
  int layer = obj.RenderLayer() >= 0 ? obj.RenderLayer() : inherited;
  if (std::find(layers.begin(), layers.end(), layer) == layers.end()) layers.push_back(layer);
  if (const auto* c = dynamic_cast<const GComponent*>(&obj))
    for (int i = 0; i < c->NumChildren(); ++i) CollectLayers(*c->GetChildAt(i), layer, layers);
}

void GRoot::Draw(engine::Renderer& renderer) {
  renderer.SetViewScale(scale_);
  std::vector<int> layers;
  for (int i = 0; i < NumChildren(); ++i) CollectLayers(*GetChildAt(i), 0, layers);
  std::sort(layers.begin(), layers.end());
  DrawState state;
  state.renderer = &renderer;
  state.viewScale = scale_;
  for (int layer : layers) {
    state.layer = layer;
    DrawChildren(state, engine::Affine{}, 1.0f, false);
  }
  dirty_ = false;
}

void GRoot::DeferDelete(std::unique_ptr<GObject> obj) {
  if (obj) graveyard_.push_back(std::move(obj));
}

void GRoot::FlushDeleted() {
  if (dispatchDepth_ > 0) return;
  while (!graveyard_.empty()) {
    // Moved to a local first, so a destructor that calls DeferDelete appends to graveyard_ and not
    // to the vector being cleared; the loop then picks up the newcomers.
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();  // destructors may defer more
  }
}

}  // namespace ui
