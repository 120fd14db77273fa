/*
 * Turns two bus messages into batches of pooled flying icons and steps them until they land. Both
 * handlers append to one list, which Step walks backwards, removing landed icons as it goes. A
 * message of the wrong record type is answered with null and starts nothing.
 */
#include "framework/effects/BeizerMgr.h"

#include "engine/App.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/MsgVecRecords.h"
#include "framework/bus/RecordAs.h"
#include "framework/effects/Beizer.h"
#include "framework/pool/ObjectPool.h"
#include "ui/GObject.h"
#include "ui/GTween.h"

namespace pl {

BeizerMgr::~BeizerMgr() {
  // Icons still in flight go back to the pool here; their callbacks are not run by this loop.
  for (Beizer* b : icons_) ObjectPool::Release(b);
}

void BeizerMgr::InitMgr() {
  Register(MsgId::PlayLoopBeizer, [this](IMsg* m) { return OnPlayLoopBeizer(m); });
  Register(MsgId::PlayBeizer, [this](IMsg* m) { return OnPlayBeizer(m); });
}

engine::Random& BeizerMgr::Rng() { return engine::App::Exists() ? engine::App::Current().random() : ownRandom_; }

IMsgResult* BeizerMgr::OnPlayLoopBeizer(IMsg* msg) {
  auto* m = RecordAs<MsgCbVec2Img>(msg);
  if (m == nullptr) return nullptr;
  // The bound is inclusive: _Num 3 gives delays 0, 100, 200 and 300, and a negative _Num gives no
  // icons.
  for (int i = 0; i <= m->_Num; ++i) {
    auto* b = ObjectPool::Get<Beizer>();
    b->Setup(m->_Vec2Start, m->_Vec2End, i == m->_Num ? m->_Cb : nullptr, i * LoopDelayMs,
             static_cast<float>(m->_RandomDir), m->_Img, m->_Scale, m->_URL);
    icons_.push_back(b);
  }
  return MsgRstInt::One();
}

IMsgResult* BeizerMgr::OnPlayBeizer(IMsg* msg) {
  auto* m = RecordAs<MsgCbVec2Img>(msg);
  if (m == nullptr) return nullptr;
  engine::Random& rng = Rng();
  for (int i = 0; i < BurstCount; ++i) {
    auto* b = ObjectPool::Get<Beizer>();
    int delay = rng.Range(0, 500);
    int offset = rng.Range(-200, 200);
    // The callback goes to the last icon created, not the last to land. Delays are random, so
    // others may still be flying when it runs.
    b->Setup(m->_Vec2Start, m->_Vec2End, i == BurstCount - 1 ? m->_Cb : nullptr, delay, static_cast<float>(offset),
             m->_Img, 1, m->_URL);
    icons_.push_back(b);
  }
  return MsgRstInt::One();
}

bool BeizerMgr::OnUpdate(float elapsedMs) {
  double ms = engine::App::Exists() ? engine::App::Current().time().deltaTime() * 1000.0 : elapsedMs;
  // The fraction of a millisecond is dropped, not carried over: 16.7 becomes 16.
  Step(static_cast<int>(ms));
  return true;
}

void BeizerMgr::Step(int elapsedMs) {
  // Last added first; icons added by a landing callback wait for the next frame.
  for (std::size_t i = icons_.size(); i-- > 0;) {
    // The pointer is held apart from the list because a landing callback may append to icons_ and
    // move its storage; index i stays valid.
    Beizer* b = icons_[i];
    if (!b->Step(elapsedMs)) continue;
    if (ui::GObject* img = b->TargetImage()) {
      img->TweenScale({1.8f, 1.8f}, 0.1f).SetEase(ui::EaseType::Linear).OnComplete([img](ui::GTweener&) {
        img->TweenScale({1, 1}, 0.1f).SetEase(ui::EaseType::Linear);
      });
      MsgBus::PostInt2(MsgId::SetVibrator, 15, 170);
    }
    // Read before Release, after which the icon belongs to the pool and may be reset or reused.
    bool coin = b->URL().empty();
    ObjectPool::Release(b);
    // Erasing at i shifts only entries already visited, so the lower indices still to come are
    // unaffected.
    icons_.erase(icons_.begin() + static_cast<std::ptrdiff_t>(i));
    MsgBus::PlayClipSound(coin ? CoinSound : IconSound, 1);
  }
}

}  // namespace pl
