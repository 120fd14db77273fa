/*
 * Checks that log lines reach subscribers and the log file. The print level, the subscriber list
 * and the file belong to Log itself and outlast a test, so each test puts back what it changes.
 * Lines are gathered by a LogCapture or by a callback whose handle is later passed to Unsubscribe.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/TestSupport.h"

namespace engine {
namespace {

TEST(LogTest, SubscribersGetEveryLevelWhateverThePrintLevel) {
  Log::SetPrintLevel(LogLevel::Error);
  test::LogCapture capture;
  Log::Debug("debug line");
  Log::Info("info line");
  Log::Warning("warning line");
  Log::Error("表名有问题");
  Log::SetPrintLevel(LogLevel::Info);
  EXPECT_TRUE(capture.Contains(LogLevel::Debug, "debug line"));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "info line"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "warning line"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "表名有问题"));
  EXPECT_FALSE(capture.Contains(LogLevel::Info, "debug line"));
}

TEST(LogTest, UnsubscribedStopsAndSubscriberMayLogFromItsCallback) {
  std::vector<std::string> seen;
  int handle = 0;
  // "outer" is stored before the nested call, which gives the order outer, inner. The nested line
  // enters this callback again but does not equal "outer", so the recursion ends there.
  handle = Log::Subscribe([&](LogLevel, std::string_view text) {
    seen.emplace_back(text);
    if (text == "outer") Log::Info("inner");  // must not deadlock
  });
  Log::Info("outer");
  Log::Unsubscribe(handle);
  Log::Info("after");
  EXPECT_EQ(seen, (std::vector<std::string>{"outer", "inner"}));
}

TEST(LogTest, WritesFromManyThreadsReachTheSubscriber) {
  // The callback can run on several writer threads at once, so the counter is atomic.
  std::atomic<int> count{0};
  const int handle = Log::Subscribe([&](LogLevel, std::string_view text) {
    if (text == "threaded") ++count;
  });
  Log::SetPrintLevel(LogLevel::Error);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 500; ++i) Log::Info("threaded");
    });
  // Churn the list while the writers run.
  for (int i = 0; i < 200; ++i) Log::Unsubscribe(Log::Subscribe([](LogLevel, std::string_view) {}));
  // Joining before Unsubscribe makes sure all 4 * 500 = 2000 calls finish while the counter is
  // still subscribed.
  for (auto& th : threads) th.join();
  Log::SetPrintLevel(LogLevel::Info);
  Log::Unsubscribe(handle);
  EXPECT_EQ(count.load(), 2000);
}

TEST(LogTest, FileSinkAppendsLines) {
  test::TempDir dir;
  const std::string file = dir.File("log.txt");
  Log::SetFile(file);
  Log::Warning("to the file");
  Log::SetFile("");
  Log::Warning("not in the file");
  std::ifstream in(file);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("to the file"), std::string::npos);
  EXPECT_EQ(all.find("not in the file"), std::string::npos);
}

}  // namespace
}  // namespace engine
