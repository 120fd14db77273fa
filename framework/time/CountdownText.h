// Keeps a text showing a running countdown ("mm:ss", or "hh:mm:ss" once the countdown has
// been above an hour). The text changes at most about once a second. The text field is given
// as a setter so this does not depend on the UI toolkit.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace pl {

class CountdownText {
public:
  using TextSetter = std::function<void(const std::string&)>;

  // Subtracts `elapsedMs` from `remainingMs`, updates the text when it moved by 1 s or more
  // since it was last written, and answers the new remaining time (never below 0).
  std::int64_t Tick(const TextSetter& setText, std::int64_t remainingMs, float elapsedMs);

  static std::string Format(std::int64_t ms, bool withHours);

  bool ShowsHours() const { return showHours_; }

private:
  std::int64_t lastShown_ = 0;
  bool showHours_ = false;
};

}  // namespace pl
