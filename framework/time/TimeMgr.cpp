/*
 * Keeps the game clock and calls the timer callbacks from it. Timers of one kind form a linked
 * chain headed by an entry in top_; Update takes the heads in order and hands each chain to
 * RunIntervals or RunPerFrame. Start must run before timers are added, because it sets the time
 * they count from, clears the chains and puts in the root of the interval chain.
 */
#include "framework/time/TimeMgr.h"

#include <limits>

#include "engine/App.h"
#include "engine/Log.h"

namespace pl {
namespace {

TimeMgr* g_instance = nullptr;

constexpr std::int32_t kRootInterval = std::numeric_limits<std::int32_t>::max();

std::int32_t TruncateMs(float ms) {
  // The negated test also catches NaN. 2147483520 is the largest float below 2^31; from there up
  // the result is the int32 maximum, as casting a float beyond the range is undefined.
  if (!(ms < 2147483520.0f)) return std::numeric_limits<std::int32_t>::max();
  return ms > 0.0f ? static_cast<std::int32_t>(ms) : 0;
}

// The head is called too, since in per-frame chains it is a real timer. The next pointer is read
// after the call, so an entry the callback appends to this chain is reached in the same pass.
void CallChain(TimerEntry* head, int i, float f) {
  for (TimerEntry* e = head; e != nullptr; e = e->next)
    if (e->callback) e->callback(i, f);
}

}  // namespace

TimeMgr::TimeMgr() = default;

TimeMgr::~TimeMgr() {
  // Only the started instance clears the shared state; destroying another one leaves the clock
  // alone.
  if (g_instance != this) return;
  g_instance = nullptr;
  MsTime = 0;
}

TimeMgr* TimeMgr::Instance() { return g_instance; }

void TimeMgr::Start() {
  g_instance = this;
  auto& app = engine::App::Current();
  _TimeSp = 1.0f;
  currentTime = static_cast<float>(app.time().time() * 1000.0);
  MsTime = TruncateMs(currentTime);
  top_.clear();
  app.time().setTargetFrameRate(app.device().Screen().refreshRate);
  // Root of the interval chain: never due, never fires, only heads the chain.
  Append(Make(TimerFlag::InterTimer, nullptr, kRootInterval, 1));
}

TimerEntry* TimeMgr::Make(TimerFlag kind, TimerEntry::Callback callback, std::int32_t interval,
                          std::int32_t countLimit) {
  TimerEntry* entry = nullptr;
  if (!free_.empty()) {
    entry = free_.back();
    free_.pop_back();
    *entry = TimerEntry{};
  } else {
    // Held by unique_ptr so that entries keep their address when the vector grows; chains and
    // handles are raw pointers.
    entries_.push_back(std::make_unique<TimerEntry>());
    entry = entries_.back().get();
  }
  entry->kind = kind;
  entry->callback = std::move(callback);
  entry->lastTime = currentTime;
  entry->interval = interval;
  entry->intervalCopy = interval;
  entry->countLimit = countLimit;
  return entry;
}

void TimeMgr::Append(TimerEntry* entry) {
  for (TimerEntry* head : top_) {
    if (head->kind != entry->kind) continue;
    TimerEntry* tail = head;
    while (tail->next != nullptr) tail = tail->next;
    tail->next = entry;
    return;
  }
  top_.push_back(entry);
}

TimerEntry* TimeMgr::AddInterval(TimerEntry::Callback callback, std::int32_t intervalMs, std::int32_t countLimit) {
  TimerEntry* entry = Make(TimerFlag::InterTimer, std::move(callback), intervalMs, countLimit);
  Append(entry);
  return entry;
}

TimerEntry* TimeMgr::AddPerFrame(TimerFlag kind, TimerEntry::Callback callback) {
  // An interval timer made here would have interval 0 and be due on every frame.
  if (kind == TimerFlag::InterTimer) {
    engine::Log::Error("AddPerFrame 需要 Float、Index 或 Share 类型");
    return nullptr;
  }
  TimerEntry* entry = Make(kind, std::move(callback), 0, -1);
  Append(entry);
  return entry;
}

void TimeMgr::Stop(TimerEntry* entry) {
  if (entry == nullptr) return;
  // With a limit of 0 the counter test in RunIntervals fails at the next due time, and the entry
  // is unlinked there.
  entry->countLimit = 0;
  entry->fireCounter = 0;
}

void TimeMgr::Update() {
  engine::Time& time = engine::App::Current().time();
  time.setTimeScale(_TimeSp);
  currentTime = static_cast<float>(time.time() * 1000.0);
  MsTime = TruncateMs(currentTime);
  // Heads added by a callback wait for the next frame.
  const std::size_t count = top_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TimerEntry* head = top_[i];
    if (head->kind == TimerFlag::InterTimer)
      RunIntervals(head);
    else
      RunPerFrame(head);
  }
}

// prev trails cur so that a finished entry can be cut out of the singly linked chain; the root
// gives even the first timer a predecessor.
void TimeMgr::RunIntervals(TimerEntry* root) {
  TimerEntry* prev = root;
  TimerEntry* cur = root->next;
  while (cur != nullptr) {
    // With interval 100, lastTime 0 and currentTime 250 the timer fires once and lastTime becomes
    // 100, so it is due again on the next frame.
    if (currentTime - cur->lastTime >= static_cast<float>(cur->interval)) {
      // One interval per frame: a timer that fell behind catches up over the next frames.
      cur->lastTime += static_cast<float>(cur->interval);
      if (cur->callback) {
        // With a limit of 3 the counter passes at 0, 1 and 2. The fourth due time does not fire
        // but removes the entry, so it stays linked for one interval after its last call.
        const bool fire = cur->countLimit == -1 || cur->fireCounter++ < cur->countLimit;
        if (!fire) {
          prev->next = cur->next;
          cur->next = nullptr;
          cur->linked = false;
          // Captured state goes now, not when the entry is next used.
          cur->callback = nullptr;
          free_.push_back(cur);
          cur = prev->next;
          continue;
        }
        cur->callback(0, currentTime);
      }
    }
    prev = cur;
    cur = cur->next;  // read after the callback: entries it appended are looked at too
  }
}

void TimeMgr::RunPerFrame(TimerEntry* head) {
  const float elapsed = currentTime - head->lastTime;
  switch (head->kind) {
    case TimerFlag::Float:
      head->lastTime = currentTime;
      CallChain(head, 0, elapsed);
      break;
    case TimerFlag::Index: {
      // At 40 ms elapsed this is 2 steps: the callbacks get 32 and 8 ms stay for the next frame.
      const int steps = static_cast<int>(elapsed / 16.0f);
      head->stepAccumulator += steps;
      head->lastTime += 16.0f * static_cast<float>(steps);  // the remainder carries over
      CallChain(head, 16 * steps, 0.0f);
      break;
    }
    case TimerFlag::Share: {
      const int steps = static_cast<int>(elapsed / 16.0f);
      // This range covers lags from 96 ms to just under 4816 ms; anything shorter or longer goes
      // out whole. At 200 ms the callbacks get 80 and 120 ms remain.
      if (steps >= 6 && steps <= 300) {
        // A lag is paid out in 80 ms slices over the following frames.
        head->lastTime += 80.0f;
        CallChain(head, 0, 80.0f);
      } else {
        head->lastTime = currentTime;
        CallChain(head, 0, elapsed);
      }
      break;
    }
    case TimerFlag::InterTimer:
      break;
  }
}

}  // namespace pl
