// The window on top is what a fatal-signal report names: a forked child crashes with the
// parent's window stack.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "engine/CrashGuard.h"
#include "tests/framework/ui/WndTestSupport.h"

namespace pl::test {
namespace {

// Runs in the forked child. The core limit is set to zero so that the intended crash leaves no
// core file, and the guard must still be alive when abort raises the signal.
[[noreturn]] void AbortWithGuard(const std::string& report) {
  rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
  engine::CrashGuard guard(report);
  std::abort();
}

// EXPECT_EXIT crashes a child process, and the parent then reads the file the child left. The
// fallback text makes a missing report fail the caller's comparison readably.
std::string CrashNow(const std::string& report) {
  EXPECT_EXIT(
      {
        AbortWithGuard(report);
      },
      ::testing::KilledBySignal(SIGABRT), "");
  return engine::CrashGuard::Take(report).value_or("no report");
}

TEST(CrashMarker, TheReportNamesTheTopShowingWindow) {
  WndWorld w;
  const std::string report = w.t.dir.File(engine::CrashGuard::FileName);
  const std::string prefix = "fatal signal SIGABRT (6) at the last run, window: ";
  TestWnd a("PlainWnd"), b("LeftOnly");
  a.Open();
  w.Frames(1);
  EXPECT_EQ(CrashNow(report), prefix + "PlainWnd");
  b.Open();
  EXPECT_EQ(CrashNow(report), prefix + "LeftOnly");
  b.Hide();
  w.Frames(1);
  EXPECT_EQ(CrashNow(report), prefix + "PlainWnd");
  // Closing takes time, so the window is given half a second to go before "none" is expected.
  a.Close();
  w.Seconds(0.5);
  EXPECT_EQ(CrashNow(report), prefix + "none");
}

}  // namespace
}  // namespace pl::test
