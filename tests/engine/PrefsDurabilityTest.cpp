// Kills a process that keeps saving and checks that every reopen finds the last save whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <thread>

#include "engine/Prefs.h"
#include "tests/engine/TestSupport.h"

namespace engine {
namespace {

class Writer {
public:
  explicit Writer(const std::string& db) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string program = PREFS_WRITER;
    std::string arg = db;
    char* argv[] = {program.data(), arg.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    fd_ = fds[0];
  }
  ~Writer() {
    Kill();
    if (fd_ >= 0) close(fd_);
  }
  bool Started() const { return pid_ > 0 && fd_ >= 0; }

  // Reads until a "saved" line arrives (or the pipe ends); false at end of output.
  bool NextSaved() {
    std::string line;
    char c = 0;
    while (read(fd_, &c, 1) == 1) {
      if (c != '\n') {
        line += c;
        continue;
      }
      if (line.rfind("saved ", 0) == 0) {
        lastSaved_ = std::stoi(line.substr(6));
        return true;
      }
      line.clear();
    }
    return false;
  }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  // After a kill: takes in what the writer printed before it died.
  void Drain() {
    while (NextSaved()) {
    }
  }
  int LastSaved() const { return lastSaved_; }
  void SetLastSaved(int n) { lastSaved_ = n; }

private:
  pid_t pid_ = -1;
  int fd_ = -1;
  int lastSaved_ = 0;
};

// Reopens the store: it must be intact, its ten keys equal and within one save of `saved`.
int CheckStore(const std::string& db, int saved) {
  test::LogCapture log;
  auto prefs = Prefs::Open(db);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "the store was found damaged";
  const int v = prefs->GetInt("k0", -1);
  for (int k = 1; k < 10; ++k) EXPECT_EQ(prefs->GetInt("k" + std::to_string(k), -1), v) << "key k" << k;
  EXPECT_GE(v, saved);
  EXPECT_LE(v, saved + 1) << "at most the save in flight may have committed";
  return v;
}

TEST(PrefsDurabilityTest, KillAtAnyMomentLeavesTheLastSave) {
  test::TempDir dir;
  const std::string db = dir.File("prefs.sqlite");
  std::mt19937 rng(20261229);
  int stored = 0;
  for (int round = 0; round < 8; ++round) {
    Writer w(db);
    ASSERT_TRUE(w.Started());
    w.SetLastSaved(stored);
    if (round % 2 == 0) {
      // Right after a save was reported.
      const int saves = 1 + static_cast<int>(rng() % 20);
      for (int i = 0; i < saves; ++i) ASSERT_TRUE(w.NextSaved());
      w.Kill();
    } else {
      // At a random moment, possibly in the middle of a commit.
      ASSERT_TRUE(w.NextSaved());
      std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
      w.Kill();
    }
    w.Drain();
    stored = CheckStore(db, w.LastSaved());
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(stored, 8);
}

}  // namespace
}  // namespace engine
