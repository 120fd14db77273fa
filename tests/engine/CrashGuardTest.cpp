// Fatal signals in a forked child (gtest's fast death-test style: the child keeps the
// parent's temporary folder): the child dies of the signal it got, and leaves a report
// that the next start reads once; files the handler did not write are logged and dropped.
#include "engine/CrashGuard.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/TestSupport.h"

namespace engine {
namespace {

// The limit holds for the calling process, so this is called inside the death-test statement: only
// the child that is about to crash loses its core file.
void NoCoreFile() {
  rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
}

// Real faults where the machine raises them; SIGFPE and SIGILL as the kernel sends them.
void WriteToProtectedPage() {
  // A page without any access rights makes the write raise SIGSEGV. The volatile access keeps the
  // compiler from dropping a store whose result nobody reads.
  void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  *static_cast<volatile int*>(page) = 1;
}

// Mapping a page of an empty file succeeds, but there is no file data behind it, so the first read
// raises SIGBUS instead of SIGSEGV.
void ReadPastMappedFile(const std::string& dir) {
  const std::string file = dir + "/empty";
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  void* map = mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0);
  (void)*static_cast<volatile const char*>(map);
}

// Uses up the stack for real: 1 << 30 calls with at least 512 bytes each would need 512 GiB.
// Reading pad[0] after the inner call keeps the frame in use, so the recursion can't be turned
// into a loop.
int Deep(int n) {
  volatile char pad[512];
  pad[0] = static_cast<char>(n);
  return n == 0 ? 0 : Deep(n - 1) + pad[0];
}

enum class Fault { ProtectedPage, PastMappedFile, Abort, StackOverflow, Fpe, Ill };

void Crash(Fault fault, const std::string& dir) {
  switch (fault) {
    case Fault::ProtectedPage: WriteToProtectedPage(); break;
    case Fault::PastMappedFile: ReadPastMappedFile(dir); break;
    case Fault::Abort: std::abort();
    // A handler on the exhausted stack would have no room to run, so this case passes only if the
    // handler gets a stack of its own. Neither exit nor abort returns, hence no break.
    case Fault::StackOverflow: std::exit(Deep(1 << 30));
    case Fault::Fpe: std::raise(SIGFPE); break;
    case Fault::Ill: std::raise(SIGILL); break;
  }
  // Reached only if the fault did not kill the child. A normal exit with code 3 is not a death by
  // signal, so the test then fails instead of hanging or passing.
  std::_Exit(3);
}

TEST(CrashGuardTest, TheChildDiesOfItsSignalAndTheNextStartReadsTheReportOnce) {
  struct Case {
    Fault fault;
    int signal;
    const char* expected;
  };
  // The numbers in the texts are those of Linux on common machines; SIGBUS, for one, has another
  // number on some systems.
  const Case cases[] = {
      {Fault::ProtectedPage, SIGSEGV, "fatal signal SIGSEGV (11) at the last run, window: KuvGameWnd"},
      {Fault::StackOverflow, SIGSEGV, "fatal signal SIGSEGV (11) at the last run, window: KuvGameWnd"},
      {Fault::PastMappedFile, SIGBUS, "fatal signal SIGBUS (7) at the last run, window: KuvGameWnd"},
      {Fault::Abort, SIGABRT, "fatal signal SIGABRT (6) at the last run, window: KuvGameWnd"},
      {Fault::Fpe, SIGFPE, "fatal signal SIGFPE (8) at the last run, window: KuvGameWnd"},
      {Fault::Ill, SIGILL, "fatal signal SIGILL (4) at the last run, window: KuvGameWnd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    test::TempDir dir;
    const std::string report = dir.File(CrashGuard::FileName);
    // The parent chooses the path and the child writes the file, so the report is still there
    // after the child's death. The second marker replaces the first, and only the last one is
    // expected in the text.
    EXPECT_EXIT(
        {
          NoCoreFile();
          CrashGuard guard(report);
          CrashGuard::SetMarker("MainWnd");
          CrashGuard::SetMarker("KuvGameWnd");
          Crash(c.fault, dir.path());
        },
        ::testing::KilledBySignal(c.signal), "");
    ASSERT_TRUE(std::filesystem::exists(report));
    // Take() hands out the text and removes the file in one step, so the checks below find neither
    // a file nor a second report.
    EXPECT_EQ(CrashGuard::Take(report).value_or("none"), c.expected);
    EXPECT_FALSE(std::filesystem::exists(report));
    EXPECT_FALSE(CrashGuard::Take(report).has_value());
  }
}

TEST(CrashGuardTest, NoCrashNoReportAndTheEarlierHandlersComeBack) {
  test::TempDir dir;
  const std::string report = dir.File(CrashGuard::FileName);
  struct sigaction before {};
  // With no new action given, sigaction only reads the current one, so looking at the handler
  // changes nothing.
  sigaction(SIGSEGV, nullptr, &before);
  {
    CrashGuard guard(report);
    struct sigaction during {};
    sigaction(SIGSEGV, nullptr, &during);
    // Inside the scope the guard's handler must be in place; otherwise the equality after the
    // scope would prove nothing.
    EXPECT_NE(during.sa_handler, before.sa_handler);
  }
  struct sigaction after {};
  sigaction(SIGSEGV, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  EXPECT_FALSE(std::filesystem::exists(report));
  EXPECT_FALSE(CrashGuard::Take(report).has_value());
}

TEST(CrashGuardTest, AMarkerIsCutOnACharacterAndKeptOnOneLine) {
  test::TempDir dir;
  const std::string report = dir.File(CrashGuard::FileName);
  // One single byte ahead of the three-byte characters shifts them, so that the size limit falls
  // inside a character.
  std::string longName = "a";
  while (longName.size() < CrashGuard::MaxMarkerBytes + 10) longName += "窗";  // three bytes each
  EXPECT_EXIT(
      {
        NoCoreFile();
        CrashGuard guard(report);
        CrashGuard::SetMarker("two\nlines");
        std::abort();
      },
      ::testing::KilledBySignal(SIGABRT), "");
  // The line break becomes a question mark. Written as it is, it would give the report an extra
  // line, and Take() refuses such a file.
  EXPECT_EQ(CrashGuard::Take(report).value_or("none"), "fatal signal SIGABRT (6) at the last run, window: two?lines");
  EXPECT_EXIT(
      {
        NoCoreFile();
        CrashGuard guard(report);
        CrashGuard::SetMarker(longName);
        std::abort();
      },
      ::testing::KilledBySignal(SIGABRT), "");
  const std::string taken = CrashGuard::Take(report).value_or("none");
  const std::string prefix = "fatal signal SIGABRT (6) at the last run, window: ";
  ASSERT_EQ(taken.rfind(prefix, 0), 0u) << taken;
  // The limit falls two bytes into a character, and those two bytes are dropped. With a limit of
  // 12, for example, 1 + 3 * 3 = 10 bytes stay and the fourth character goes.
  EXPECT_EQ(taken.substr(prefix.size()), longName.substr(0, CrashGuard::MaxMarkerBytes - 2));
}

TEST(CrashGuardTest, AFileTheHandlerDidNotWriteIsLoggedOnceAndRemoved) {
  // The whole accepted form: header, signal name with number, marker, each ended by a line break.
  // Most cases below change one thing in it.
  const std::string good = std::string(CrashGuard::Header) + "\nsignal: SIGSEGV 11\nwindow: MainWnd\n";
  struct Case {
    const char* what;
    std::string content;
  };
  // The cut-short case lacks nothing but the last line break, so that is required too. The binary
  // case passes its length because a zero byte inside would otherwise end the string early.
  const Case cases[] = {
      {"empty", ""},
      {"other header", "pairlink crash!\nsignal: SIGSEGV 11\nwindow: MainWnd\n"},
      {"no window line", std::string(CrashGuard::Header) + "\nsignal: SIGSEGV 11\n"},
      {"number missing", std::string(CrashGuard::Header) + "\nsignal: SIGSEGV\nwindow: MainWnd\n"},
      {"number not a number", std::string(CrashGuard::Header) + "\nsignal: SIGSEGV 1x\nwindow: MainWnd\n"},
      {"extra line", good + "more\n"},
      {"cut short", good.substr(0, good.size() - 1)},
      {"binary", std::string("pairlink crash\nsignal: SIGSEGV 11\nwindow: \x01\x02\0\xff\n", 46)},
      {"oversized", good + std::string(100000, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const std::string report = dir.File(CrashGuard::FileName);
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // Take() reads it.
    std::ofstream(report, std::ios::binary) << c.content;
    test::LogCapture log;
    EXPECT_FALSE(CrashGuard::Take(report).has_value());
    // Exactly one line: a damaged file must not fill the log, however large it is.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is damaged"));
    EXPECT_FALSE(std::filesystem::exists(report));
  }
  test::TempDir dir;
  const std::string report = dir.File(CrashGuard::FileName);
  // The untouched form written the same way is accepted, so the refusals above come from the
  // content and not from how the file was made.
  std::ofstream(report, std::ios::binary) << good;
  EXPECT_EQ(CrashGuard::Take(report).value_or("none"), "fatal signal SIGSEGV (11) at the last run, window: MainWnd");
}

}  // namespace
}  // namespace engine
