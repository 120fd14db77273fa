#include "framework/store/PlayerPrefsMgr.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace pl {
namespace {

struct IntEntry {
  std::string key;
  int value = 0;
  bool pending = false;
};

struct StringEntry {
  std::string key;
  std::string value;
  bool pending = false;
};

// Cache and pending lists share the entries: a change to a pending entry changes what the
// flush writes.
struct State {
  std::unordered_map<std::string, std::unique_ptr<IntEntry>> ints;
  std::unordered_map<std::string, std::unique_ptr<StringEntry>> strings;
  std::vector<IntEntry*> pendingInts;
  std::vector<StringEntry*> pendingStrings;
  float countdown = 1.0f;
  // Seconds to the next try while the store cannot save; doubles up to MaxRetryWait.
  float retryWait = 0.0f;
  engine::Prefs* prefs = nullptr;  // set while a started component lives
  const PlayerPrefsMgr* owner = nullptr;
};

State& S() {
  static State state;
  return state;
}

void ClearState() {
  State& s = S();
  s.pendingInts.clear();
  s.pendingStrings.clear();
  s.ints.clear();
  s.strings.clear();
  s.countdown = 1.0f;
  s.retryWait = 0.0f;
  s.prefs = nullptr;
  s.owner = nullptr;
}

constexpr float FlushWait = 1.0f;
constexpr float MaxRetryWait = 60.0f;

// Without a started component values go straight to the engine store (nothing would flush them).
engine::Prefs* DirectStore() {
  if (engine::App::Exists()) return &engine::App::Current().prefs();
  engine::Log::Error("PlayerPrefsMgr：没有可用的存储");
  return nullptr;
}

// The engine store logs when saving stops and resumes; a failed save is retried later, with
// the pending values kept there.
void SaveStore(engine::Prefs& prefs) {
  if (prefs.HasPending()) prefs.Save();
}

void WritePending() {
  State& s = S();
  if (s.prefs == nullptr) return;
  for (IntEntry* e : s.pendingInts) {
    s.prefs->SetInt(e->key, e->value);
    e->pending = false;
  }
  for (StringEntry* e : s.pendingStrings) {
    s.prefs->SetString(e->key, e->value);
    e->pending = false;
  }
  s.pendingInts.clear();
  s.pendingStrings.clear();
  SaveStore(*s.prefs);
  // A store that cannot save (full disk, read-only folder) is tried less and less often.
  if (s.prefs->IsSaving()) {
    s.retryWait = 0.0f;
  } else {
    s.retryWait = s.retryWait <= 0.0f ? FlushWait : std::min(s.retryWait * 2.0f, MaxRetryWait);
    s.countdown = s.retryWait;
  }
}

void WakeForFlush() {
  // An idle desktop loop sleeps; make sure a frame comes when the countdown runs out.
  if (engine::App::Exists())
    engine::App::Current().WakeAfter(std::max(0.0, static_cast<double>(S().countdown)) + 0.02);
}

}  // namespace

PlayerPrefsMgr::PlayerPrefsMgr() = default;

PlayerPrefsMgr::~PlayerPrefsMgr() {
  if (S().owner != this) return;
  WritePending();
  ClearState();
}

void PlayerPrefsMgr::Start() {
  State& s = S();
  if (s.owner != nullptr && s.owner != this) {
    engine::Log::Warning("PlayerPrefsMgr 已存在，忽略第二个");
    return;
  }
  ClearState();
  s.owner = this;
  s.prefs = &engine::App::Current().prefs();
}

int PlayerPrefsMgr::GetInt(const std::string& key, int defaultValue) {
  State& s = S();
  if (s.prefs == nullptr) {
    engine::Prefs* store = DirectStore();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
  }
  auto it = s.ints.find(key);
  if (it != s.ints.end()) return it->second->value;
  auto entry = std::make_unique<IntEntry>();
  entry->key = key;
  entry->value = s.prefs->GetInt(key, defaultValue);
  const int value = entry->value;
  s.ints.emplace(key, std::move(entry));
  return value;
}

int PlayerPrefsMgr::GetIntInRange(const std::string& key, int defaultValue, int min, int max) {
  const int value = GetInt(key, defaultValue);
  if (value >= min && value <= max) return value;
  engine::Log::Warning("PlayerPrefsMgr：" + key + " = " + std::to_string(value) + " 超出范围 [" + std::to_string(min) +
                       ", " + std::to_string(max) + "]，按默认值 " + std::to_string(defaultValue) + " 读取");
  // Cached as the default: later reads agree and log nothing; the store keeps its value until
  // the key is written.
  State& s = S();
  if (auto it = s.ints.find(key); it != s.ints.end()) it->second->value = defaultValue;
  return defaultValue;
}

void PlayerPrefsMgr::SetInt(const std::string& key, int value, bool now) {
  State& s = S();
  if (s.prefs == nullptr) {
    if (engine::Prefs* store = DirectStore()) {
      store->SetInt(key, value);
      SaveStore(*store);
    }
    return;
  }
  if (now && s.retryWait <= 0.0f) s.countdown = 0.0f;
  auto it = s.ints.find(key);
  IntEntry* entry = nullptr;
  if (it != s.ints.end()) {
    entry = it->second.get();
  } else {
    auto made = std::make_unique<IntEntry>();
    made->key = key;
    entry = made.get();
    s.ints.emplace(key, std::move(made));
  }
  entry->value = value;
  if (!entry->pending) {
    entry->pending = true;
    s.pendingInts.push_back(entry);
  }
  WakeForFlush();
}

std::string PlayerPrefsMgr::GetString(const std::string& key) {
  State& s = S();
  if (s.prefs == nullptr) {
    engine::Prefs* store = DirectStore();
    return store ? store->GetString(key) : std::string{};
  }
  auto it = s.strings.find(key);
  if (it != s.strings.end()) return it->second->value;
  auto entry = std::make_unique<StringEntry>();
  entry->key = key;
  entry->value = s.prefs->GetString(key);
  std::string value = entry->value;
  s.strings.emplace(key, std::move(entry));
  return value;
}

void PlayerPrefsMgr::SetString(const std::string& key, const std::string& value, bool now) {
  State& s = S();
  if (s.prefs == nullptr) {
    if (engine::Prefs* store = DirectStore()) {
      store->SetString(key, value);
      SaveStore(*store);
    }
    return;
  }
  if (now && s.retryWait <= 0.0f) s.countdown = 0.0f;
  auto it = s.strings.find(key);
  StringEntry* entry = nullptr;
  if (it != s.strings.end()) {
    entry = it->second.get();
  } else {
    auto made = std::make_unique<StringEntry>();
    made->key = key;
    entry = made.get();
    s.strings.emplace(key, std::move(made));
  }
  entry->value = value;
  if (!entry->pending) {
    entry->pending = true;
    s.pendingStrings.push_back(entry);
  }
  WakeForFlush();
}

void PlayerPrefsMgr::DeleteKey(const std::string& key) {
  State& s = S();
  engine::Prefs* store = s.prefs != nullptr ? s.prefs : DirectStore();
  if (store == nullptr) return;
  store->DeleteKey(key);
  auto it = s.strings.find(key);
  if (it != s.strings.end()) {
    StringEntry* entry = it->second.get();
    std::erase(s.pendingStrings, entry);
    s.strings.erase(it);
  }
  if (s.prefs == nullptr) SaveStore(*store);
}

void PlayerPrefsMgr::FlushNow() { WritePending(); }

bool PlayerPrefsMgr::IsSaving() {
  engine::Prefs* store = S().prefs != nullptr ? S().prefs : (engine::App::Exists() ? &engine::App::Current().prefs() : nullptr);
  return store == nullptr || store->IsSaving();
}

int PlayerPrefsMgr::PendingCount() {
  return static_cast<int>(S().pendingInts.size() + S().pendingStrings.size());
}

float PlayerPrefsMgr::Countdown() { return S().countdown; }

void PlayerPrefsMgr::Update() {
  State& s = S();
  if (s.owner != this) return;
  // The scaled frame delta: while the time scale is 0 nothing is flushed.
  s.countdown -= static_cast<float>(engine::App::Current().time().deltaTime());
  if (s.countdown >= 0.0f) return;
  s.countdown = FlushWait;
  WritePending();
}

// Leaving the foreground or quitting must not lose the last second of progress (a phone may
// kill a suspended app without a quit hook): write and save at once, whatever the time scale.
void PlayerPrefsMgr::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus && S().owner == this) WritePending();
}

void PlayerPrefsMgr::OnApplicationPause(bool paused) {
  if (paused && S().owner == this) WritePending();
}

void PlayerPrefsMgr::OnApplicationQuit() {
  if (S().owner == this) WritePending();
}

}  // namespace pl
