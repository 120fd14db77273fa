// Floating texts: "HitTxt" of package "UtilsPkg" (four styled texts, on the floating-text
// layer) and "HitTxt2" (one text, colour settable). Each play pops the label in inside the
// given component, drifts it, fades it and gives it back to the pool after its hold time.
#pragma once
#include <memory>
#include <string>

#include "framework/effects/EffectVisual.h"
#include "framework/pool/IPoolable.h"
#include "ui/Types.h"

namespace ui {
class GComponent;
}

namespace pl {

// Shared by both labels: the visual belongs to the component it is shown in, and to the
// pooled instance while it is parked.
class FloatingText : public IPoolable {
public:
  ui::GComponent* Visual() const { return visual_.Get(); }

protected:
  FloatingText();
  ~FloatingText() override;
  // Creates the label once (not touchable, centre pivot as anchor).
  ui::GComponent* EnsureVisual(const char* component);
  // Moves the label into `parent` at (x, y) with alpha 1.
  ui::GComponent* ShowIn(const char* component, ui::GComponent* parent, float x, float y);
  // Removes it from its parent (kept here) and parks it at (-5000, -5000).
  void Park();
  void ReleaseAfter(float seconds);
  static void SetChildText(ui::GComponent& label, const char* child, const std::string& text);

  std::function<void()> release_;

private:
  VisualRef<ui::GComponent> visual_;
  std::unique_ptr<ui::GObject> parked_;
};

class PopTxt : public FloatingText {
public:
  static constexpr const char* Package = "UtilsPkg";
  static constexpr const char* Component = "HitTxt";

  // style 1, 2, 3 write "title1".."title3", any other style "title4"; an odd direction
  // drifts up 70, an even one down 70.
  static PopTxt* Play(float x, float y, const std::string& text, float holdSeconds, int style,
                      ui::GComponent* parent, int direction);
  static const char* TitleForStyle(int style);
  void Reset() override;

private:
  friend struct PoolAccess;
  PopTxt() = default;
};

class Pop2Txt : public FloatingText {
public:
  static constexpr const char* Package = "UtilsPkg";
  static constexpr const char* Component = "HitTxt2";

  // Rises by Rise(heightIndex) over 0.95 s.
  static Pop2Txt* Play(float x, float y, const std::string& text, float holdSeconds, ui::GComponent* parent,
                       int heightIndex);
  static float Rise(int heightIndex);
  void SetColor(const ui::Color& color);
  void Reset() override;

private:
  friend struct PoolAccess;
  Pop2Txt() = default;
};

}  // namespace pl
