/*
 * Ties the backend, device, prefs, network client and game objects into one running program. Run
 * repeats Frame until a quit; Frame takes in events, delivers messages, input and network results,
 * updates the components and presents, and Run then sleeps to the frame rate or waits for an
 * event. A quit asked for during a frame is carried out at its end, and shutDown_ keeps the
 * shutdown from running twice. One App may exist at a time, reached through Current.
 */
#include "engine/App.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"

namespace engine {
namespace {

App* g_current = nullptr;

// Programmer misuse: stop with a message naming the mistake, in every build type.
void Require(bool condition, const char* mistake) {
  if (condition) return;
  std::fprintf(stderr, "engine::App misuse: %s\n", mistake);
  std::abort();
}

std::uint32_t SeedFrom(unsigned seed) {
  // Seed 0 asks for one from the clock. Folding the upper half into the lower lets both affect the
  // 32-bit result: 0x100000005 gives 5 ^ 1 = 4.
  if (seed != 0) return seed;
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) ^
                                    (static_cast<std::uint64_t>(ticks) >> 32));
}

std::string JoinData(const std::string& dataPath, const std::string& file) {
  // The in-memory marker is not a file name and must not be joined to a folder.
  if (file == ":memory:" || dataPath.empty()) return file;
  return (std::filesystem::path(dataPath) / file).string();
}

std::unique_ptr<Backend> OrHeadless(std::unique_ptr<Backend> backend) {
  if (backend) return backend;
  return std::make_unique<HeadlessBackend>();
}

}  // namespace

App::App(AppConfig config, std::unique_ptr<Backend> backend, std::unique_ptr<Device> device)
    : config_(std::move(config)),
      backend_(OrHeadless(std::move(backend))),
      device_(std::move(device)),
      resources_(config_.assetRoot),
      random_(SeedFrom(config_.seed)) {
  Require(g_current == nullptr, "only one engine::App may exist at a time");
  g_current = this;
  // The folder comes first because the log, prefs and crash files are placed in it. A failure is
  // logged and the start goes on.
  if (!config_.dataPath.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(config_.dataPath, ec);
    if (ec) Log::Error("data folder " + config_.dataPath + " not created: " + ec.message());
  }
  if (!config_.logFile.empty()) Log::SetFile(JoinData(config_.dataPath, config_.logFile));
  // Without a device from the caller, the backend decides: a headless one gets the fake device, a
  // windowed one the desktop device.
  if (!device_) {
    if (backend_->IsHeadless()) device_ = std::make_unique<FakeDevice>(config_.dataPath);
    else device_ = std::make_unique<DesktopDevice>(config_.dataPath);
  }
  if (auto* desktop = dynamic_cast<DesktopDevice*>(device_.get()); desktop && !backend_->IsHeadless()) {
    // The window's real size replaces the device's own, while the other metrics are kept.
    ScreenMetrics m = desktop->Screen();
    m.width = backend_->Width();
    m.height = backend_->Height();
    desktop->SetScreen(m);
  }
  if (config_.dataPath.empty() && config_.prefsFile != ":memory:") {
    // No data folder: never drop a store into whatever the working folder is.
    Log::Warning("no data folder given: prefs are kept in memory only");
    prefs_ = Prefs::Open(":memory:");
  } else {
    prefs_ = Prefs::Open(JoinData(config_.dataPath, config_.prefsFile));
  }
  if (config_.catchFatalSignals && !config_.dataPath.empty())
    crashGuard_ = std::make_unique<CrashGuard>(JoinData(config_.dataPath, CrashGuard::FileName));
  Backend* b = backend_.get();
  // Wakes the main loop out of WaitForEvent, so a finished request need not wait for the idle
  // timeout.
  http_ = std::make_unique<HttpClient>([b] { b->Wake(); });
  // Keeps the time before this point out of the first frame's step.
  lastFrameTime_ = backend_->Now();
}

App::~App() {
  // Completes a quit that was asked for but not yet carried out. Without a call to Quit, the
  // components get no OnApplicationQuit.
  if (quit_ && !shutDown_) Shutdown();
  // Components may still reach App::Current() while they are destroyed; newest first.
  while (!objects_.empty()) objects_.pop_back();
  // The client's wake callback holds a plain pointer to the backend, so the client goes while the
  // backend still exists.
  http_.reset();
  if (!config_.logFile.empty()) Log::SetFile("");
  g_current = nullptr;
}

App& App::Current() {
  Require(g_current != nullptr, "App::Current() called with no App alive");
  return *g_current;
}

bool App::Exists() { return g_current != nullptr; }

GameObject& App::CreateObject(const std::string& name) {
  objects_.push_back(std::make_unique<GameObject>(name));
  return *objects_.back();
}

// With duplicate names, the object created first is found.
GameObject* App::FindObject(const std::string& name) const {
  for (const auto& o : objects_)
    if (o->name() == name) return o.get();
  return nullptr;
}

void App::SendMessage(const std::string& object, const std::string& method, const std::string& argument) {
  messages_.push_back({object, method, argument});
}

void App::DeliverMessages() {
  std::vector<PendingMessage> batch;
  // The queue is emptied before delivery, so messages sent by a handler wait for the next delivery
  // and do not disturb this loop.
  batch.swap(messages_);
  for (const PendingMessage& m : batch) {
    GameObject* target = FindObject(m.object);
    if (!target) {
      Log::Warning("message " + m.method + " for missing object " + m.object + " dropped");
      continue;
    }
    target->SendMessage(m.method, m.argument);
  }
}

template <typename F>
void App::ForEachComponent(F&& f) {
  // Index loops: hooks may create objects or add components while we walk.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    // Each object has its own allocation, so this reference survives growth of objects_ during the
    // walk.
    GameObject& o = *objects_[i];
    for (std::size_t j = 0; j < o.components().size(); ++j) f(*o.components()[j]);
  }
}

void App::WakeAfter(double seconds) {
  const double at = backend_->Now() + (seconds > 0 ? seconds : 0);
  // Keeps the earliest request, with 0 meaning none: at time 4.0 a request for 2 seconds does not
  // replace a wake set for 5.0.
  if (wakeAt_ == 0 || at < wakeAt_) wakeAt_ = at;
}

void App::SetForeground(bool focus, bool visible) {
  // Only a hidden (minimized) window is in the background: a desktop window that lost the
  // focus to another one is still on screen and keeps playing.
  const bool wasActive = visible_;
  focus_ = focus;
  visible_ = visible;
  const bool active = visible_;
  if (active == wasActive) return;
  // The hooks run before the save, so prefs that components write while pausing are stored too. On
  // return the pause and focus hooks run in the opposite order.
  if (!active) {
    ForEachComponent([](Component& c) { c.OnApplicationFocus(false); });
    ForEachComponent([](Component& c) { c.OnApplicationPause(true); });
    // A phone may kill a backgrounded app without notice.
    prefs_->Save();
  } else {
    ForEachComponent([](Component& c) { c.OnApplicationPause(false); });
    ForEachComponent([](Component& c) { c.OnApplicationFocus(true); });
    frameRequested_ = true;
    mustDraw_ = true;
  }
}

void App::HandleEvent(const BackendEvent& e) {
  using K = BackendEvent::Kind;
  switch (e.kind) {
    case K::Quit: Quit(); break;
    // Each window event changes one of the two flags and passes the other on as it was.
    case K::FocusGained: SetForeground(true, visible_); break;
    case K::FocusLost: SetForeground(false, visible_); break;
    case K::Hidden: SetForeground(focus_, false); break;
    case K::Shown: SetForeground(focus_, true); break;
    case K::TouchBegan: input_.Push({TouchPhase::Began, e.x, e.y}); break;
    case K::TouchMoved: input_.Push({TouchPhase::Moved, e.x, e.y}); break;
    case K::TouchEnded: input_.Push({TouchPhase::Ended, e.x, e.y}); break;
    case K::Resized:
      if (auto* desktop = dynamic_cast<DesktopDevice*>(device_.get())) {
        ScreenMetrics m = desktop->Screen();
        m.width = e.width;
        m.height = e.height;
        desktop->SetScreen(m);
      }
      frameRequested_ = true;
      mustDraw_ = true;
      break;
    case K::Exposed:
      frameRequested_ = true;
      mustDraw_ = true;
      break;
    // Nothing to do: its arrival has already ended the wait in Run.
    case K::Wake: break;
    case K::Back:
      input_.PushBack();
      frameRequested_ = true;
      break;
  }
}

void App::Frame() {
  inFrame_ = true;
  // Cleared before the events and updates, so a request made during this frame still counts for
  // the next.
  frameRequested_ = false;
  events_.clear();
  backend_->PollEvents(events_);
  for (const BackendEvent& e : events_) HandleEvent(e);
  const double now = backend_->Now();
  // A wake that is due is dropped before the updates, which may then set a new one.
  if (wakeAt_ != 0 && wakeAt_ <= now) wakeAt_ = 0;

  const auto runPreUpdateHooks = [this] {
    for (std::size_t i = 0; i < preUpdateHooks_.size(); ++i) {
      // Copied, so a hook that changes the list does not destroy itself while it runs.
      auto hook = preUpdateHooks_[i];
      hook();
    }
  };
  // In the background, messages stay queued and lastFrameTime_ stands still, so the first frame
  // after the return passes the whole gap to Advance.
  if (!IsForeground() && !quit_) {
    // Not game updates: an automation script must be able to bring the app back.
    runPreUpdateHooks();
  } else if (!quit_) {
    DeliverMessages();
    time_.Advance(now - lastFrameTime_);
    lastFrameTime_ = now;
    runPreUpdateHooks();
    // Input and network results are handed out before the updates, so components can act on them
    // in the same frame.
    input_.Deliver();
    http_->DispatchCompletions();
    ForEachComponent([this](Component& c) {
      // Caught per component, so one that throws does not keep the rest from updating.
      try {
        c.Update();
      } catch (const std::exception& e) {
        CaughtException(e.what());
      } catch (...) {
        CaughtException("unknown exception");
      }
    });
    // Cleared before the render hook runs, so a draw demanded inside it is kept for the next
    // frame. Without a hook each foreground frame is presented; a hook returning false skips it.
    const bool mustDraw = std::exchange(mustDraw_, false);
    if (!renderHook_ || renderHook_(mustDraw)) backend_->Present();
  }
  inFrame_ = false;
  if (quit_ && !shutDown_) Shutdown();
}

std::optional<std::string> App::TakeCrashReport() {
  if (config_.dataPath.empty()) return std::nullopt;
  return CrashGuard::Take(JoinData(config_.dataPath, CrashGuard::FileName));
}

void App::CaughtException(const std::string& what) {
  if (exceptionHook_)
    exceptionHook_(what);
  else
    Log::Error("uncaught exception: " + what);
}

void App::Quit() {
  quit_ = true;
  // Inside a frame only the flag is set, so components do not receive OnApplicationQuit in the
  // middle of their updates; Frame shuts down once it is done.
  if (!inFrame_ && !shutDown_) Shutdown();
}

void App::Shutdown() {
  // Set first, so a Quit called from one of the hooks below does not start a second shutdown. The
  // prefs are saved after the hooks to include what they write.
  shutDown_ = true;
  ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
  if (!prefs_->Save()) Log::Error("prefs not saved at quit");
}

void App::Run(long maxFrames) {
  long frames = 0;
  while (!quit_) {
    const double start = backend_->Now();
    Frame();
    ++frames;
    // A maxFrames of 0 or less sets no limit.
    if (quit_ || (maxFrames > 0 && frames >= maxFrames)) break;
    if (backend_->IsHeadless()) continue;

    const double now = backend_->Now();
    if (IsForeground() && (frameRequested_ || input_.HasQueued())) {
      const int fps = time_.targetFrameRate() > 0 ? time_.targetFrameRate() : 60;
      // At 60 frames a second a frame has about 16.7 ms; if the work took 4 ms, the loop sleeps
      // 12.7 ms.
      const double rest = 1.0 / fps - (now - start);
      if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
      continue;
    }
    double wait = config_.idleWakeSeconds;
    // A planned wake shortens the idle wait: one due in 0.25 s cuts an idle time of 1 s to 0.25 s.
    // It is ignored in the background, and an overdue one starts the next frame at once.
    if (wakeAt_ != 0 && IsForeground()) wait = std::min(wait, wakeAt_ - now);
    if (wait > 0) backend_->WaitForEvent(wait);
  }
}

}  // namespace engine
