/*
 * Plays a text script against the running game, at most one command a frame, and prints the
 * results. Attach hooks Step into the app before each update; Step first finishes whatever an
 * earlier command left running (a drag, a drop check, a wait) and only then reads the next line
 * and passes its words to Run. Commands that take time store their state and leave their result
 * line for a later Step. Touches go in as input, not as calls on the game, while boards and slots
 * are read through GameProbe.
 */
#include "app/pairlink/ScriptRunner.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/pairlink/GameProbe.h"
#include "app/pairlink/LineFeed.h"
#include "engine/App.h"
#include "engine/headless/HeadlessBackend.h"
#include "framework/bus/MsgBus.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/ui/IWnd.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "ui/GRoot.h"
#include "ui/ObjectPath.h"

namespace pl {
namespace {

enum TouchKind { kBegan, kMoved, kEnded };

// True only when the whole text is a number. `out` may be written even on failure ("12x" leaves 12
// in it), so callers must not use it then. A leading plus sign is not accepted.
template <typename T>
bool Number(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Rejoins the words from index `from` on with single spaces, so a run of blanks in the script line
// comes out as one.
std::string Join(const std::vector<std::string>& w, std::size_t from) {
  std::string s;
  for (std::size_t i = from; i < w.size(); ++i) s += (s.empty() ? "" : " ") + w[i];
  return s;
}

// The stage's root comes first and the current GRoot is the fallback, which can be null; commands
// check for that.
ui::GRoot* Root() { return UiStage::Current() ? &UiStage::Current()->Root() : ui::GRoot::Current(); }

// Strings some owners keep in the engine's store directly (the daily challenge) are read there
// after a flush: the cache of PlayerPrefsMgr would show a stale copy. Everything else as the game
// reads it, defaults included.
std::string PrefValue(engine::App& app, const std::string& key) {
  PlayerPrefsMgr::FlushNow();
  std::string text = app.prefs().GetString(key);
  if (text.empty()) text = PlayerPrefsMgr::GetString(key);
  if (!text.empty()) return text;
  // An empty string cannot be told from no string, so the key is then read as an integer. A key
  // that is set nowhere prints as 0.
  return std::to_string(PlayerPrefsMgr::GetInt(key, 0));
}

}  // namespace

ScriptRunner::ScriptRunner(engine::App& app, std::vector<std::string> lines, std::ostream& out)
    : app_(app), lines_(std::move(lines)), out_(out) {}

// Defined where LineFeed is a complete type, which destroying feed_ requires.
ScriptRunner::~ScriptRunner() = default;

// The feed is read only after the lines given to the constructor have run out. With `wait`, a
// frame blocks until the next line comes.
void ScriptRunner::SetFeed(std::unique_ptr<LineFeed> feed, bool wait) {
  feed_ = std::move(feed);
  feedWaits_ = wait;
}

std::optional<std::vector<std::string>> ScriptRunner::ReadScript(const std::string& path, std::string& error) {
  std::ifstream in(path);
  // A folder opens as a stream that reads nothing.
  std::error_code ec;
  if (!in || std::filesystem::is_directory(path, ec)) {
    error = "cannot read script file " + path;
    return std::nullopt;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void ScriptRunner::Attach() {
  // The hook keeps a bare `this`, so the runner has to live for as long as the app may run its
  // hooks.
  app_.AddPreUpdateHook([this] { Step(); });
}

// Flushed line by line, so a program that feeds commands through a pipe sees each answer at once.
void ScriptRunner::Print(const std::string& line) { out_ << line << '\n' << std::flush; }

void ScriptRunner::Error(const std::string& what) {
  ++errors_;
  Print("error: " + what);
}

// The unfinished states are checked in a fixed order, and while one is pending no new command is
// read. This keeps the output in script order and lets the game run between commands.
void ScriptRunner::Step() {
  // A script runs at the frame rate: an idle window would otherwise sleep between frames.
  if (!quitSent_) app_.RequestFrame();
  if (drag_.active) {
    StepDrag();
    return;
  }
  if (dropCheck_ >= 0) {
    // The release reaches the game in the frame after it was sent.
    if (--dropFrames_ > 0) return;
    Print(std::string("dragshape: ") + (GameProbe::ElsSlotPlaced(dropCheck_) ? "placed" : "returned"));
    dropCheck_ = -1;
    return;
  }
  // "frames 3" run in frame F counts down in F+1, F+2 and F+3, prints in F+3, and the next command
  // runs in F+4.
  if (waitFrames_ > 0) {
    if (--waitFrames_ == 0) Print(pendingLine_);
    return;
  }
  if (waitUntil_ > 0) {
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame
    // when the wait ends exactly on one.
    if (app_.time().unscaledTime() + 1e-9 < waitUntil_) return;
    // 0 means no wait. Unlike the frame count, a finished wait goes on to the next command in the
    // same frame.
    waitUntil_ = 0;
    Print(pendingLine_);
  }
  for (;;) {
    if (next_ >= lines_.size()) {
      std::string line;
      if (!feed_ || quitSent_ || !feed_->Next(line, feedWaits_)) break;
      // Fed lines are appended to the script's own, so next_ walks through both in the same way.
      lines_.push_back(std::move(line));
    }
    const std::vector<std::string> words = Words(lines_[next_++]);
    // Blank lines and comments are passed over within the loop and cost no frame.
    if (words.empty() || words[0][0] == '#') continue;
    Run(words);
    return;  // one command per frame
  }
  // The feed is still open but has no whole line yet, so the app runs on and Step asks again in
  // the next frame.
  if (feed_ && !feed_->Ended()) return;
  // quitSent_ makes sure that Quit is sent once, even if Step is called again while the app shuts
  // down.
  if (!quitSent_ && quitAtEnd_) {
    quitSent_ = true;
    app_.Quit();
  }
}

void ScriptRunner::Run(const std::vector<std::string>& w) {
  const std::string& c = w[0];
  if (c == "frames") CmdFrames(w);
  else if (c == "wait") CmdWait(w);
  else if (c == "tap") CmdTap(w);
  else if (c == "tapxy") CmdTapXY(w);
  else if (c == "tapcell") CmdTapCell(w);
  else if (c == "board") CmdBoard();
  else if (c == "coins") CmdCoins();
  else if (c == "els") CmdEls();
  else if (c == "stats") Print("stats: " + GameProbe::StatsText());
  else if (c == "dragshape") CmdDragShape(w);
  else if (c == "clock") CmdClock(w);
  else if (c == "drag") CmdDrag(w);
  else if (c == "post") CmdPost(w);
  else if (c == "pref") CmdPref(w);
  else if (c == "windows") Print("windows:" + WindowList());
  else if (c == "tree") CmdTree(w);
  else if (c == "screenshot") CmdScreenshot(w);
  else if (c == "expect") CmdExpect(w);
  else if (c == "quit") {
    Print("quit: ok");
    // Setting the flag stops reading from the feed, and moving next_ to the end drops the rest of
    // the script.
    quitSent_ = true;
    next_ = lines_.size();
    app_.Quit();
  } else {
    Error("unknown command \"" + c + "\"");
  }
}

void ScriptRunner::CmdClock(const std::vector<std::string>& w) {
  if (w.size() > 2) return Error("clock takes at most one +SECONDS or -SECONDS");
  if (w.size() == 2) {
    long long seconds = 0;
    const std::string& n = w[1];
    // Within a few thousand years: the clock counts microseconds in 64 bits.
    constexpr long long kMaxSeconds = 100000000000LL;
    if (n.size() < 2 || (n[0] != '+' && n[0] != '-') || !Number(n.substr(1), seconds) || seconds > kMaxSeconds)
      return Error("clock needs +SECONDS or -SECONDS, got \"" + n + "\"");
    // The sign was cut off for parsing because Number takes no plus; it is applied here. The
    // largest step, 100000000000 seconds, is 1e17 microseconds, against about 9.2e18 that a signed
    // 64-bit count can hold.
    app_.clock().Advance(n[0] == '-' ? -seconds : seconds);
  }
  Print("clock: " + engine::WallClock::Format(app_.clock().NowLocal()));
}

void ScriptRunner::CmdFrames(const std::vector<std::string>& w) {
  long n = 0;
  if (w.size() != 2 || !Number(w[1], n) || n < 0) return Error("frames needs a frame count");
  pendingLine_ = "frames: " + w[1];
  // Answered at once: a waitFrames_ of 0 means no wait, so Step would never print the line.
  if (n == 0) return Print(pendingLine_);
  waitFrames_ = n;
}

void ScriptRunner::CmdWait(const std::vector<std::string>& w) {
  long ms = 0;
  if (w.size() != 2 || !Number(w[1], ms) || ms < 0) return Error("wait needs milliseconds");
  pendingLine_ = "wait: " + w[1] + " ms";
  // Measured in unscaled time, so a paused or slowed game does not stretch the wait. At 10.0 s,
  // "wait 1500" ends at 11.5 s.
  waitUntil_ = app_.time().unscaledTime() + static_cast<double>(ms) / 1000.0;
  if (ms == 0) {
    waitUntil_ = 0;
    Print(pendingLine_);
  }
}

// Takes pixels, not UI units; callers convert first.
void ScriptRunner::Touch(int kind, float pxX, float pxY) {
  // A headless backend receives the touch as one of its own events, so it goes the way a device's
  // touch would. With another backend the touch is pushed straight into the app's input.
  if (auto* headless = dynamic_cast<engine::HeadlessBackend*>(&app_.backend())) {
    engine::BackendEvent e;
    e.kind = kind == kBegan   ? engine::BackendEvent::Kind::TouchBegan
             : kind == kMoved ? engine::BackendEvent::Kind::TouchMoved
                              : engine::BackendEvent::Kind::TouchEnded;
    e.x = pxX;
    e.y = pxY;
    headless->Inject(e);
    return;
  }
  const engine::TouchPhase phase = kind == kBegan   ? engine::TouchPhase::Began
                                   : kind == kMoved ? engine::TouchPhase::Moved
                                                    : engine::TouchPhase::Ended;
  app_.input().Push({phase, pxX, pxY});
}

void ScriptRunner::CmdTap(const std::vector<std::string>& w) {
  if (w.size() != 2) return Error("tap needs an object path");
  ui::GRoot* root = Root();
  ui::GObject* obj = root ? ui::FindByPath(*root, w[1]) : nullptr;
  if (!obj) return Error("tap: no object \"" + w[1] + "\"");
  TapObject(*obj);
  // The point is turned back into UI units, the ones tapxy takes, and cut to whole numbers: 120.7
  // prints as 120.
  const ui::Vec2 at = root->PixelsToUI(obj->LocalToGlobal({obj->Width() * 0.5f, obj->Height() * 0.5f}));
  Print("tap: " + w[1] + " at " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)));
}

// Presses and releases at the middle of the object, both sent in the same frame. Whatever lies on
// top at that point gets the tap, as it would from a finger.
void ScriptRunner::TapObject(ui::GObject& obj) {
  const ui::Vec2 px = obj.LocalToGlobal({obj.Width() * 0.5f, obj.Height() * 0.5f});
  Touch(kBegan, px.x, px.y);
  Touch(kEnded, px.x, px.y);
}

void ScriptRunner::CmdTapCell(const std::vector<std::string>& w) {
  int x = 0, y = 0;
  if (w.size() != 3 || !Number(w[1], x) || !Number(w[2], y)) return Error("tapcell needs X Y");
  ui::GObject* button = GameProbe::CellButton(x, y);
  if (!button) return Error("tapcell: no tile at " + w[1] + " " + w[2]);
  TapObject(*button);
  Print("tapcell: " + w[1] + " " + w[2]);
}

void ScriptRunner::CmdBoard() {
  const std::optional<std::string> text = GameProbe::BoardText();
  if (!text) return Error("board: no board");
  Print("board: " + *text);
}

void ScriptRunner::CmdCoins() {
  // Coins are asked for over the message bus, so no answer means that no module handles the
  // message.
  IMsgResult* r = MsgBus::PostNil(MsgId::GetCoin);
  if (!r) return Error("coins: no coin module");
  Print("coins: " + std::to_string(r->AsInt()));
}

void ScriptRunner::CmdEls() {
  const std::optional<std::string> text = GameProbe::ElsText();
  if (!text) return Error("els: no block game");
  Print("els: " + *text);
}

void ScriptRunner::CmdDragShape(const std::vector<std::string>& w) {
  int slot = 0, x = 0, y = 0;
  if (w.size() != 4 || !Number(w[1], slot) || !Number(w[2], x) || !Number(w[3], y))
    return Error("dragshape needs SLOT X Y");
  // ElsDragPlan tells through `why` which check failed, and each reason has its own message. A
  // plan missing for any other reason means that the cell is off the board.
  GameProbe::ElsDragError why = GameProbe::ElsDragError::None;
  const std::optional<GameProbe::ElsDrag> plan = GameProbe::ElsDragPlan(slot, x, y, why);
  ui::GRoot* root = Root();
  if (why == GameProbe::ElsDragError::NoGame || !root) return Error("dragshape: no block game");
  if (why == GameProbe::ElsDragError::NoShape) return Error("dragshape: no shape in slot " + w[1]);
  if (!plan) return Error("dragshape: no board cell " + w[2] + " " + w[3]);
  Drag d;
  d.x1 = plan->from.x;
  d.y1 = plan->from.y;
  d.x2 = plan->to.x;
  d.y2 = plan->to.y;
  d.start = app_.time().unscaledTime();
  d.seconds = DragShapeSeconds;
  d.active = true;
  // The slot marks this drag as a shape drop. Nothing is printed here: the result line comes from
  // Step, once it is known whether the shape was placed.
  d.shapeSlot = slot;
  d.holdFrames = DragShapeHoldFrames;
  drag_ = d;
  // Only the press is sent now; the moves and the release follow from StepDrag, beginning with the
  // next frame.
  const ui::Vec2 px = root->UIToPixels(plan->from);
  Touch(kBegan, px.x, px.y);
}

void ScriptRunner::CmdTapXY(const std::vector<std::string>& w) {
  float x = 0, y = 0;
  if (w.size() != 3 || !Number(w[1], x) || !Number(w[2], y)) return Error("tapxy needs X Y");
  ui::GRoot* root = Root();
  if (!root) return Error("tapxy: no UI");
  const ui::Vec2 px = root->UIToPixels({x, y});
  Touch(kBegan, px.x, px.y);
  Touch(kEnded, px.x, px.y);
  Print("tapxy: " + w[1] + " " + w[2]);
}

void ScriptRunner::CmdDrag(const std::vector<std::string>& w) {
  Drag d;
  long ms = 0;
  if (w.size() != 6 || !Number(w[1], d.x1) || !Number(w[2], d.y1) || !Number(w[3], d.x2) || !Number(w[4], d.y2) ||
      !Number(w[5], ms) || ms < 0)
    return Error("drag needs X1 Y1 X2 Y2 MS");
  ui::GRoot* root = Root();
  if (!root) return Error("drag: no UI");
  // Times are taken from the frame clock, so the drag's speed does not depend on the frame rate.
  d.start = app_.time().unscaledTime();
  d.seconds = static_cast<double>(ms) / 1000.0;
  d.active = true;
  drag_ = d;
  pendingLine_ = "drag: " + Join(w, 1);
  const ui::Vec2 px = root->UIToPixels({d.x1, d.y1});
  Touch(kBegan, px.x, px.y);
}

// Sends one move per frame along a straight line, then the hold, then the release. The move at the
// end point goes out before the release, so the game has seen the final position when the finger
// lifts.
void ScriptRunner::StepDrag() {
  ui::GRoot* root = Root();
  if (!root) {
    drag_.active = false;
    return Error("drag: no UI");
  }
  const double elapsed = app_.time().unscaledTime() - drag_.start;
  // A drag of 0 ms jumps to its end on the first step, which also avoids a division by zero. The
  // cap at 1 stops a late frame from overshooting the target.
  const double t = drag_.seconds <= 0 ? 1.0 : std::min(1.0, elapsed / drag_.seconds);
  const float k = static_cast<float>(t);
  // From x 100 to x 300 in 400 ms, a frame at 100 ms gives k = 0.25 and x = 150.
  const ui::Vec2 px = root->UIToPixels({drag_.x1 + (drag_.x2 - drag_.x1) * k, drag_.y1 + (drag_.y2 - drag_.y1) * k});
  Touch(kMoved, px.x, px.y);
  if (t < 1.0) return;
  // The finger rests on the target for this many extra frames, with a move at the same point sent
  // in each, before it is released.
  if (drag_.holdFrames > 0) {
    --drag_.holdFrames;
    return;
  }
  Touch(kEnded, px.x, px.y);
  drag_.active = false;
  if (drag_.shapeSlot >= 0) {
    dropCheck_ = drag_.shapeSlot;
    // The next Step lowers this to 1 and returns; the one after reaches 0 and reports, by which
    // time the game has handled the release.
    dropFrames_ = 2;
  }
  else
    Print(pendingLine_);
}

void ScriptRunner::CmdPost(const std::vector<std::string>& w) {
  if (w.size() < 2) return Error("post needs a message id");
  const std::optional<MsgId> id = MsgIdFromName(w[1]);
  if (!id) return Error("post: unknown message id \"" + w[1] + "\"");
  // All integers are parsed before anything is posted, so a bad word in the line leaves the game
  // untouched.
  std::vector<int> v;
  for (std::size_t i = 2; i < w.size(); ++i) {
    int n = 0;
    if (!Number(w[i], n)) return Error("post: \"" + w[i] + "\" is not an integer");
    v.push_back(n);
  }
  IMsgResult* r = nullptr;
  // The number of integers picks the form of the message: with "3 7" after the id, PostInt2 is
  // called with 3 and 7.
  switch (v.size()) {
    case 0: r = MsgBus::PostNil(*id); break;
    case 1: r = MsgBus::PostInt(*id, v[0]); break;
    case 2: r = MsgBus::PostInt2(*id, v[0], v[1]); break;
    case 3: r = MsgBus::PostInt3(*id, v[0], v[1], v[2]); break;
    default: return Error("post: at most three integers");
  }
  // A null result means that nothing answered the message, and prints as "none".
  Print("post: " + w[1] + " -> " + (r ? r->AsString() : std::string("none")));
}

void ScriptRunner::CmdPref(const std::vector<std::string>& w) {
  if (w.size() != 2) return Error("pref needs a key");
  Print("pref: " + w[1] + " = " + PrefValue(app_, w[1]));
}

std::string ScriptRunner::WindowList() const {
  // Each name with its leading space: "windows:" alone means none.
  std::string s;
  // The names follow the manager's own order, which "expect windows" compares too.
  if (WndMgr* mgr = WndMgr::Instance())
    for (IWnd* wnd : mgr->Windows()) {
      s += ' ';
      s += wnd->ComponentName();
    }
  return s;
}

void ScriptRunner::CmdTree(const std::vector<std::string>& w) {
  ui::GRoot* root = Root();
  if (!root) return Error("tree: no UI");
  ui::GObject* obj = w.size() > 1 ? ui::FindByPath(*root, w[1]) : root;
  // Reached only when a path was given, because the root itself is not null, so w[1] exists.
  if (!obj) return Error("tree: no object \"" + w[1] + "\"");
  const std::string dump = ui::DumpTree(*obj);
  std::istringstream in(dump);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  Print("tree: " + (w.size() > 1 ? w[1] : std::string("GRoot")) + " (" + std::to_string(lines.size()) + " objects)");
  for (const auto& line : lines) Print("  " + line);
}

void ScriptRunner::CmdScreenshot(const std::vector<std::string>& w) {
  if (w.size() != 2) return Error("screenshot needs a file");
  // Without a stage there is nothing to draw, which is reported like a file that cannot be
  // written.
  if (!UiStage::Current() || !UiStage::Current()->SaveScreenshot(w[1])) return Error("screenshot: cannot write " + w[1]);
  Print("screenshot: " + w[1]);
}

void ScriptRunner::CmdExpect(const std::vector<std::string>& w) {
  if (w.size() >= 2 && w[1] == "windows") {
    const std::string got = WindowList();
    std::string wanted;
    // Built with the same leading spaces as WindowList, so the two strings compare directly. Names
    // and order have to match exactly, and "expect windows" alone passes when no window is open.
    for (std::size_t i = 2; i < w.size(); ++i) wanted += " " + w[i];
    if (got == wanted) return Print("expect: ok");
    auto bare = [](const std::string& list) { return list.empty() ? list : list.substr(1); };
    return Error("expect windows: got \"" + bare(got) + "\", wanted \"" + bare(wanted) + "\"");
  }
  if (w.size() >= 3 && w[1] == "pref") {
    const std::string got = PrefValue(app_, w[2]);
    // The value may hold several words, joined by single spaces. A key that is not set has to be
    // expected as 0, as PrefValue gives it.
    const std::string wanted = Join(w, 3);
    if (got == wanted) return Print("expect: ok");
    return Error("expect pref " + w[2] + ": got \"" + got + "\", wanted \"" + wanted + "\"");
  }
  Error("expect needs \"windows ...\" or \"pref KEY VALUE\"");
}

}  // namespace pl
