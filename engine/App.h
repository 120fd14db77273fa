// The engine application: owns the services and the objects, and runs the frame loop.
// One App exists per run (App::Current()); tests make their own with a headless backend.
//
// A frame: poll backend events (focus, touches, quit) -> queued SendMessage deliveries ->
// advance Time (delta capped, scaled) -> pre-update hooks -> deliver touches -> dispatch
// HTTP completions -> Update every component (creation order) -> render hook -> present,
// when the hook drew (a window keeps its last picture until something changes).
// In the background (hidden or minimized; a window that only lost the focus is not) a frame
// only polls events and runs the pre-update hooks: components got OnApplicationFocus(false)
// and OnApplicationPause(true) on the way in, and prefs were saved.
// Run() sleeps in the backend while nothing asked for frames (RequestFrame) and no
// wake-up is due (WakeAfter), instead of spinning; the headless backend never sleeps.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/CrashGuard.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/WallClock.h"

namespace engine {

struct AppConfig {
  std::string assetRoot;            // folder holding cfg/, UI/, ...
  std::string dataPath;             // saves, logs; created when missing
  std::string prefsFile = "prefs.sqlite";  // under dataPath; ":memory:" (or no dataPath) for none
  unsigned seed = 0;                // 0 = from the clock
  double idleWakeSeconds = 0.5;     // longest sleep while idle
  std::string logFile;              // under dataPath; empty = no log file
  // Fatal signals leave a report under dataPath for the next start (the game executable
  // only: the handlers are process-wide).
  bool catchFatalSignals = false;
};

class App {
public:
  // A null backend gives a HeadlessBackend; a null device a FakeDevice (headless) or a
  // DesktopDevice (windowed).
  App(AppConfig config, std::unique_ptr<Backend> backend, std::unique_ptr<Device> device);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& Current();   // asserts that an App exists
  static bool Exists();

  GameObject& CreateObject(const std::string& name);
  GameObject* FindObject(const std::string& name) const;
  // Queued engine message to a named object, delivered at the start of the next frame.
  void SendMessage(const std::string& object, const std::string& method, const std::string& argument);

  // Runs until Quit() or the window closes; maxFrames > 0 stops after that many frames.
  void Run(long maxFrames = 0);
  // One frame now (the headless backend advances its clock by its step first).
  void Frame();
  // Ends the run: at the end of the current frame (or at once outside a frame) every
  // component gets OnApplicationQuit, then prefs are saved. Runs once.
  void Quit();
  bool QuitRequested() const { return quit_; }

  // Animation in progress: do not sleep before the next frame.
  void RequestFrame() { frameRequested_ = true; }
  // Make sure a frame runs within `seconds` (a timer due, a pending flush).
  void WakeAfter(double seconds);
  // Focused and visible.
  bool HasFocus() const { return focus_ && visible_; }
  // Not hidden or minimized (focused or not). Components are updated only then.
  bool IsForeground() const { return visible_; }

  // Hooks for the layers above (the renderer, the automation runner). Pre-update hooks also
  // run in the background; the render hook does not. The render hook answers whether it
  // drew; `mustDraw` is set when the window lost its picture (exposed, resized, shown).
  using RenderHook = std::function<bool(bool mustDraw)>;
  void SetRenderHook(RenderHook hook) { renderHook_ = std::move(hook); }
  // An exception out of a component's Update is caught at the frame loop and handed here
  // (the remote error log); without a hook it is logged as an error. The frame goes on.
  using ExceptionHook = std::function<void(const std::string& what)>;
  void SetExceptionHook(ExceptionHook hook) { exceptionHook_ = std::move(hook); }
  // The fatal-signal report an earlier run left in the data folder, removed from disk (see
  // CrashGuard::Take); nullopt when there is none or no data folder.
  std::optional<std::string> TakeCrashReport();
  void AddPreUpdateHook(std::function<void()> hook) { preUpdateHooks_.push_back(std::move(hook)); }

  Time& time() { return time_; }
  WallClock& clock() { return clock_; }
  Input& input() { return input_; }
  Prefs& prefs() { return *prefs_; }
  Resources& resources() { return resources_; }
  Random& random() { return random_; }
  HttpClient& http() { return *http_; }
  Device& device() { return *device_; }
  Backend& backend() { return *backend_; }
  const AppConfig& config() const { return config_; }

private:
  void HandleEvent(const BackendEvent& e);
  // Applies a focus/visibility change and runs the background hooks when the state flips.
  void SetForeground(bool focus, bool visible);
  template <typename F> void ForEachComponent(F&& f);
  void DeliverMessages();
  void Shutdown();

  AppConfig config_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Device> device_;
  Time time_;
  WallClock clock_;
  Input input_;
  std::unique_ptr<Prefs> prefs_;
  Resources resources_;
  Random random_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<CrashGuard> crashGuard_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  struct PendingMessage { std::string object, method, argument; };
  std::vector<PendingMessage> messages_;
  RenderHook renderHook_;
  ExceptionHook exceptionHook_;
  void CaughtException(const std::string& what);
  std::vector<std::function<void()>> preUpdateHooks_;
  std::vector<BackendEvent> events_;
  double lastFrameTime_ = 0;
  double wakeAt_ = 0;
  bool frameRequested_ = true;
  bool mustDraw_ = true;
  bool focus_ = true;
  bool visible_ = true;
  bool quit_ = false;
  bool shutDown_ = false;
  bool inFrame_ = false;
};

}  // namespace engine
