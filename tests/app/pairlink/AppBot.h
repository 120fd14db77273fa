// What the app bots share: the real game started headless on a test app, the automation
// runner attached to it, and its commands run one at a time with their answer lines read
// back. A bot for one game derives from it and adds that game's reading and moves.
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/pairlink/ScriptRunner.h"
#include "framework/core/MainScript.h"
#include "framework/ui/UiStage.h"
#include "tests/framework/core/FrameworkTestSupport.h"

namespace pl::test {

inline std::vector<std::string> Split(const std::string& text, const std::string& sep) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t next; (next = text.find(sep, at)) != std::string::npos; at = next + sep.size())
    parts.push_back(text.substr(at, next - at));
  parts.push_back(text.substr(at));
  return parts;
}

inline std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

class AppBot {
public:
  AppBot(const AppBot&) = delete;
  AppBot& operator=(const AppBot&) = delete;

  // Runs one command and returns its result line.
  std::string Run(const std::string& command) {
    runner_.Append(command);
    for (int i = 0; i < 4000; ++i) {
      t.app->Frame();
      if (std::string line; NextLine(line)) return line;
    }
    return "error: no answer to " + command;
  }
  void Frames(int n) { Run("frames " + std::to_string(n)); }
  void Wait(int ms) { Run("wait " + std::to_string(ms)); }

  // `tree PATH`: its header line, then one line per object ("name Type x y w h visible|hidden").
  std::vector<std::string> Tree(const std::string& path) {
    std::vector<std::string> lines{Run("tree " + path)};
    const std::size_t open = lines[0].rfind('(');
    if (lines[0].rfind("tree:", 0) != 0 || open == std::string::npos) return lines;
    const int count = std::stoi(lines[0].substr(open + 1));
    for (std::string line; static_cast<int>(lines.size()) <= count && NextLine(line);) lines.push_back(line);
    return lines;
  }
  // Whether the object at PATH is on screen, as `tree` reports it.
  bool Shows(const std::string& path) {
    const std::vector<std::string> lines = Tree(path);
    return lines.size() > 1 && lines[1].size() >= 8 && lines[1].compare(lines[1].size() - 8, 8, " visible") == 0;
  }
  // The window names `windows` lists, bottom first.
  std::vector<std::string> Windows() {
    std::vector<std::string> w = Words(Run("windows"));
    if (!w.empty()) w.erase(w.begin());
    return w;
  }
  std::string Top() {
    const std::vector<std::string> w = Windows();
    return w.empty() ? "" : w.back();
  }
  bool WaitForTop(const std::string& name, int ms = 20000) {
    for (int waited = 0; waited <= ms; waited += 100) {
      if (Top() == name) return true;
      Wait(100);
    }
    return false;
  }
  int Coins() {
    const std::vector<std::string> w = Words(Run("coins"));
    return w.size() == 2 ? std::stoi(w[1]) : -1;
  }
  MainScript& Main() { return main_; }

  TestApp t;

protected:
  // `start` sets up the player's stored state on the app and starts the game on it.
  explicit AppBot(const std::function<MainScript&(TestApp&)>& start, std::string prefsFile = ":memory:")
      : t(1.0 / 60.0, std::move(prefsFile)), main_(start(t)), runner_(*t.app, {}, out_) {
    runner_.SetQuitAtEnd(false);
    runner_.Attach();
    if (UiStage* stage = UiStage::Current()) stage->SetDrawOnlyForScreenshots(true);
  }
  ~AppBot() = default;

private:
  // The next whole line the runner wrote, if any.
  bool NextLine(std::string& line) {
    const std::string text = out_.str();
    const std::size_t end = text.find('\n', read_);
    if (end == std::string::npos) return false;
    line = text.substr(read_, end - read_);
    read_ = end + 1;
    return true;
  }

  MainScript& main_;
  std::ostringstream out_;
  ScriptRunner runner_;
  std::size_t read_ = 0;
};

}  // namespace pl::test
