/*
 * Writes a short text report when a fatal signal kills the process, and parses such a report back
 * into one line at a later start. The constructor fills the static path, sets up a separate signal
 * stack and hooks the signals, while SetMarker keeps the current window name ready in static
 * slots. OnFatalSignal uses only that prepared state, because the heap and its locks may be broken
 * after a crash. Take relies on the handler's exact file layout, so a change to the text written
 * there needs the same change in its parser.
 */
#include "engine/CrashGuard.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

// A signal handler can reach nothing but static storage: this is the process's one guard.
struct Fatal {
  int number;
  const char* name;
};
constexpr std::array<Fatal, 5> kFatal{{{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGFPE, "SIGFPE"},
                                       {SIGBUS, "SIGBUS"}, {SIGILL, "SIGILL"}}};
constexpr std::size_t kAltStackBytes = 64 * 1024;

// The text carries no terminating null, so readers must go by size; size 0 means no window was
// named.
struct Marker {
  char text[CrashGuard::MaxMarkerBytes] = {};
  std::size_t size = 0;
};
// Written by the main thread; the index flips only once the other slot is complete, so a
// signal arriving mid-write still reads a whole name.
Marker g_markers[2];
volatile std::sig_atomic_t g_marker = 0;

char g_path[4096] = {};
bool g_installed = false;
// Entry i holds the earlier action for kFatal[i], so both loops must walk the array in the same
// order.
struct sigaction g_previous[kFatal.size()];
stack_t g_previousStack{};
void* g_altStack = nullptr;

// write may take only part of the data or be interrupted, hence the loop. Any other error ends it
// silently, as the handler has nobody to tell.
void WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

void WriteText(int fd, const char* text) { WriteAll(fd, text, std::strlen(text)); }

// Done by hand because printf-style formatting is not async-signal-safe. Digits fill the buffer
// from its end: 11 puts '1' at index 15 and '1' at 14, then two bytes are written from index 14.
// The do loop makes 0 come out as "0".
void WriteNumber(int fd, int value) {
  char digits[16];
  std::size_t n = 0;
  unsigned v = value < 0 ? 0u : static_cast<unsigned>(value);
  do {
    digits[sizeof digits - 1 - n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0 && n < sizeof digits);
  WriteAll(fd, digits + sizeof digits - n, n);
}

extern "C" void OnFatalSignal(int sig) {
  const int savedErrno = errno;
  const char* name = "SIG?";
  for (const Fatal& f : kFatal)
    if (f.number == sig) name = f.name;
  // O_TRUNC drops an older report, so the file never mixes two crashes.
  const int fd = ::open(g_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd >= 0) {
    const Marker& m = g_markers[g_marker & 1];
    WriteText(fd, CrashGuard::Header);
    WriteText(fd, "\nsignal: ");
    WriteText(fd, name);
    WriteText(fd, " ");
    WriteNumber(fd, sig);
    WriteText(fd, "\nwindow: ");
    WriteAll(fd, m.text, m.size);
    WriteText(fd, "\n");
    ::close(fd);
  }
  // Die of the same signal: the default action, with the signal no longer blocked.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(sig);
  errno = savedErrno;
  ::_exit(128 + sig);
}

// Bytes of 0x80 and above pass, so window names in UTF-8 survive the check in Take.
bool IsReportByte(unsigned char c) { return c == '\n' || c >= 0x20; }

}  // namespace

// With an unusable path g_installed stays false, so no handler is set and the destructor does
// nothing.
CrashGuard::CrashGuard(const std::string& reportPath) {
  if (g_installed) {
    std::fprintf(stderr, "engine::CrashGuard misuse: a second guard while one is installed\n");
    std::abort();
  }
  // The path and its terminating null must fit, which leaves 4095 bytes at most.
  if (reportPath.empty() || reportPath.size() >= sizeof g_path) {
    Log::Error("crash report path unusable, fatal signals are not reported: " + reportPath);
    return;
  }
  std::memcpy(g_path, reportPath.c_str(), reportPath.size() + 1);

  void* stack = ::mmap(nullptr, kAltStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // The signal stack is optional: if mapping or registering it fails, the handlers are still
  // installed below. It applies only to the calling thread, so the guard should be created and
  // destroyed on the same one.
  if (stack != MAP_FAILED) {
    stack_t alt{};
    alt.ss_sp = stack;
    alt.ss_size = kAltStackBytes;
    if (::sigaltstack(&alt, &g_previousStack) == 0) g_altStack = stack;
    else ::munmap(stack, kAltStackBytes);
  }
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kFatal.size(); ++i) ::sigaction(kFatal[i].number, &action, &g_previous[i]);
  g_installed = true;
}

CrashGuard::~CrashGuard() {
  if (!g_installed) return;
  // The handlers go back before the stack is unmapped; the other way round, a signal in between
  // would run on memory that is gone.
  for (std::size_t i = 0; i < kFatal.size(); ++i) ::sigaction(kFatal[i].number, &g_previous[i], nullptr);
  if (g_altStack != nullptr) {
    ::sigaltstack(&g_previousStack, nullptr);
    ::munmap(g_altStack, kAltStackBytes);
    g_altStack = nullptr;
  }
  g_installed = false;
}

void CrashGuard::SetMarker(std::string_view where) {
  // Writes the slot the handler is not reading: with g_marker at 0 that is slot 1.
  Marker& next = g_markers[(g_marker + 1) & 1];
  // where[n] is the first byte dropped; while it is a UTF-8 continuation byte the cut moves back.
  // With 119 ASCII bytes and then a two-byte character, n goes from 120 to 119 and the whole
  // character is left out.
  std::size_t n = std::min(where.size(), MaxMarkerBytes);
  // Cut on a character, and keep the report one line per field.
  while (n > 0 && n < where.size() && (static_cast<unsigned char>(where[n]) & 0xC0) == 0x80) --n;
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(where[i]);
    next.text[i] = c < 0x20 ? '?' : where[i];
  }
  next.size = n;
  g_marker = (g_marker + 1) & 1;
}

std::optional<std::string> CrashGuard::Take(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return std::nullopt;
  std::string text;
  std::error_code sizeError;
  const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
  // An oversized or unmeasurable file is not read into memory, but it is still removed below.
  const bool small = !sizeError && size <= MaxReportBytes;
  if (small) {
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (!std::filesystem::remove(path, ec) || ec) {
    // Kept on disk it would be sent at every start.
    Log::Warning("crash report " + path + " cannot be removed (" + ec.message() + "): not sent");
    return std::nullopt;
  }

  // Exactly what the handler writes: header, "signal: NAME NUMBER", "window: MARKER".
  const std::string head = std::string(Header) + "\nsignal: ";
  // Comparing with the measured size catches a read that failed or stopped early.
  bool ok = small && text.size() == size && text.rfind(head, 0) == 0 && !text.empty() &&
            text.back() == '\n';
  for (unsigned char c : text) ok = ok && IsReportByte(c);
  std::string signal, window;
  if (ok) {
    const std::size_t signalEnd = text.find('\n', head.size());
    const std::string windowTag = "window: ";
    ok = signalEnd != std::string::npos && text.compare(signalEnd + 1, windowTag.size(), windowTag) == 0;
    if (ok) {
      signal = text.substr(head.size(), signalEnd - head.size());
      const std::size_t windowStart = signalEnd + 1 + windowTag.size();
      // Drops the final newline. The text is known to end in one and the tag holds none, so the
      // length cannot go below zero.
      window = text.substr(windowStart, text.size() - 1 - windowStart);
      const std::size_t space = signal.find(' ');
      // Needs a non-empty name, a space and then digits only: "SIGSEGV 11" passes and becomes
      // "SIGSEGV (11)".
      ok = space != std::string::npos && space > 0 && space + 1 < signal.size() &&
           signal.find_first_not_of("0123456789", space + 1) == std::string::npos &&
           window.find('\n') == std::string::npos;
      if (ok) signal = signal.substr(0, space) + " (" + signal.substr(space + 1) + ")";
    }
  }
  if (!ok) {
    Log::Warning("crash report " + path + " is damaged (" + (sizeError ? std::string("?") : std::to_string(size)) + " bytes): discarded");
    return std::nullopt;
  }
  return "fatal signal " + signal + " at the last run, window: " + (window.empty() ? "none" : window);
}

}  // namespace engine
