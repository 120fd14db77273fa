/*
 * Chains one linear tween per point, each completion starting the next through FlySegment. A
 * single shared Flight carries the state, and the tween callbacks keep it alive, so callers hold
 * nothing. The last point and each detected fault both lead to Finish, which spends the done
 * callback.
 */
#include "framework/effects/FlyPath.h"

#include <memory>

#include "engine/Log.h"
#include "ui/GObject.h"
#include "ui/GRoot.h"

namespace pl {
namespace {

// obj is a bare pointer, followed only while life has not expired; a null obj leaves life empty,
// which FlySegment also refuses.
struct Flight {
  ui::GObject* obj = nullptr;
  std::weak_ptr<void> life;
  std::vector<Vec2> points;
  std::function<void()> done;
  std::function<void(int)> step;
  float seconds = 0;
};

// The flight's end, reached or not: `done` runs once either way, so its taker always gets
// its object back.
void Finish(const std::shared_ptr<Flight>& f) {
  // done is moved out and cleared before the call, so a second or re-entrant Finish finds nothing
  // to run.
  if (!f->done) return;
  auto done = std::move(f->done);
  f->done = nullptr;
  done();
}

void Fail(const std::shared_ptr<Flight>& f, const char* fault, int index) {
  engine::Log::Error(std::string("FlyPath: ") + fault + " (point " + std::to_string(index) + " of " +
                     std::to_string(f->points.size()) + ")");
  Finish(f);
}

void FlySegment(const std::shared_ptr<Flight>& f, int index) {
  ui::GRoot* root = ui::GRoot::Current();
  if (root == nullptr) return Fail(f, "no UI root", index);
  if (f->obj == nullptr || f->life.expired()) return Fail(f, "the object is gone", index);
  if (index < 0 || index >= static_cast<int>(f->points.size())) return Fail(f, "point index out of range", index);
  const Vec2 to = f->points[static_cast<std::size_t>(index)];
  // Starting from the current position, each segment lasts f->seconds whatever its length: 60
  // points at 0.005 s make 0.3 s nominally.
  const ui::Vec2 from = f->obj->Position();
  // A free tween, not one bound to the object: the object going (or its tweens killed)
  // mid-segment must not end the flight silently.
  root->Tweens()
      .To(from, {to.x, to.y}, f->seconds)
      .SetEase(ui::EaseType::Linear)
      .OnUpdate([f, index](ui::GTweener& t) {
        // Only stops touching the object here; OnComplete reports the loss and ends the flight.
        if (f->life.expired()) return;
        f->obj->SetXY(t.Value2().x, t.Value2().y);
        if (f->step) f->step(index);
      })
      .OnComplete([f, index](ui::GTweener&) {
        if (f->life.expired()) return Fail(f, "the object is gone", index + 1);
        f->obj->SetXY(f->points[static_cast<std::size_t>(index)].x, f->points[static_cast<std::size_t>(index)].y);
        if (index + 1 < static_cast<int>(f->points.size()))
          FlySegment(f, index + 1);
        else
          Finish(f);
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
