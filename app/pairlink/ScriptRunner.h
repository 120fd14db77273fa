// The automation runner: plays a script against the running app, one command per frame
// (commands that wait hold the script for their frames). Touches go through the backend's
// own input path (injected events when headless, the engine input queue with a window), so
// a tapped button sees exactly what a finger would give it.
//
// Commands (one per line; blank lines and lines starting with # are skipped):
//   frames N | wait MS | tap PATH | tapxy X Y | drag X1 Y1 X2 Y2 MS     (UI units)
//   post MSGID [INT ...]  | pref KEY | windows | tree [PATH] | screenshot FILE
//   expect windows [NAME ...] | expect pref KEY VALUE | quit
//   tapcell X Y (the tile at board cell X, Y) | board (the live tiles, row 1 first, rows
//   separated by " / ") | coins (the balance)
//   els (the block game: score, best, offered shapes, board rows) | dragshape SLOT X Y (drags
//   that shape so its anchor cell rests over board cell X, Y, and lets go: placed / returned)
//   clock (the local wall-clock time, YYYY-MM-DDTHH:MM:SS) | clock +SECONDS / -SECONDS
//   (moves the wall clock the way a changed device date would, then prints it)
// Every command prints one result line starting with its name and a colon; `tree` follows
// its line with the indented object dump. A failure prints "error: ..." and makes ExitCode 1.
// PATH starts at the UI root; windows are named by their component, so "PauseWnd/_HomeBtn"
// works. `windows` lists the window manager's stack bottom to top: every open window,
// hidden ones included (they are still listed and come back on Open). `pref` prints the
// stored string when the key holds a non-empty string, else the stored int (0 when unset).
// While a script runs the app does not sleep between frames; when it ends the app quits.
// A runner with a line feed (`--script -`) takes further lines from it as they arrive and
// quits when the feed ends; headless, it holds the frame loop while it waits for a line, so a
// bot's thinking time is no game time.
#pragma once
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class App;
}
namespace ui {
class GObject;
}

namespace pl {

class LineFeed;

class ScriptRunner {
public:
  // dragshape: the drag's length, then moves held at the end point before letting go.
  static constexpr double DragShapeSeconds = 0.3;
  static constexpr int DragShapeHoldFrames = 3;

  ScriptRunner(engine::App& app, std::vector<std::string> lines, std::ostream& out);
  ~ScriptRunner();
  // Reads the script file; nullopt with `error` set when it cannot be read.
  static std::optional<std::vector<std::string>> ReadScript(const std::string& path, std::string& error);

  // Runs the script from the app's pre-update hook.
  void Attach();
  // One frame of the script.
  void Step();

  // Adds a command after the last one (a bot deciding from what it has read).
  void Append(std::string line) { lines_.push_back(std::move(line)); }
  // A runner fed by Append keeps the app running when it has caught up.
  void SetQuitAtEnd(bool quit) { quitAtEnd_ = quit; }
  // Lines after the given ones come from `feed`; `wait`: block for each (headless runs).
  void SetFeed(std::unique_ptr<LineFeed> feed, bool wait);

  bool Finished() const { return next_ >= lines_.size() && !Waiting(); }
  int Errors() const { return errors_; }
  int ExitCode() const { return errors_ > 0 ? 1 : 0; }

private:
  struct Drag {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double start = 0, seconds = 0;
    bool active = false;
    int shapeSlot = -1;  // dragshape: the slot whose shape is dragged
    int holdFrames = 0;  // moves at the end point before letting go
  };

  bool Waiting() const { return waitFrames_ > 0 || waitUntil_ > 0 || drag_.active || dropCheck_ >= 0; }
  void Run(const std::vector<std::string>& words);
  void Print(const std::string& line);
  void Error(const std::string& what);
  void Touch(int kind, float pxX, float pxY);
  void StepDrag();
  std::string WindowList() const;

  void CmdFrames(const std::vector<std::string>& w);
  void CmdWait(const std::vector<std::string>& w);
  void CmdTap(const std::vector<std::string>& w);
  void CmdTapXY(const std::vector<std::string>& w);
  void CmdTapCell(const std::vector<std::string>& w);
  void CmdBoard();
  void CmdCoins();
  void CmdEls();
  void CmdDragShape(const std::vector<std::string>& w);
  void CmdClock(const std::vector<std::string>& w);
  void TapObject(ui::GObject& obj);
  void CmdDrag(const std::vector<std::string>& w);
  void CmdPost(const std::vector<std::string>& w);
  void CmdPref(const std::vector<std::string>& w);
  void CmdTree(const std::vector<std::string>& w);
  void CmdScreenshot(const std::vector<std::string>& w);
  void CmdExpect(const std::vector<std::string>& w);

  engine::App& app_;
  std::vector<std::string> lines_;
  std::ostream& out_;
  std::size_t next_ = 0;
  long waitFrames_ = 0;
  double waitUntil_ = 0;
  std::string pendingLine_;  // printed when the wait ends
  Drag drag_;
  int dropCheck_ = -1;  // slot whose drop is read once the release has arrived
  int dropFrames_ = 0;
  int errors_ = 0;
  bool quitSent_ = false;
  bool quitAtEnd_ = true;
  std::unique_ptr<LineFeed> feed_;
  bool feedWaits_ = false;
};

}  // namespace pl
