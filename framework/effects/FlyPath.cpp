#include "framework/effects/FlyPath.h"

#include <memory>

#include "engine/Log.h"
#include "ui/GObject.h"
#include "ui/GRoot.h"

namespace pl {
namespace {

struct Flight {
  ui::GObject* obj = nullptr;
  std::weak_ptr<void> life;
  std::vector<Vec2> points;
  std::function<void()> done;
  std::function<void(int)> step;
  float seconds = 0;
};

void FlySegment(const std::shared_ptr<Flight>& f, int index) {
  const char* fault = nullptr;
  ui::GRoot* root = ui::GRoot::Current();
  if (root == nullptr) fault = "no UI root";
  else if (f->obj == nullptr || f->life.expired()) fault = "the object is gone";
  else if (index < 0 || index >= static_cast<int>(f->points.size())) fault = "point index out of range";
  if (fault != nullptr) {
    engine::Log::Error(std::string("FlyPath: ") + fault + " (point " + std::to_string(index) + " of " +
                       std::to_string(f->points.size()) + ")");
    return;
  }
  Vec2 to = f->points[static_cast<std::size_t>(index)];
  f->obj->TweenMove({to.x, to.y}, f->seconds)
      .SetEase(ui::EaseType::Linear)
      .OnUpdate([f, index](ui::GTweener&) {
        if (f->step) f->step(index);
      })
      .OnComplete([f, index](ui::GTweener&) {
        if (index + 1 < static_cast<int>(f->points.size())) {
          FlySegment(f, index + 1);
        } else if (f->done) {
          auto done = std::move(f->done);
          done();
        }
      });
}

}  // namespace

void FlyPath::FlySigleCbv(ui::GObject* obj, std::vector<Vec2> points, int index, std::function<void()> done,
                          std::function<void(int)> step, float seconds) {
  auto f = std::make_shared<Flight>();
  f->obj = obj;
  if (obj != nullptr) f->life = obj->LifeToken();
  f->points = std::move(points);
  f->done = std::move(done);
  f->step = std::move(step);
  f->seconds = seconds;
  FlySegment(f, index);
}

}  // namespace pl
