/*
 * Places sparks along a link, flies them to a target and paces the landing sounds. Draw fills
 * drawn_, Fly hands those sparks to tweens and empties it, and each landing puts its spark in
 * pool_ and queues a sound. Update, called with the elapsed time, plays the queue one sound after
 * another. A spark is kept with its life token, because the root owns the object and may destroy
 * it first.
 */
#include "tileconnect/ui/SparkTrail.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "framework/audio/SoundPlayer.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/MainScript.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/EffectObject.h"
#include "framework/tables/SoundTableMgr.h"
#include "framework/ui/UIUtil.h"
#include "tileconnect/ui/BoardGeometry.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"

namespace pl {
namespace {

// The star clip's length through the game's sound player; 0 (idle next frame) without one.
float StarClipMs() {
  if (!MainScript::iinst || !MainScript::iinst->gameObject()) return 0;
  auto* player = MainScript::iinst->gameObject()->GetComponent<SoundPlayer>();
  engine::Audio* out = player ? player->Audio() : nullptr;
  const std::optional<std::string> path = SoundTableMgr::Instance().LoadClip(SparkTrail::Sound);
  // A length of 0 leaves soundBusyMs_ at 0, so the next Update may already play the next sound.
  if (!out || !path) return 0;
  return static_cast<float>(out->ClipLength(out->LoadClip(*path)) * 1000.0);
}

}  // namespace

void SparkTrail::Draw(const ui::GComponent& layer, const std::vector<ui::Vec2>& points) {
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return;
  for (const ui::Vec2& p : points) {
    Spark spark;
    // Pooled sparks whose object has died are thrown away until a live one turns up or the pool is
    // empty.
    while (!pool_.empty() && !spark.obj) {
      Spark s = pool_.back();
      pool_.pop_back();
      if (!s.life.expired()) spark = s;
    }
    if (!spark.obj) {
      std::unique_ptr<EffectObject> fx = EffectObject::Load("Effect/star_spark");
      // If the effect cannot be loaded the rest of the line stays bare; sparks already placed
      // remain in drawn_.
      if (!fx) return;
      EffectObject* placed = static_cast<EffectObject*>(root->AddChild(std::move(fx)));
      placed->SetTouchable(false);
      UIUtil::SetLayer(*placed, ScreenInfo::FlyLayer);
      spark = {placed, placed->LifeToken()};
    }
    const ui::Vec2 at = layer.LocalToRoot(p);
    spark.obj->SetXY(at.x, at.y);
    // A pooled spark still has the rotation of its last flight and was switched off on landing, so
    // both are undone here.
    spark.obj->SetScale(1, 1);
    spark.obj->SetRotation(0);
    if (auto* fx = dynamic_cast<EffectObject*>(spark.obj)) fx->SetActive(true);
    drawn_.push_back(spark);
  }
}

void SparkTrail::Fly(ui::Vec2 target, std::function<void()> landed) {
  // The lower limit of 1 keeps the division below valid on a very narrow screen. With a span of
  // 750, a distance of 500 takes 0.5 s, 100 gives 0.1 and is raised to 0.2 s, and 1500 gives 1.5
  // and is cut to 1 s.
  const float span = std::max(1.0f, static_cast<float>(ScreenInfo::Width() - 150));
  // Shared, so the landing callbacks use one function object instead of a copy each.
  auto onLanded = std::make_shared<std::function<void()>>(std::move(landed));
  for (const Spark& s : drawn_) {
    if (s.life.expired()) continue;
    const ui::Vec2 from{s.obj->X(), s.obj->Y()};
    const float dist = std::sqrt((target.x - from.x) * (target.x - from.x) + (target.y - from.y) * (target.y - from.y));
    const float duration = std::clamp(dist / span * 0.75f, 0.2f, 1.0f);
    ui::TweenManager* tw = UIUtil::Tweens();
    if (!tw) break;
    // Radians to degrees: a target straight to the right gives 0, one straight below gives 90.
    const float angle = std::atan2(target.y - from.y, target.x - from.x) * 57.29578f;
    tw->Rotate(*s.obj, angle, 0.2f).SetTarget(s.obj).SetLife(s.life);
    std::weak_ptr<void> alive = alive_;
    tw->Move(*s.obj, target, duration)
        .SetEase(ui::EaseType::BackIn)
        .SetTarget(s.obj)
        .SetLife(s.life)
        .OnComplete([this, s, alive, onLanded](ui::GTweener&) {
          // After Forget the landing does nothing: no pooling, no landed call and no sound.
          if (alive.expired()) return;
          if (auto* fx = dynamic_cast<EffectObject*>(s.obj)) fx->SetActive(false);
          s.obj->SetXY(ParkPos, ParkPos);
          pool_.push_back(s);
          if (*onLanded) (*onLanded)();
          QueueSound();
        });
  }
  drawn_.clear();
}

void SparkTrail::QueueSound() {
  // Landings beyond the limit add no sound: five between two updates leave three waiting.
  if (sounds_ < SoundQueue) ++sounds_;
}

void SparkTrail::Update(float elapsedMs) {
  soundBusyMs_ = std::max(0.0f, soundBusyMs_ - elapsedMs);
  if (sounds_ == 0 || soundBusyMs_ > 0) return;
  IMsgResult* status = MsgBus::PostNil(MsgId::GetSoundStatus);
  // With the sound off, or no answer, the queue is dropped, so old landings are not heard when it
  // comes back on.
  if (!status || status->AsInt() != 1) {
    sounds_ = 0;
    return;
  }
  --sounds_;
  MsgBus::PlayClipSound(Sound, 1);
  soundBusyMs_ = StarClipMs();
}

void SparkTrail::Forget() {
  // A new token expires the one held by sparks in flight. sounds_ and soundBusyMs_ are left as
  // they are.
  alive_ = std::make_shared<int>(0);
  drawn_.clear();
  pool_.clear();
}

}  // namespace pl
