// The UI root: content scaling to the design size (720 x 1280, match width or height),
// touch input turned into bubbling events with click detection and capture, the tween
// manager, the package registry, render layers, and a dirty flag so the app may sleep.
// One root exists per run (GRoot::Current()); it must outlive every object it shows.
// Frame: Update(dt) with the scaled delta, then Draw(renderer) between Begin and End.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "ui/GComponent.h"
#include "ui/GTween.h"

namespace ui {

class PackageRegistry;

class GRoot : public GComponent {
public:
  static constexpr float kDesignWidth = 720;
  static constexpr float kDesignHeight = 1280;

  GRoot();
  ~GRoot() override;
  static GRoot* Current();
  static GRoot& Instance();  // asserts that a root exists

  // Window size in pixels: the factor is the smaller of the two ratios, so the design fits;
  // the root's size in UI units is pixels / factor, truncated.
  void SetWindowSize(int widthPx, int heightPx);
  float ContentScaleFactor() const { return scale_; }
  Vec2 PixelsToUI(Vec2 px) const { return {px.x / scale_, px.y / scale_}; }
  Vec2 UIToPixels(Vec2 ui) const { return {ui.x * scale_, ui.y * scale_}; }

  TweenManager& Tweens() { return tweens_; }
  PackageRegistry& Packages() { return *packages_; }

  // Text measuring uses the renderer when set; without one a simple metric stands in.
  void SetRenderer(engine::Renderer* renderer) { renderer_ = renderer; }
  engine::Renderer* Renderer() const { return renderer_; }
  engine::TextMetrics MeasureText(std::string_view utf8, const engine::TextStyle& style, float maxWidth) const;
  const std::string& DefaultFont() const { return defaultFont_; }
  void SetDefaultFont(std::string font) { defaultFont_ = std::move(font); }

  // Touches in window pixels. Began hits the top-most touchable object and captures the
  // finger to it; Moved/Ended go to the captured object; Click follows Ended on the same
  // object when the finger stayed within ClickTolerance.
  void HandleTouch(const engine::Touch& touch);
  // Feeds touches from the engine's input (the listener goes quiet once the root is gone).
  void AttachInput(engine::Input& input);
  float ClickTolerance() const { return clickTolerance_; }
  void SetClickTolerance(float units) { clickTolerance_ = units; }
  GObject* HitTestAt(Vec2 rootPoint);
  Vec2 TouchPosition() const { return touchPos_; }
  bool IsTouchDown() const { return touchDown_; }
  // Buttons with a sound name call this on click.
  void SetClickSoundHook(std::function<void(std::string_view)> hook) { soundHook_ = std::move(hook); }
  void PlayClickSound(std::string_view sound) const;

  void Update(float dt);
  void Draw(engine::Renderer& renderer);

  void MarkDirty() { dirty_ = true; }
  bool IsDirty() const { return dirty_; }
  bool IsAnimating() const { return tweens_.IsAnimating(); }
  // True when a frame would show something new.
  bool NeedsFrame() const { return dirty_ || IsAnimating(); }

  // Destroyed after the current event or at the next Update (objects may dispose
  // themselves from their own listeners).
  void DeferDelete(std::unique_ptr<GObject> obj);
  void FlushDeleted();

private:
  void CollectLayers(const GObject& obj, int inherited, std::vector<int>& layers) const;

  TweenManager tweens_;
  std::unique_ptr<PackageRegistry> packages_;
  engine::Renderer* renderer_ = nullptr;
  std::string defaultFont_;
  float scale_ = 1;
  float clickTolerance_ = 16;
  bool dirty_ = true;
  bool touchDown_ = false;
  Vec2 touchPos_;
  Vec2 touchStart_;
  float touchTravel_ = 0;
  std::weak_ptr<void> captureLife_;
  GObject* capture_ = nullptr;
  std::function<void(std::string_view)> soundHook_;
  std::vector<std::unique_ptr<GObject>> graveyard_;
  int dispatchDepth_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ui
