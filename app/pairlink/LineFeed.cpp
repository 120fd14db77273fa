/*
 * Splits a descriptor's bytes into lines: Next alternates between TakeLine, which cuts one line
 * from the buffer, and Fill, which adds up to 4096 bytes to it.
 */
#include "app/pairlink/LineFeed.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace pl {

bool LineFeed::TakeLine(std::string& line) {
  const std::size_t end = buffer_.find('\n');
  if (end == std::string::npos) {
    // Text without a line end is held back until the input has ended, as more of it may still
    // come.
    if (!ended_ || buffer_.empty()) return false;
    line = std::move(buffer_);
    buffer_.clear();
  } else {
    line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool LineFeed::Fill(bool wait) {
  if (ended_) return false;
  pollfd p{fd_, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&p, 1, wait ? -1 : 0);
  } while (ready < 0 && errno == EINTR);
  if (ready < 0) {
    ended_ = true;
    return false;
  }
  if (ready == 0) return false;
  char chunk[4096];
  ssize_t n = 0;
  do {
    n = ::read(fd_, chunk, sizeof chunk);
  } while (n < 0 && errno == EINTR);
  // A read of 0 bytes is the end of input; a read error is treated the same way.
  if (n <= 0) {
    ended_ = true;
    return false;
  }
  buffer_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

bool LineFeed::Next(std::string& line, bool wait) {
  for (;;) {
    if (TakeLine(line)) return true;
    // Fill may just have found the end of input, which turns a leftover unfinished line into a
    // whole one, so TakeLine is asked once more.
    if (!Fill(wait)) return TakeLine(line);
  }
}

}  // namespace pl
