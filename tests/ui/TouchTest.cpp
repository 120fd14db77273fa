/*
 * Sends touches into a UI root and checks which objects hear them, in which order, and when a
 * touch becomes a click. Most tests build a Scene, tap it and compare its log with the expected
 * object and event pairs. An event starts at the object that was hit and climbs through its
 * parents to the root. The last test uses the sample package's buttons instead, to follow a touch
 * through to page, sound and selection.
 */
#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GGraph.h"
#include "ui/GRoot.h"

namespace ui {
namespace {

using engine::TouchPhase;
using test::T;

// root > window (opaque 0,0 400x400) > button-like child (100,100 100x100)
struct Scene {
  // The listeners capture this scene, so it must stay where it was built and not be copied or
  // moved.
  Scene() {
    auto w = std::make_unique<GComponent>();
    w->SetName("window");
    w->SetSize(400, 400);
    w->SetOpaque(true);
    auto c = std::make_unique<GGraph>();
    c->SetName("child");
    c->SetXY(100, 100);
    c->SetSize(100, 100);
    // The plain pointers stay valid when the window is moved into the root, since only ownership
    // moves, not the objects.
    child = w->AddChild(std::move(c));
    window = static_cast<GComponent*>(root.AddChild(std::move(w)));
    for (GObject* o : {static_cast<GObject*>(&root), static_cast<GObject*>(window), child})
      for (EventType t : {EventType::TouchBegin, EventType::TouchEnd, EventType::Click})
        o->On(t, [this, o, t](EventContext& ctx) {
          log.push_back(o->Name() + ":" + std::to_string(static_cast<int>(t)));
          // One entry is added per log line, so both lists share their indexes. Tests clear only
          // the log, so the indexes match only until the first clear.
          chainAtSender.push_back(ctx.CallChain().size());
        });
  }
  // Coordinates are window pixels. A Moved event is sent only for a non-zero offset, and the
  // finger then lifts at the moved position.
  void Tap(float x, float y, float moveX = 0, float moveY = 0) {
    root.HandleTouch(T(TouchPhase::Began, x, y));
    if (moveX != 0 || moveY != 0) root.HandleTouch(T(TouchPhase::Moved, x + moveX, y + moveY));
    root.HandleTouch(T(TouchPhase::Ended, x + moveX, y + moveY));
  }
  GRoot root;
  GComponent* window = nullptr;
  GObject* child = nullptr;
  std::vector<std::string> log;
  std::vector<std::size_t> chainAtSender;
};

constexpr int kBegin = static_cast<int>(EventType::TouchBegin);
constexpr int kEnd = static_cast<int>(EventType::TouchEnd);
constexpr int kClick = static_cast<int>(EventType::Click);
// Must build the same "name:number" string as the listeners in Scene, or no comparison can match.
std::string E(const char* who, int t) { return std::string(who) + ":" + std::to_string(t); }

TEST(TouchTest, EventsBubbleFromTheHitObjectToTheRoot) {
  Scene s;
  s.Tap(150, 150);
  std::vector<std::string> want = {E("child", kBegin), E("window", kBegin), E("GRoot", kBegin),
                                   E("child", kEnd),   E("window", kEnd),   E("GRoot", kEnd),
                                   E("child", kClick), E("window", kClick), E("GRoot", kClick)};
  EXPECT_EQ(s.log, want);
  // The call chain grows as the event climbs (the window sees 2: it came through a child).
  EXPECT_EQ(s.chainAtSender[7], 2u);

  s.log.clear();
  s.Tap(10, 10);  // the window's own area
  EXPECT_EQ(s.log.front(), E("window", kBegin));
  s.log.clear();
  s.Tap(500, 500);  // nothing there: only the root hears it
  EXPECT_EQ(s.log, (std::vector<std::string>{E("GRoot", kBegin), E("GRoot", kEnd), E("GRoot", kClick)}));
}

TEST(TouchTest, StopPropagationKeepsTheEventFromAncestors) {
  Scene s;
  // The window itself still logs the click, as stopping only cuts off the objects above it, and
  // only for this event.
  s.window->On(EventType::Click, [](EventContext& ctx) { ctx.StopPropagation(); });
  s.Tap(150, 150);
  EXPECT_EQ(std::count(s.log.begin(), s.log.end(), E("GRoot", kClick)), 0);
  EXPECT_EQ(std::count(s.log.begin(), s.log.end(), E("window", kClick)), 1);
  EXPECT_EQ(std::count(s.log.begin(), s.log.end(), E("GRoot", kEnd)), 1) << "other events still bubble";
}

TEST(TouchTest, UntouchableObjectsPassTheTouchToWhatIsBelow) {
  Scene s;
  s.child->SetTouchable(false);
  s.Tap(150, 150);
  EXPECT_EQ(s.log.front(), E("window", kBegin));
  s.log.clear();
  // The child is made touchable again below, yet the touch goes to the root: an untouchable parent
  // rules out its children whatever their own setting.
  s.window->SetTouchable(false);  // the whole subtree
  s.child->SetTouchable(true);
  s.Tap(150, 150);
  EXPECT_EQ(s.log.front(), E("GRoot", kBegin));
  // An invisible object is no target either.
  s.window->SetTouchable(true);
  s.child->SetVisible(false);
  s.log.clear();
  s.Tap(150, 150);
  EXPECT_EQ(s.log.front(), E("window", kBegin));
}

// A click survives 16 units of movement and is lost at 20; the test leaves the exact limit between
// them open.
TEST(TouchTest, ClickNeedsTheFingerToStayNear) {
  struct Case { float dx, dy; bool click; };
  const Case cases[] = {{0, 0, true}, {10, 0, true}, {0, 16, true}, {20, 0, false}, {30, 30, false}};
  for (const Case& c : cases) {
    Scene s;
    int clicks = 0;
    s.child->OnClick([&](EventContext&) { ++clicks; });
    s.Tap(150, 150, c.dx, c.dy);
    EXPECT_EQ(clicks, c.click ? 1 : 0) << c.dx << "," << c.dy;
  }
  // Away and back is a drag, not a click.
  Scene s;
  int clicks = 0;
  s.child->OnClick([&](EventContext&) { ++clicks; });
  s.root.HandleTouch(T(TouchPhase::Began, 150, 150));
  // The finger goes 40 units away before it returns, so the farthest distance counts and not just
  // the place where it lifts.
  s.root.HandleTouch(T(TouchPhase::Moved, 190, 150));
  s.root.HandleTouch(T(TouchPhase::Ended, 150, 150));
  EXPECT_EQ(clicks, 0);
}

TEST(TouchTest, TheFingerIsCapturedByTheObjectItWentDownOn) {
  Scene s;
  std::vector<Vec2> moves;
  s.child->OnTouchMove([&](EventContext& ctx) { moves.push_back(ctx.position); });
  s.root.HandleTouch(T(TouchPhase::Began, 150, 150));
  // The child ends at 200, so this point is far outside it, yet the child must still get the move.
  s.root.HandleTouch(T(TouchPhase::Moved, 350, 350));  // over the window only
  s.root.HandleTouch(T(TouchPhase::Ended, 350, 350));
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], (Vec2{350, 350}));
  EXPECT_EQ(std::count(s.log.begin(), s.log.end(), E("child", kEnd)), 1);
  // The window is under the lifted finger but wasn't where it went down, so it gets no click.
  EXPECT_EQ(std::count(s.log.begin(), s.log.end(), E("window", kClick)), 0);
}

TEST(TouchTest, PixelsAreScaledAndObjectsMayDisposeThemselvesOnClick) {
  Scene s;
  s.root.SetWindowSize(450, 800);  // factor 0.625
  int clicks = 0;
  s.child->OnClick([&](EventContext&) {
    ++clicks;
    // The window is the parent of the object whose event is running, so objects must outlive the
    // dispatch that disposes them. The scene's window and child pointers must not be used after
    // this.
    s.window->Dispose();  // closes the whole window from inside its own event
  });
  // The tap is given in pixels: 150 x 0.625 = 93.75, which the root turns back into 150 in UI
  // units.
  s.Tap(150 * 0.625f, 150 * 0.625f);
  EXPECT_EQ(clicks, 1);
  // The window has left the tree as soon as the tap ends, before any Update.
  EXPECT_EQ(s.root.NumChildren(), 0);
  s.root.Update(0.016f);
  s.Tap(150 * 0.625f, 150 * 0.625f);
  EXPECT_EQ(clicks, 1);
}

TEST(TouchTest, CheckButtonTogglesAndPlaysItsSound) {
  test::UiWorld w;
  auto obj = w.root.Packages().CreateObject("Sample", "Button");
  auto* b = static_cast<GButton*>(w.root.AddChild(std::move(obj)));
  std::vector<std::string> sounds;
  w.root.SetClickSoundHook([&](std::string_view s) { sounds.emplace_back(s); });
  Controller* state = b->GetController("button");
  w.root.HandleTouch(T(TouchPhase::Began, 20, 20));
  // The page follows the finger: "down" while pressed, which also dims the background, and "up"
  // after the release.
  EXPECT_EQ(state->SelectedPage(), "down");
  EXPECT_FLOAT_EQ(b->GetChild("bg")->Alpha(), 0.6f);
  w.root.HandleTouch(T(TouchPhase::Ended, 20, 20));
  EXPECT_EQ(state->SelectedPage(), "up");
  // The sound is played once for the whole tap, not for press and release each.
  EXPECT_EQ(sounds, (std::vector<std::string>{"click"}));

  auto check = w.root.Packages().CreateObject("Sample", "CheckButton");
  auto* cb = static_cast<GButton*>(w.root.AddChild(std::move(check)));
  // Moves the check button away from the first button, which is still in the root at its starting
  // place.
  cb->SetXY(300, 300);
  w.root.HandleTouch(T(TouchPhase::Began, 310, 310));
  w.root.HandleTouch(T(TouchPhase::Ended, 310, 310));
  EXPECT_TRUE(cb->Selected());
  EXPECT_TRUE(cb->GetChild("tick")->IsVisible());
  // FireClick toggles the button just as a tap does, without any touch.
  cb->FireClick();
  EXPECT_FALSE(cb->Selected());
  EXPECT_FALSE(cb->GetChild("tick")->IsVisible());
  // The button is unselected at this point, so a tap that got through would show as selected.
  cb->SetEnabled(false);
  w.root.HandleTouch(T(TouchPhase::Began, 310, 310));
  w.root.HandleTouch(T(TouchPhase::Ended, 310, 310));
  EXPECT_FALSE(cb->Selected()) << "a disabled button ignores taps";
}

}  // namespace
}  // namespace ui
