// Script lines that arrive while the app runs: a file descriptor (standard input for
// `--script -`) read line by line without blocking the frame loop, unless asked to wait.
#pragma once
#include <string>

namespace pl {

class LineFeed {
public:
  explicit LineFeed(int fd) : fd_(fd) {}

  // The next whole line (without its end). With `wait` it blocks until a line or the end of
  // input comes; without, it answers false at once when no whole line is there yet.
  bool Next(std::string& line, bool wait);
  // The input has ended and every line was handed out (a last line without its end counts).
  bool Ended() const { return ended_ && buffer_.empty(); }

private:
  bool TakeLine(std::string& line);
  // Reads what is there (waiting first when asked); false when nothing could be read.
  bool Fill(bool wait);

  int fd_;
  std::string buffer_;
  bool ended_ = false;
};

}  // namespace pl
