// A progress bar (also used as a number display): min, max, value; the "bar" child's width
// follows the ratio (its authored width is the full width); the "title" child shows the
// value as the title type says. TweenValue animates the value.
#pragma once
#include "ui/GComponent.h"

namespace ui {

class GTweener;

enum class TitleType { Percent, ValueAndMax, Value, Max };

class GProgressBar : public GComponent {
public:
  GProgressBar() : GComponent(ObjectType::ProgressBar) {}
  float Min() const { return min_; }
  float Max() const { return max_; }
  float Value() const { return value_; }
  void SetMin(float v) { min_ = v; Update(); }
  void SetMax(float v) { max_ = v; Update(); }
  void SetValue(float v);
  TitleType GetTitleType() const { return titleType_; }
  void SetTitleType(TitleType t) { titleType_ = t; Update(); }
  // Kills a running value tween, then tweens from the shown value.
  GTweener& TweenValue(float value, float duration);
  // Finds "bar" and "title" (call after the children exist).
  void Setup();
  float Ratio() const;

private:
  void Update();
  float min_ = 0, max_ = 100, value_ = 50;
  TitleType titleType_ = TitleType::Percent;
  GObject* bar_ = nullptr;
  GObject* title_ = nullptr;
  float barFull_ = 0;
};

}  // namespace ui
