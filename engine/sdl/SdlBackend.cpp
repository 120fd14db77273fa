// SDL2 window and event translation. Touches leave here in drawable pixels, so on a HiDPI
// screen they match what the renderer draws.
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <chrono>
#include <cmath>
#include <string_view>

#include "engine/Log.h"

namespace engine {
namespace {

// Shown when nothing else drew a frame.
constexpr Uint8 kBackground[3] = {24, 26, 33};

}  // namespace

// Owns the SDL window and renderer and holds the touch state that Translate carries from one event
// to the next. At most one of mouseDown and fingerDown is set, so the app sees a single touch at a
// time.
struct SdlBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // Event type obtained from SDL at run time; 0 means none was available, and Wake then does
  // nothing.
  Uint32 wakeEvent = 0;
  bool mouseDown = false;
  bool fingerDown = false;
  SDL_FingerID finger = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

  // The renderer goes before the window it draws into. The subsystem quit pairs with the
  // successful init in Create, so an early return there cleans up through this destructor as well.
  ~Impl() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  // Falls back to the window size when there is no renderer yet or its output size is not usable.
  void DrawableSize(int& w, int& h) const {
    w = h = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
  }

  // Window coordinates to drawable pixels.
  void Scale(int x, int y, float& outX, float& outY) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    DrawableSize(dw, dh);
    // With a window 450 wide and 900 drawable pixels, x = 100 becomes 200. A zero window size
    // passes the coordinate through instead of dividing by zero.
    outX = ww > 0 ? static_cast<float>(x) * static_cast<float>(dw) / static_cast<float>(ww) : static_cast<float>(x);
    outY = wh > 0 ? static_cast<float>(y) * static_cast<float>(dh) / static_cast<float>(wh) : static_cast<float>(y);
  }

  bool keepsPicture = false;  // software renderer on the window surface
  // Puts the previous draw colour back, because code that draws through NativeRenderer shares this
  // renderer and its state.
  void Clear() {
    if (!renderer) return;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(renderer, kBackground[0], kBackground[1], kBackground[2], 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
  }

  // Appends at most one event. Cases that end in break reach the push at the bottom; ignored
  // events must return, or an event with no chosen kind would be delivered.
  void Translate(const SDL_Event& ev, std::vector<BackendEvent>& out) {
    using K = BackendEvent::Kind;
    BackendEvent e;
    switch (ev.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        e.kind = K::Quit;
        break;
      case SDL_APP_WILLENTERBACKGROUND: e.kind = K::Hidden; break;
      case SDL_APP_DIDENTERFOREGROUND: e.kind = K::Shown; break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: e.kind = K::Hidden; break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN: e.kind = K::Shown; break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: e.kind = K::FocusGained; break;
          case SDL_WINDOWEVENT_FOCUS_LOST: e.kind = K::FocusLost; break;
          case SDL_WINDOWEVENT_CLOSE: e.kind = K::Quit; break;
          case SDL_WINDOWEVENT_EXPOSED: e.kind = K::Exposed; break;
          // SDL sends this for size changes made by the user and by the program. The RESIZED event
          // that may follow it falls to the default, so one change is reported once. The size is
          // read in drawable pixels, not taken from the event.
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            e.kind = K::Resized;
            DrawableSize(e.width, e.height);
            break;
          default: return;
        }
        break;
      // The mouse is the finger; mouse events synthesised from touches are dropped because
      // the SDL_FINGER* events below already carry them.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return;
        if (ev.type == SDL_MOUSEBUTTONDOWN) {
          // A press during a touch is ignored and leaves mouseDown false, so its release is
          // dropped below and no end arrives without a beginning.
          if (mouseDown || fingerDown) return;
          mouseDown = true;
          e.kind = K::TouchBegan;
        } else {
          if (!mouseDown) return;
          mouseDown = false;
          e.kind = K::TouchEnded;
        }
        Scale(ev.button.x, ev.button.y, e.x, e.y);
        break;
      case SDL_KEYDOWN:
        // Escape and the Android back key both mean Back. Key repeats are dropped, so holding the
        // key sends it once.
        if (ev.key.repeat || (ev.key.keysym.sym != SDLK_ESCAPE && ev.key.keysym.sym != SDLK_AC_BACK)) return;
        e.kind = K::Back;
        break;
      case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseDown || !(ev.motion.state & SDL_BUTTON_LMASK)) return;
        e.kind = K::TouchMoved;
        Scale(ev.motion.x, ev.motion.y, e.x, e.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // One finger: the one that went down first, until it lifts.
        if (ev.type == SDL_FINGERDOWN) {
          if (fingerDown || mouseDown) return;
          fingerDown = true;
          finger = ev.tfinger.fingerId;
          e.kind = K::TouchBegan;
        } else {
          // Moves and lifts of a second finger are ignored, as are those of a finger whose press
          // was refused because the mouse was down.
          if (!fingerDown || ev.tfinger.fingerId != finger) return;
          if (ev.type == SDL_FINGERUP) fingerDown = false;
          e.kind = ev.type == SDL_FINGERUP ? K::TouchEnded : K::TouchMoved;
        }
        int dw = 0, dh = 0;
        DrawableSize(dw, dh);
        // SDL gives finger positions as fractions of the window, so they are multiplied by the
        // drawable size directly: 0.5 on 900 pixels is 450. Scale would be wrong here.
        e.x = ev.tfinger.x * static_cast<float>(dw);
        e.y = ev.tfinger.y * static_cast<float>(dh);
        break;
      }
      default:
        // Tested here because a type known only at run time cannot be a case label.
        if (wakeEvent != 0 && ev.type == wakeEvent) {
          e.kind = K::Wake;
          break;
        }
        return;
    }
    out.push_back(e);
  }
};

namespace {

// A GL driver that rasterises on the processor (Mesa's llvmpipe or softpipe: Xvfb, a machine
// without a graphics driver) pays for a whole-window draw and swap on every frame. SDL's
// software renderer draws into the window surface instead, which keeps its picture, so a frame
// costs only what changed. PAIRLINK_RENDERER=software or =accelerated overrides the choice.
// An X display without direct rendering (Xvfb, a remote display) can only rasterise GL on the
// processor: known before any GL driver is loaded, which would stay mapped for good.
bool WithoutDirectRendering(SDL_Window* window) {
  // With the variable set, detection is skipped here and in RasterisesOnTheProcessor; a value
  // other than "software" keeps the accelerated path.
  if (const char* choice = SDL_getenv("PAIRLINK_RENDERER")) return std::string_view(choice) == "software";
  SDL_SysWMinfo wm;
  // SDL needs the version filled in before the call below, which otherwise fails.
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return false;
  // Loaded by name at run time, so the program needs no link to X11. If the library or the
  // function is missing, the answer is false and the accelerated renderer is tried.
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (!x11) return false;
  using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension"));
  bool without = false;
  if (query) {
    int opcode = 0, event = 0, error = 0;
    // Either extension is enough for direct rendering, so both must be missing.
    without = !query(wm.info.x11.display, "DRI3", &opcode, &event, &error) &&
              !query(wm.info.x11.display, "DRI2", &opcode, &event, &error);
  }
  SDL_UnloadObject(x11);
  return without;
}

// Needs the renderer's GL context to be current, as it is right after Create makes it, because
// glGetString reads from the current context.
bool RasterisesOnTheProcessor(SDL_Renderer* renderer) {
  if (const char* choice = SDL_getenv("PAIRLINK_RENDERER")) return std::string_view(choice) == "software";
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  // A prefix test, so "opengles2" counts as well as "opengl". Other SDL drivers, such as Direct3D
  // or Metal, are left alone.
  if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString(kGlRenderer);
  if (!name) return false;
  const std::string_view gl(reinterpret_cast<const char*>(name));
  // Searched as substrings because the driver's name usually carries more text, such as version
  // details, around these words.
  for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (gl.find(soft) != std::string_view::npos) return true;
  return false;
}

}  // namespace

// Picks the renderer in steps: the X11 check before any GL is loaded, then an accelerated renderer
// with vsync, then the software one if GL turns out to run on the processor or no renderer came
// out.
std::unique_ptr<SdlBackend> SdlBackend::Create(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) {
    Log::Error(std::string("window could not be created: ") + SDL_GetError());
    return nullptr;
  }
  const bool software = WithoutDirectRendering(impl->window);
  if (!software)
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (software || (impl->renderer && RasterisesOnTheProcessor(impl->renderer))) {
    // A window can have one renderer at a time, so the GL one must go before the software one is
    // made.
    if (impl->renderer) SDL_DestroyRenderer(impl->renderer);
    // Keeps SDL from putting the window surface on the screen through a GL texture, which would
    // bring back the cost being avoided. It has to be set before the surface is created.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    impl->keepsPicture = impl->renderer != nullptr;
    Log::Info("graphics are drawn on the processor here: drawing into the window surface");
  }
  if (!impl->renderer) {
    Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "); using the software one");
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    impl->keepsPicture = impl->renderer != nullptr;
  }
  if (!impl->renderer) {
    Log::Error(std::string("renderer could not be created: ") + SDL_GetError());
    return nullptr;
  }
  const Uint32 wake = SDL_RegisterEvents(1);
  // SDL returns -1 cast to unsigned when no event numbers are left; it is stored as 0 so that Wake
  // and Translate need a single check.
  impl->wakeEvent = wake == static_cast<Uint32>(-1) ? 0 : wake;
  impl->Clear();
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
SdlBackend::~SdlBackend() = default;

// Seconds since Impl was constructed. The steady clock does not jump when the system time is
// changed.
double SdlBackend::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - impl_->start).count();
}

// Events caught while waiting came first, so they are handed out ahead of the queue, then cleared
// so they are delivered once.
void SdlBackend::PollEvents(std::vector<BackendEvent>& out) {
  out.insert(out.end(), pendingFromWait_.begin(), pendingFromWait_.end());
  pendingFromWait_.clear();
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) impl_->Translate(ev, out);
}

void SdlBackend::WaitForEvent(double seconds) {
  // Rounds up, so 0.0004 s waits 1 ms; rounding down to 0 would turn short waits into a busy loop.
  // Zero or negative waits become 0.
  const int ms = seconds <= 0 ? 0 : static_cast<int>(std::ceil(seconds * 1000.0));
  SDL_Event ev;
  // SDL removes the event it returns from its queue, so it is translated and kept for the next
  // PollEvents. An event Translate ignores still ends the wait.
  if (SDL_WaitEventTimeout(&ev, ms)) impl_->Translate(ev, pendingFromWait_);
}

// Pushing an event ends a running WaitForEvent. SDL_PushEvent may be called from other threads.
void SdlBackend::Wake() {
  if (impl_->wakeEvent == 0) return;
  SDL_Event ev{};
  ev.type = impl_->wakeEvent;
  SDL_PushEvent(&ev);
}

int SdlBackend::Width() const {
  int w = 0, h = 0;
  impl_->DrawableSize(w, h);
  return w;
}

int SdlBackend::Height() const {
  int w = 0, h = 0;
  impl_->DrawableSize(w, h);
  return h;
}

void SdlBackend::Present() {
  if (!impl_->renderer) return;
  SDL_RenderPresent(impl_->renderer);
  // The back buffer is undefined after presenting: start the next frame dark, so a frame
  // nobody drew shows the background. The window surface keeps its picture.
  if (!impl_->keepsPicture) impl_->Clear();
}

// Both pointers stay owned by the backend and become invalid when it is destroyed.
void* SdlBackend::NativeWindow() const { return impl_->window; }
void* SdlBackend::NativeRenderer() const { return impl_->renderer; }

}  // namespace engine
