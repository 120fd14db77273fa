// The star sparks of a matched link: one "Effect/star_spark" at each step of the line; when
// the line goes, each flies to the star bar and lands with the star-collect sound. The sparks
// are pooled on the UI root; of the sounds at most SoundQueue wait, each playing once the one
// before has ended, and only with the sound on.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "ui/Types.h"

namespace ui {
class GComponent;
class GObject;
}  // namespace ui

namespace pl {

class SparkTrail {
public:
  static constexpr int SoundQueue = 3;
  static constexpr const char* Sound = "KUV_星星收获";

  // A spark at each of `points`, in the coordinates of `layer`.
  void Draw(const ui::GComponent& layer, const std::vector<ui::Vec2>& points);
  // The drawn sparks fly to `target` (root coordinates); `landed` runs as each arrives.
  void Fly(ui::Vec2 target, std::function<void()> landed);
  // Sparks drawn and not yet flown.
  int Waiting() const { return static_cast<int>(drawn_.size()); }
  // Plays the next queued sound once the last has ended.
  void Update(float elapsedMs);
  // The view is gone; the sound queue carries on.
  void Forget();

private:
  struct Spark {
    ui::GObject* obj = nullptr;
    std::weak_ptr<void> life;
  };

  void QueueSound();

  std::vector<Spark> drawn_;
  std::vector<Spark> pool_;
  int sounds_ = 0;
  float soundBusyMs_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pl
