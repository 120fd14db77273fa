// Base of every UI object: geometry (position, size, pivot, scale, rotation), look (alpha,
// visible, gray), touchability, render layer, user data, event listeners, gears, localized
// text keys and tween helpers. Children belong to a GComponent through std::unique_ptr;
// the parent pointer is a plain back link.
#pragma once
#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Ease.h"
#include "ui/Event.h"
#include "ui/Types.h"

namespace ui {

class GComponent;
class GGroup;
class GTweener;
class Gear;

enum class ObjectType { Object, Image, Graph, Text, RichText, Loader, Component, Button, Label, ProgressBar, List, Group };
const char* TypeName(ObjectType type);

enum class GearType { Display, XY, Size, Look, Text, Icon, Tint };
inline constexpr std::size_t kGearCount = 7;

// What a parent hands down while drawing.
struct DrawState {
  engine::Renderer* renderer = nullptr;
  int layer = 0;          // the render layer being drawn in this pass
  float viewScale = 1;    // output pixels per UI unit (clip rectangles are in pixels)
};

class GObject {
public:
  explicit GObject(ObjectType type = ObjectType::Object);
  virtual ~GObject();
  GObject(const GObject&) = delete;
  GObject& operator=(const GObject&) = delete;

  ObjectType Type() const { return type_; }
  bool IsComponent() const;
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "ui://Package/Component" this object was created from; empty for code-made objects.
  const std::string& ResourceURL() const { return resourceUrl_; }
  void SetResourceURL(std::string url) { resourceUrl_ = std::move(url); }

  float X() const { return x_; }
  float Y() const { return y_; }
  Vec2 Position() const { return {x_, y_}; }
  void SetX(float x) { SetXY(x, y_); }
  void SetY(float y) { SetXY(x_, y); }
  void SetXY(float x, float y);
  void SetPosition(Vec2 p) { SetXY(p.x, p.y); }
  float Width() const { return width_; }
  float Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }
  void SetSize(float w, float h);
  void SetWidth(float w) { SetSize(w, height_); }
  // The root's size (a window view covering the screen).
  void MakeFullScreen();
  void SetHeight(float h) { SetSize(width_, h); }
  // Pivot in fractions of the size; as anchor, the position names where the pivot sits.
  Vec2 Pivot() const { return {pivotX_, pivotY_}; }
  bool PivotAsAnchor() const { return pivotAsAnchor_; }
  void SetPivot(float px, float py, bool asAnchor = false);
  float ScaleX() const { return scaleX_; }
  float ScaleY() const { return scaleY_; }
  Vec2 Scale() const { return {scaleX_, scaleY_}; }
  void SetScale(float sx, float sy);
  float Rotation() const { return rotation_; }  // degrees, clockwise
  void SetRotation(float degrees);
  float Alpha() const { return alpha_; }
  void SetAlpha(float a);
  // Own flag only; IsVisible also honours the display gear and the group.
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool IsVisible() const;
  bool Gray() const { return gray_; }
  virtual void SetGray(bool g);
  bool Touchable() const { return touchable_; }
  void SetTouchable(bool t);
  // Render layer: drawn by layer, then tree order. -1 inherits the parent's layer.
  int RenderLayer() const { return renderLayer_; }
  int EffectiveLayer() const;
  void SetRenderLayer(int layer, bool recursive = true);

  GComponent* Parent() const { return parent_; }
  GGroup* Group() const { return group_; }
  void SetGroup(GGroup* group) { group_ = group; }
  std::any& Data() { return data_; }
  void SetData(std::any data) { data_ = std::move(data); }
  // Removes the object from its parent and destroys it once the current event or frame is over.
  void Dispose();
  bool IsDisposed() const { return disposed_; }
  // Expires when the object is destroyed (tweens and event dispatch hold it weakly).
  std::weak_ptr<void> LifeToken() const { return life_; }

  // Geometry: this object's local space to its parent's, and to the root's.
  engine::Affine LocalTransform() const;
  engine::Affine RootTransform() const;
  Vec2 LocalToRoot(Vec2 p) const;
  Vec2 RootToLocal(Vec2 p) const;
  // Screen pixels, through the root's content scale.
  Vec2 LocalToGlobal(Vec2 p) const;
  Vec2 GlobalToLocal(Vec2 p) const;

  // Events. Listener ids are unique per object; Off with an unknown id does nothing.
  int On(EventType type, EventListener listener);
  void Off(EventType type, int id);
  void ClearListeners(EventType type);
  bool HasListeners(EventType type) const;
  int OnClick(EventListener l) { return On(EventType::Click, std::move(l)); }
  int OnTouchBegin(EventListener l) { return On(EventType::TouchBegin, std::move(l)); }
  int OnTouchMove(EventListener l) { return On(EventType::TouchMove, std::move(l)); }
  int OnTouchEnd(EventListener l) { return On(EventType::TouchEnd, std::move(l)); }
  // Runs this object's listeners of ctx.type (no bubbling).
  void Dispatch(EventContext& ctx);
  // Runs `type` from this object up to the root, as a real touch would.
  void Bubble(EventType type, EventContext& ctx);
  // A click from code: bubbles Click from this object (the board's tile taps use it).
  void FireClick();

  // Text, icon and colour; objects without them ignore the setters.
  virtual std::string Text() const { return {}; }
  void SetText(std::string_view text);  // plain text; forgets any text key
  virtual std::string Icon() const { return {}; }
  virtual void SetIcon(std::string_view url) { (void)url; }
  virtual std::optional<Color> GetColor() const { return std::nullopt; }
  virtual void SetColor(const Color& c) { (void)c; }
  // Localized text through the resolver hook (TextResolver.h): an empty key shows as it is,
  // an unknown key shows nothing; a key with the "[大]" marker keeps the larger variant.
  void SetTextKey(std::string_view key);
  void SetTextKeyFormat(std::string_view key, const std::vector<std::string>& values);
  const std::optional<std::string>& TextKey() const { return textKey_; }
  virtual void RefreshLanguage();

  // Tweens on this object through the current root's tween manager.
  GTweener& TweenMove(Vec2 to, float duration);
  GTweener& TweenMoveX(float to, float duration);
  GTweener& TweenMoveY(float to, float duration);
  GTweener& TweenScale(Vec2 to, float duration);
  GTweener& TweenFade(float to, float duration);
  GTweener& TweenRotate(float to, float duration);
  GTweener& TweenResize(Vec2 to, float duration);
  GTweener& Shake(float amplitude, float duration);

  Gear* GetGear(GearType type) const { return gears_[static_cast<std::size_t>(type)].get(); }
  void SetGear(GearType type, std::unique_ptr<Gear> gear);
  // Display gear result (set by the gear; not the own visible flag).
  void SetGearHidden(bool hidden);
  bool GearLocked() const { return gearLocked_; }

  // Drawing and hit testing, driven by the root.
  virtual void DrawTree(const DrawState& state, const engine::Affine& parentXf, float parentAlpha, bool parentGray);
  // `local` is in this object's space; returns the top-most touchable object hit in `layer`.
  virtual GObject* HitTest(Vec2 local, int layer);
  // Runs after the size changed (text re-wraps, lists re-arrange, loaders re-fit).
  virtual void OnSizeChanged() {}

protected:
  virtual void OnSetText(std::string_view text) { (void)text; }
  virtual void DrawSelf(const DrawState& state, const engine::Affine& world, const engine::DrawStyle& style);
  bool ContainsLocal(Vec2 local) const;
  void MarkDirty() const;
  void RecordGear(GearType type);
  void ApplyTextKey();

private:
  friend class GComponent;
  friend class Gear;

  ObjectType type_;
  std::string name_;
  std::string resourceUrl_;
  float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  float pivotX_ = 0, pivotY_ = 0;
  bool pivotAsAnchor_ = false;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool gearHidden_ = false;
  bool gray_ = false;
  bool touchable_ = true;
  bool disposed_ = false;
  bool gearLocked_ = false;
  int renderLayer_ = -1;
  GComponent* parent_ = nullptr;
  GGroup* group_ = nullptr;
  std::any data_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  struct ListenerEntry {
    EventType type;
    int id;
    EventListener fn;
  };
  std::vector<ListenerEntry> listeners_;
  int nextListenerId_ = 1;
  std::array<std::unique_ptr<Gear>, kGearCount> gears_;
  std::optional<std::string> textKey_;
  std::vector<std::string> textValues_;

  friend class GearLock;
};

}  // namespace ui
