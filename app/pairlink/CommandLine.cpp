/*
 * Turns the executable's arguments into a CommandLine, or into one error line for the user.
 * ParseCommandLine walks the arguments once from left to right and takes an option's value from
 * the argument after it; numbers go through ParseNumber and the clock time through
 * WallClock::Parse. The first bad argument ends the parse, and a repeated option overwrites its
 * earlier value.
 */
#include "app/pairlink/CommandLine.h"

#include <charconv>
#include <limits>

namespace pl {
namespace {

// The whole text has to be the number: for "12x" from_chars stops at the x, so ptr is not at the
// end and the call fails. A leading space or plus sign fails too. `out` changes only on success.
template <typename T>
bool ParseNumber(const std::string& text, T& out, T minValue) {
  T value{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || value < minValue) return false;
  out = value;
  return true;
}

}  // namespace

std::string CommandLineUsage() {
  return "usage: pairlink [--data-dir DIR] [--headless] [--frames N] [--seed N] [--settings FILE] "
         "[--script FILE] [--screenshot FILE] [--clock YYYY-MM-DDTHH:MM:SS]";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i onto the value, so the loop's own ++i then passes it and it is not read as an
    // option. The value is taken whatever it looks like: in "--script --headless" the file is
    // named --headless.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--data-dir") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "option --data-dir needs a folder";
        return std::nullopt;
      }
      cl.dataDir = *v;
    } else if (a == "--settings") {
      const std::string* v = value("a file");
      if (!v) return std::nullopt;
      // An empty name is let through here, because it stands for the default settings file.
      cl.settingsFile = *v;
    } else if (a == "--script" || a == "--screenshot") {
      const std::string* v = value("a file");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "option " + a + " needs a file";
        return std::nullopt;
      }
      (a == "--script" ? cl.scriptFile : cl.screenshotFile) = *v;
    } else if (a == "--frames") {
      const std::string* v = value("a number");
      if (!v) return std::nullopt;
      if (!ParseNumber<long>(*v, cl.frames, 1L)) {
        error = "option --frames needs a positive number, got \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      const std::string* v = value("a number");
      if (!v) return std::nullopt;
      // from_chars takes no minus sign for an unsigned type, so "-1" fails instead of wrapping
      // round to a huge seed.
      if (!ParseNumber<unsigned>(*v, cl.seed, 0u)) {
        error = "option --seed needs a number from 0 to " +
                std::to_string(std::numeric_limits<unsigned>::max()) + ", got \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--clock") {
      const std::string* v = value("a local time");
      if (!v) return std::nullopt;
      engine::LocalTime t;
      if (!engine::WallClock::Parse(*v, t)) {
        error = "option --clock needs a local time YYYY-MM-DDTHH:MM:SS, got \"" + *v + "\"";
        return std::nullopt;
      }
      cl.clock = t;
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  return cl;
}

}  // namespace pl
