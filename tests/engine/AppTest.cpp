/*
 * Drives a whole App through a headless backend, with injected events and a clock moved by hand,
 * so frame order, game time, focus, messages, drawing, quitting and saved prefs can be checked
 * without a window. Components write the hooks they get into a journal owned by the fixture, and
 * the tests compare it after calls to Frame() or Run(). Injected events and sent messages wait for
 * a frame, so a test queues them first and then runs one. Only one App may be alive at a time, so
 * tests that look at stored prefs destroy the app before they open the file again.
 */
#include "engine/App.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/headless/HeadlessBackend.h"
#include "tests/engine/TestSupport.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes every hook it gets into a shared journal as "<name>.<hook>".
class Recorder : public Component {
public:
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus1" : "Focus0"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause1" : "Pause0"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void OnMessage(const std::string& method, const std::string& arg) override { Note(method + "(" + arg + ")"); }

private:
  void Note(const std::string& hook) { journal_.push_back(name_ + "." + hook); }
  // Held by reference, so the journal must outlive the component. In the fixture it is declared
  // before the app and therefore destroyed after it.
  Journal& journal_;
  std::string name_;
};

class AppTest : public ::testing::Test {
protected:
  // Derived fixtures pass a file name to get prefs that outlast the app; the default leaves
  // nothing on disk to reopen.
  explicit AppTest(std::string prefsFile = ":memory:") {
    AppConfig config;
    config.assetRoot = PAIRLINK_ASSET_DIR;
    config.dataPath = dir.path();
    config.prefsFile = std::move(prefsFile);
    config.seed = 1;
    auto backend = std::make_unique<HeadlessBackend>(720, 1280, 0.02);
    // The raw pointer is taken before the move because the App owns the backend from then on.
    // After app.reset() it dangles, so nothing may be injected past that point.
    backend_ = backend.get();
    app = std::make_unique<App>(config, std::move(backend), std::make_unique<FakeDevice>(dir.path()));
  }
  void Inject(BackendEvent::Kind kind) {
    BackendEvent e;
    e.kind = kind;
    backend_->Inject(e);
  }
  int CountOf(const std::string& entry) const { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }

  // Members are built in this order and destroyed in reverse: the folder exists before the
  // constructor body uses its path, and it and the journal are still there while the app shuts
  // down.
  test::TempDir dir;
  Journal journal;
  HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<App> app;
};

TEST_F(AppTest, CurrentIsTheLiveApp) {
  EXPECT_TRUE(App::Exists());
  EXPECT_EQ(&App::Current(), app.get());
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the HTTP worker thread is running
  // The statement runs in a child process, so the second App never exists here and the fixture's
  // own stays alive for the lines below.
  EXPECT_DEATH(App(AppConfig{}, nullptr, nullptr), "only one engine::App");
  app.reset();
  EXPECT_FALSE(App::Exists());
  EXPECT_DEATH(App::Current(), "no App alive");
}

TEST_F(AppTest, StartRunsAtAddAndUpdatesFollowCreationOrder) {
  GameObject& main = app->CreateObject("main");
  main.AddComponent<Recorder>(journal, "A");
  EXPECT_EQ(journal, Journal{"A.Start"}) << "Start runs inside AddComponent";
  GameObject& other = app->CreateObject("other");
  other.AddComponent<Recorder>(journal, "C");
  // B joins after C but is expected before it: updates go by the creation order of the objects
  // first, then by the order of the components within one object.
  main.AddComponent<Recorder>(journal, "B");
  // Drops the Start entries, so the comparison sees only what the frame adds.
  journal.clear();
  app->Frame();
  EXPECT_EQ(journal, (Journal{"A.Update", "B.Update", "C.Update"}));
  EXPECT_EQ(app->FindObject("other"), &other);
  EXPECT_EQ(app->FindObject("none"), nullptr);
  EXPECT_NE(main.GetComponent<Recorder>(), nullptr);
}

TEST_F(AppTest, DeltaIsCappedAfterAStallAndScaled) {
  app->Frame();
  EXPECT_DOUBLE_EQ(app->time().deltaTime(), 0.02);
  // The stall comes on top of the normal step of 0.02, so the next frame measures 5.02 seconds of
  // real time while the game delta stops at MaxDeltaTime.
  backend_->AdvanceClock(5.0);
  app->Frame();
  EXPECT_DOUBLE_EQ(app->time().deltaTime(), Time::MaxDeltaTime);
  EXPECT_NEAR(app->time().unscaledDeltaTime(), 5.02, 1e-9);
  // Game time is the sum of the capped deltas, so a stall moves it by one cap at most.
  EXPECT_DOUBLE_EQ(app->time().time(), 0.02 + Time::MaxDeltaTime);

  // The scale applies to the step of 0.02 seconds: 0.02 * 0.5 = 0.01.
  app->time().setTimeScale(0.5f);
  app->Frame();
  EXPECT_NEAR(app->time().deltaTime(), 0.01, 1e-9);
  // A negative scale is no scale.
  app->time().setTimeScale(-1.0f);
  EXPECT_EQ(app->time().timeScale(), 0.0f);
}

TEST_F(AppTest, TimeScaleZeroStopsGameTimeButFramesRun) {
  app->CreateObject("main").AddComponent<Recorder>(journal, "A");
  app->Frame();
  // Taken after one normal frame, so the check below compares against a time that has already
  // moved, not against zero.
  const double before = app->time().time();
  app->time().setTimeScale(0.0f);
  journal.clear();
  for (int i = 0; i < 3; ++i) app->Frame();
  EXPECT_EQ(CountOf("A.Update"), 3);
  EXPECT_EQ(app->time().time(), before);
  EXPECT_EQ(app->time().deltaTime(), 0.0);
  EXPECT_EQ(app->time().frameCount(), 4);
  // Four frames of 0.02 make 0.08 seconds of real time; the bound of 0.07 leaves room for
  // rounding.
  EXPECT_GT(app->time().unscaledTime(), 0.07);
}

TEST_F(AppTest, BackgroundStopsUpdatesAndHooksRunOncePerChange) {
  app->CreateObject("main").AddComponent<Recorder>(journal, "A");
  int hooks = 0;
  app->AddPreUpdateHook([&] { ++hooks; });
  journal.clear();
  Inject(BackendEvent::Kind::Hidden);
  app->Frame();
  app->Frame();
  // Two frames ran, but the hooks came once, with the loss of focus ahead of the pause, and no
  // Update among them.
  EXPECT_EQ(journal, (Journal{"A.Focus0", "A.Pause1"}));
  EXPECT_FALSE(app->HasFocus());
  EXPECT_FALSE(app->IsForeground());
  EXPECT_EQ(hooks, 2) << "the automation hook keeps running in the background";
  EXPECT_EQ(app->time().frameCount(), 0) << "game time does not move";

  // The focus going and coming while hidden: still background.
  journal.clear();
  // Neither event may reach the components while the window is hidden. The focus hook comes only
  // when the window is shown again.
  Inject(BackendEvent::Kind::FocusLost);
  app->Frame();
  Inject(BackendEvent::Kind::FocusGained);
  app->Frame();
  EXPECT_TRUE(journal.empty());

  Inject(BackendEvent::Kind::Shown);
  app->Frame();
  // Coming back mirrors the way out: the pause ends first, then the focus returns, and the same
  // frame already updates.
  EXPECT_EQ(journal, (Journal{"A.Pause0", "A.Focus1", "A.Update"}));
  EXPECT_TRUE(app->HasFocus());
}

// Another desktop window taking the focus leaves the game on screen and playing: only a
// hidden or minimized window is the background.
TEST_F(AppTest, FocusLossAloneIsNotTheBackground) {
  app->CreateObject("main").AddComponent<Recorder>(journal, "A");
  app->Frame();
  journal.clear();
  Inject(BackendEvent::Kind::FocusLost);
  app->Frame();
  EXPECT_EQ(journal, (Journal{"A.Update"}));
  // Focus and foreground are separate states: HasFocus() follows the event although no component
  // hook was called for it.
  EXPECT_FALSE(app->HasFocus());
  EXPECT_TRUE(app->IsForeground());
  Inject(BackendEvent::Kind::FocusGained);
  app->Frame();
  EXPECT_EQ(journal, (Journal{"A.Update", "A.Update"}));
}

TEST_F(AppTest, SendMessageArrivesNextFrameAtTheNamedObjectOnly) {
  app->CreateObject("main").AddComponent<Recorder>(journal, "A");
  app->CreateObject("other").AddComponent<Recorder>(journal, "B");
  journal.clear();
  // The message is only queued here; the empty journal on the next line proves that no hook runs
  // inside the call.
  app->SendMessage("main", "GameMain", "720,1280,0");
  EXPECT_TRUE(journal.empty());
  // Opened before the send, so the warning is caught whether the send or the frame writes it.
  test::LogCapture log;
  app->SendMessage("nobody", "GameMain", "");
  app->Frame();
  // Messages are delivered ahead of the updates of the same frame, so a component can act on one
  // at once.
  EXPECT_EQ(journal, (Journal{"A.GameMain(720,1280,0)", "A.Update", "B.Update"}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "nobody"));
}

TEST_F(AppTest, FrameStepsRunInOrder) {
  struct Step : Component {
    Journal* j = nullptr;
    void Update() override { j->push_back("update"); }
  };
  // The pointer is set after AddComponent returns, which is early enough because Step uses it only
  // in Update, and that waits for a frame.
  app->CreateObject("main").AddComponent<Step>().j = &journal;
  app->AddPreUpdateHook([&] { journal.push_back("pre"); });
  app->input().AddListener([&](const Touch&) { journal.push_back("touch"); });
  app->SetRenderHook([&](bool) { journal.push_back("render"); return true; });
  // A refused URL still completes through the queue, so it shows where completions run.
  app->http().Get("file:///etc/hostname", [&](const HttpResponse& r) {
    journal.push_back(r.ok ? "http-ok" : "http-failed");
  });
  BackendEvent touch;
  touch.kind = BackendEvent::Kind::TouchBegan;
  touch.x = 5;
  backend_->Inject(touch);
  // The touch and the refused request are both waiting at this point; neither may call back
  // outside a frame.
  EXPECT_TRUE(journal.empty());
  app->Frame();
  EXPECT_EQ(journal, (Journal{"pre", "touch", "http-failed", "update", "render"}));
  EXPECT_TRUE(app->input().IsDown());
}

TEST_F(AppTest, OnlyDrawnFramesArePresentedAndALostPictureIsAskedFor) {
  std::vector<bool> asked;
  bool draw = false;
  // The hook returns whether it drew a picture, and the backend presents only then. With draw at
  // false it draws just when it must.
  app->SetRenderHook([&](bool mustDraw) {
    asked.push_back(mustDraw);
    return draw || mustDraw;
  });
  app->Frame();  // the first frame has nothing on screen yet
  app->Frame();
  app->Frame();
  EXPECT_EQ(asked, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(backend_->Presents(), 1);
  draw = true;
  app->Frame();
  EXPECT_EQ(backend_->Presents(), 2);
  draw = false;
  // In each round the first frame must draw and is presented, the second is not. That adds one
  // present per event: 2 + 2 = 4.
  for (auto kind : {BackendEvent::Kind::Exposed, BackendEvent::Kind::Resized}) {
    asked.clear();
    Inject(kind);
    app->Frame();
    app->Frame();
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
  }
  EXPECT_EQ(backend_->Presents(), 4);
  Inject(BackendEvent::Kind::Hidden);
  app->Frame();
  // Cleared after the hidden frame, so the list holds only what the first frame after the return
  // asked for.
  asked.clear();
  Inject(BackendEvent::Kind::Shown);
  app->Frame();
  EXPECT_EQ(asked, (std::vector<bool>{true}));
}

TEST_F(AppTest, RunStopsAfterMaxFramesAndOnQuitFromAComponent) {
  // Five frames of 0.02 seconds put the backend clock at 0.1. Reaching the limit is not a quit, so
  // the same app can run again below.
  app->Run(5);
  EXPECT_EQ(app->time().frameCount(), 5);
  EXPECT_NEAR(backend_->Now(), 0.1, 1e-9);

  struct Quitter : Component {
    int updates = 0;
    int quits = 0;
    void Update() override {
      // The third update asks for the quit, and the run ends without a fourth update. Run() has no
      // frame limit here, so this call is what ends the test.
      if (++updates == 3) App::Current().Quit();
    }
    void OnApplicationQuit() override { ++quits; }
  };
  auto& q = app->CreateObject("main").AddComponent<Quitter>();
  app->Run();
  EXPECT_EQ(q.updates, 3);
  EXPECT_EQ(q.quits, 1);
  EXPECT_TRUE(app->QuitRequested());
  app->Quit();
  EXPECT_EQ(q.quits, 1) << "quit hooks run once";
}

// Keeps the prefs in a file in the temporary folder, so a test can check what really got saved.
class AppFileTest : public AppTest {
protected:
  AppFileTest() : AppTest("prefs.sqlite") {}
  std::unique_ptr<Prefs> Reopen() {
    // The app goes first, so the file shows what it left behind, not what it still held in memory.
    // Afterwards app is null and backend_ must not be used.
    app.reset();
    return Prefs::Open(dir.File("prefs.sqlite"));
  }
};

TEST_F(AppFileTest, QuitEventRunsQuitHooksThenSavesPrefs) {
  struct SetsOnQuit : Component {
    // Writes during the quit itself. The value can reach the file only if the save comes after the
    // quit hooks.
    void OnApplicationQuit() override { App::Current().prefs().SetInt("atQuit", 7); }
  };
  app->CreateObject("main").AddComponent<SetsOnQuit>();
  app->prefs().SetInt("coins", 100);
  Inject(BackendEvent::Kind::Quit);
  app->Run();
  EXPECT_TRUE(app->QuitRequested());
  auto prefs = Reopen();
  EXPECT_EQ(prefs->GetInt("coins"), 100);
  EXPECT_EQ(prefs->GetInt("atQuit"), 7) << "values set in quit hooks are saved too";
}

TEST_F(AppFileTest, GoingToTheBackgroundSavesPrefs) {
  app->prefs().SetString("lge", "French");
  Inject(BackendEvent::Kind::Hidden);
  app->Frame();
  // Checked before the app is destroyed, so the save is known to come from the hidden frame and
  // not from the shutdown.
  EXPECT_FALSE(app->prefs().HasPending());
  auto prefs = Reopen();
  EXPECT_EQ(prefs->GetString("lge"), "French");
}

TEST(AppNoDataTest, WithoutDataFolderPrefsStayInMemory) {
  test::TempDir dir;
  const auto cwd = std::filesystem::current_path();
  // Makes the empty temporary folder the working directory, so a prefs file created by mistake
  // under a relative path would show up there.
  std::filesystem::current_path(dir.path());
  {
    test::LogCapture log;
    App app(AppConfig{}, nullptr, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "prefs are kept in memory"));
    app.prefs().SetInt("a", 1);
    EXPECT_TRUE(app.prefs().Save());
    app.Quit();
  }
  // The working directory belongs to the whole process, so it is put back for later tests, and
  // before the temporary folder is removed.
  std::filesystem::current_path(cwd);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The counterpart of the two tests above: neither a normal frame nor destroying the app writes the
// prefs.
TEST_F(AppFileTest, WithoutQuitUnsavedPrefsAreLost) {
  app->prefs().SetInt("coins", 5);
  app->Frame();
  auto prefs = Reopen();
  EXPECT_FALSE(prefs->HasKey("coins"));
}

}  // namespace
}  // namespace engine
