// Runs under SDL_VIDEODRIVER=dummy (set by ctest); with DISPLAY and SDL_VIDEODRIVER=x11 it
// opens a real window.
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/App.h"

namespace engine {
namespace {

using K = BackendEvent::Kind;

// The vector is new on each call, so a test sees only what this one poll delivers and can check
// exact counts.
std::vector<BackendEvent> Poll(SdlBackend& b) {
  std::vector<BackendEvent> out;
  b.PollEvents(out);
  return out;
}

// SDL_PushEvent copies the event into its queue and returns 1 when it was added. A failed ASSERT
// here leaves only this helper, so the calling test still runs on.
void Push(SDL_Event ev) { ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError(); }

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event ev{};
  ev.type = type;
  // SDL_Event is a union and keeps x and y at different places for motion and buttons, so only the
  // member that matches the type may be filled.
  if (type == SDL_MOUSEMOTION) {
    ev.motion.which = which;
    ev.motion.x = x;
    ev.motion.y = y;
    // Each motion claims the left button is held, even one sent before any press. The backend can
    // therefore pass the mouse test only by remembering the press it saw, not by reading this
    // field.
    ev.motion.state = SDL_BUTTON_LMASK;
  } else {
    ev.button.which = which;
    ev.button.button = button;
    ev.button.x = x;
    ev.button.y = y;
  }
  return ev;
}

// Takes x and y as SDL reports touches, as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event ev{};
  ev.type = type;
  ev.tfinger.fingerId = id;
  ev.tfinger.x = x;
  ev.tfinger.y = y;
  return ev;
}

SDL_Event Window(Uint8 event) {
  SDL_Event ev{};
  ev.type = SDL_WINDOWEVENT;
  ev.window.event = event;
  return ev;
}

class SdlBackendTest : public ::testing::Test {
protected:
  void SetUp() override {
    backend = SdlBackend::Create("Pairlink");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use backend
    // without checking it again.
    ASSERT_NE(backend, nullptr);
    Poll(*backend);  // the window's own start-up events
  }
  std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, OpensPortraitWindowWithRendererAndPresents) {
  EXPECT_EQ(backend->Width(), 450);
  EXPECT_EQ(backend->Height(), 800);
  EXPECT_NE(backend->NativeRenderer(), nullptr);
  auto* window = static_cast<SDL_Window*>(backend->NativeWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Pairlink");
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);
  backend->Present();
  backend->Present();
  const double t0 = backend->Now();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GT(backend->Now(), t0);
}

TEST_F(SdlBackendTest, EscapeAndTheBackKeyAreBackOnceEachPress) {
  // Of the four keys pushed below, the repeat and the letter are dropped, which leaves two Back
  // events.
  const auto key = [](SDL_Keycode sym, bool repeat = false) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = sym;
    ev.key.repeat = repeat ? 1 : 0;
    return ev;
  };
  Push(key(SDLK_ESCAPE));
  Push(key(SDLK_ESCAPE, true));  // held down: no second press
  Push(key(SDLK_a));
  Push(key(SDLK_AC_BACK));
  auto events = Poll(*backend);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, K::Back);
  EXPECT_EQ(events[1].kind, K::Back);
}

// Nine pushes must come out as one began, moved, ended sequence. The dropped events use other
// coordinates, such as 99 and 98, so one that slipped through would show in the values as well as
// in the count.
TEST_F(SdlBackendTest, MouseIsTheFingerAndTouchMiceAreDropped) {
  Push(Mouse(SDL_MOUSEMOTION, 1, 1));                           // no button held: nothing
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 99, 99, SDL_TOUCH_MOUSEID));  // synthesised from a touch
  Push(Mouse(SDL_MOUSEBUTTONUP, 99, 99, SDL_TOUCH_MOUSEID));
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 98, 98, 0, SDL_BUTTON_RIGHT));
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  Push(Mouse(SDL_MOUSEMOTION, 30, 40));
  Push(Mouse(SDL_MOUSEMOTION, 31, 41, SDL_TOUCH_MOUSEID));
  Push(Mouse(SDL_MOUSEBUTTONUP, 50, 60));
  Push(Mouse(SDL_MOUSEBUTTONUP, 50, 60));  // already up
  auto events = Poll(*backend);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, K::TouchBegan);
  EXPECT_FLOAT_EQ(events[0].x, 10);
  EXPECT_FLOAT_EQ(events[0].y, 20);
  EXPECT_EQ(events[1].kind, K::TouchMoved);
  EXPECT_FLOAT_EQ(events[1].x, 30);
  EXPECT_EQ(events[2].kind, K::TouchEnded);
  EXPECT_FLOAT_EQ(events[2].y, 60);
}

TEST_F(SdlBackendTest, FirstFingerOnlyInDrawablePixels) {
  // Fractions are scaled by the 450 x 800 window: 0.5 * 450 = 225 and 0.25 * 800 = 200. Finger 8
  // lifts while finger 7 is still down, and that must not end the touch.
  Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  Push(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));    // second finger
  Push(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
  Push(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
  Push(Finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
  Push(Finger(SDL_FINGERUP, 7, 1.0f, 1.0f));
  auto events = Poll(*backend);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, K::TouchBegan);
  EXPECT_FLOAT_EQ(events[0].x, 225);
  EXPECT_FLOAT_EQ(events[0].y, 200);
  EXPECT_EQ(events[1].kind, K::TouchMoved);
  EXPECT_FLOAT_EQ(events[1].y, 400);
  EXPECT_EQ(events[2].kind, K::TouchEnded);
  EXPECT_FLOAT_EQ(events[2].x, 450);
}

// Minimizing and hiding both read as Hidden, restoring and showing as Shown. A window close and
// SDL_QUIT each give their own Quit, so ten pushes without the move make nine kinds.
TEST_F(SdlBackendTest, WindowEventsAndQuit) {
  Push(Window(SDL_WINDOWEVENT_MINIMIZED));
  Push(Window(SDL_WINDOWEVENT_RESTORED));
  Push(Window(SDL_WINDOWEVENT_HIDDEN));
  Push(Window(SDL_WINDOWEVENT_SHOWN));
  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  Push(Window(SDL_WINDOWEVENT_SIZE_CHANGED));
  Push(Window(SDL_WINDOWEVENT_MOVED));  // ignored
  Push(Window(SDL_WINDOWEVENT_CLOSE));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  std::vector<K> kinds;
  for (const auto& e : Poll(*backend)) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<K>{K::Hidden, K::Shown, K::Hidden, K::Shown, K::FocusLost, K::FocusGained,
                                   K::Resized, K::Quit, K::Quit}));
}

TEST_F(SdlBackendTest, WakeFromAnotherThreadEndsTheWaitAndTheEventIsKept) {
  std::thread waker([&] { backend->Wake(); });
  // Joining first puts the wake event in the queue before the wait starts, so the result does not
  // depend on thread timing and the 30 seconds are only an upper limit.
  waker.join();
  backend->WaitForEvent(30.0);  // returns because the wake event is already queued
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 1, 2));
  // SDL may end the poll after a wait early; the rest comes with the next poll.
  auto events = Poll(*backend);
  for (const auto& e : Poll(*backend)) events.push_back(e);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, K::Wake) << "the event that ended the wait comes first";
  EXPECT_EQ(events[1].kind, K::TouchBegan);
  backend->WaitForEvent(0.01);  // nothing queued: times out
  EXPECT_TRUE(Poll(*backend).empty());
}

TEST(SdlAppTest, AppRunsFramesOnTheWindow) {
  auto backend = SdlBackend::Create("Pairlink");
  ASSERT_NE(backend, nullptr);
  AppConfig config;
  config.prefsFile = ":memory:";
  config.idleWakeSeconds = 0.01;
  // No device is passed in, yet app.device() must work and report the size of the backend's
  // window.
  App app(config, std::move(backend), nullptr);
  EXPECT_EQ(app.device().Screen().width, 450);
  EXPECT_EQ(app.device().Screen().height, 800);
  // With SDL video up the clipboard goes through SDL.
  app.device().SetClipboard("share text 中");
  // SDL allocates the returned text, and the caller has to give it back with SDL_free.
  char* viaSdl = SDL_GetClipboardText();
  EXPECT_STREQ(viaSdl, "share text 中");
  SDL_free(viaSdl);
  EXPECT_EQ(app.device().GetClipboard(), "share text 中");
  int rendered = 0;
  app.SetRenderHook([&](bool) { ++rendered; return true; });
  app.Run(3);
  EXPECT_EQ(rendered, 3);
  EXPECT_EQ(app.time().frameCount(), 3);
}

}  // namespace
}  // namespace engine
