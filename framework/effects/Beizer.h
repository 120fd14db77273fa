// One flying icon (a coin or a reward icon) on a 10-point Bezier curve: after its delay the
// "iconfly_Nolight" component appears on the flying-object layer and moves 0.9 UI units per
// millisecond from point to point, shrinking toward scale 1 as it lands. BeizerMgr steps it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Vec2.h"
#include "framework/effects/EffectVisual.h"
#include "framework/pool/IPoolable.h"

namespace ui {
class GComponent;
class GObject;
}  // namespace ui

namespace pl {

class Beizer : public IPoolable {
public:
  static constexpr const char* Package = "UtilsPkg";
  static constexpr const char* Component = "iconfly_Nolight";
  static constexpr const char* DefaultIcon = "ui://Game/zjm_zt_theme_anniu_jb";
  static constexpr int PathPoints = 10;
  static constexpr float UnitsPerMs = 0.9f;

  void Setup(Vec2 start, Vec2 end, std::function<void()> cb, int delayMs, float offset, ui::GObject* img,
             float scale, std::string url);
  // One frame of `elapsedMs`; true once the icon has landed (it has no path any more).
  bool Step(int elapsedMs);
  void Reset() override;

  // The target image to pulse on landing, if it still exists.
  ui::GObject* TargetImage() const { return imgLife_.expired() ? nullptr : _Img; }
  const std::string& URL() const { return _URL; }
  bool HasPath() const { return hasPath_; }
  bool HasCallback() const { return static_cast<bool>(cb_); }
  int Delay() const { return delay_; }
  int PathIndex() const { return index_; }
  const std::vector<Vec2>& Path() const { return path_; }
  Vec2 Position() const { return pos_; }
  float IconScale() const { return iconScale_; }
  ui::GComponent* Icon() const { return icon_.Get(); }

  ui::GObject* _Img = nullptr;
  std::string _URL;

private:
  void ShowIcon();
  void ApplyToIcon();

  std::function<void()> cb_;
  std::weak_ptr<void> imgLife_;
  int delay_ = 0;
  float scale_ = 1;      // the icon scale of this flight
  float iconScale_ = 1;  // the scale shown now
  std::vector<Vec2> path_;
  bool hasPath_ = false;
  int index_ = 0;
  Vec2 pos_;
  VisualRef<ui::GComponent> icon_;
};

}  // namespace pl
