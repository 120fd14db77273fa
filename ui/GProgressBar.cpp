/*
 * Turns a value into a bar width and a title text: the setters and the value tween all end in
 * Update, which rebuilds both from min, max and value, and Setup has to run first because it
 * supplies the child pointers and the full width.
 */
#include "ui/GProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/GRoot.h"

namespace ui {

namespace {
std::string Number(float v) { return std::to_string(static_cast<long long>(std::lround(v))); }
}  // namespace

void GProgressBar::Setup() {
  bar_ = GetChild("bar");
  title_ = GetChild("title");
  // Read before Update narrows the bar; a second Setup would take the narrowed width as the full
  // one.
  if (bar_) barFull_ = bar_->Width();
  Update();
}

float GProgressBar::Ratio() const {
  if (max_ <= min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void GProgressBar::SetValue(float v) {
  // Stored unclamped: 120 of 100 fills the bar, yet the title can read 120/100.
  value_ = v;
  Update();
}

GTweener& GProgressBar::TweenValue(float value, float duration) {
  TweenManager& tw = GRoot::Instance().Tweens();
  tw.Kill(this);
  return tw.To(value_, value, duration)
      .SetTarget(this)
      .SetEase(EaseType::Linear)
      .OnUpdate([this](GTweener& t) { SetValue(t.Value()); });
}

void GProgressBar::Update() {
  if (bar_) bar_->SetWidth(std::round(barFull_ * Ratio()));
  if (title_) {
    switch (titleType_) {
      case TitleType::Percent: title_->SetText(Number(Ratio() * 100) + "%"); break;
      case TitleType::ValueAndMax: title_->SetText(Number(value_) + "/" + Number(max_)); break;
      case TitleType::Value: title_->SetText(Number(value_)); break;
      case TitleType::Max: title_->SetText(Number(max_)); break;
    }
  }
  MarkDirty();
}

}  // namespace ui
