// The remote error log and the version gate against an HTTP server on loopback.
#include "services/analytics/LogCollect.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/CrashGuard.h"
#include "engine/Log.h"
#include "services/bridge/SDKUtils.h"
#include "tests/services/ServicesTestSupport.h"

namespace pl {
namespace {

// A loopback port nobody listens on: bound by the system's choice, then closed.
int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // -1 stands for failure; the caller asserts a port above 0.
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, which getsockname then reads back.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  int port = -1;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  ::close(fd);
  return port;
}

// The two query parameters of one log request, as the server decoded them.
struct Report {
  std::string log;
  std::string apkName;
};

// The handlers run on the server's threads while the test reads from its own, so the mutex guards
// the reports, the page and the store query, and the getters return copies.
class LogServer {
public:
  LogServer() {
    server_.Get("/index.php/index/Logs", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      reports_.push_back({req.get_param_value("log"), req.get_param_value("apkName")});
      res.set_content("ok", "text/plain");
    });
    server_.Get("/store/apps/details", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      // Joined into one text so that a test can check both parameters in one comparison.
      storeQuery_ = req.get_param_value("id") + "|" + req.get_param_value("hl");
      res.set_content(page_, "text/html");
    });
    server_.Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
    // One request per connection, so no idle connection keeps a worker busy when the server is
    // stopped.
    server_.set_keep_alive_max_count(1);
    // Bound before the thread starts, so the port is known to Url() as soon as the constructor
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    httplib::Client probe("127.0.0.1", port_);
    // Waits until the server really answers, with up to 200 tries 10 ms apart, so no test sends a
    // report before it listens.
    for (int i = 0; i < 200 && !probe.Get("/ping"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~LogServer() {
    // stop() makes the listening call return; without it the join would wait forever.
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void SetPage(std::string page) {
    std::lock_guard lock(mutex_);
    page_ = std::move(page);
  }
  std::vector<Report> Reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
  }
  std::string StoreQuery() const {
    std::lock_guard lock(mutex_);
    return storeQuery_;
  }

private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Report> reports_;
  std::string page_;
  std::string storeQuery_;
};

class LogCollectTest : public ::testing::Test {
protected:
  LogCollectTest() {
    // The harness is constructed first and loads the settings file, so these values replace the
    // file's. Version 1.0 is what the gate compares in the tests that leave it alone.
    Settings::Current().Set("logHost", server.Url());
    Settings::Current().Set("version", "1.0");
  }
  LogCollect& Boot() {
    h.Boot([](BootConfig& c) {
      c.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<SDKUtils>(); });
      c.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<LogCollect>(); });
    });
    return *LogCollect::Instance();
  }
  // Frames (with real pauses for the network) until `done` or about five seconds.
  template <typename Done>
  bool RunUntil(Done done) {
    for (int i = 0; i < 500; ++i) {
      if (done()) return true;
      h.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Asks once more, so that a result brought by the last frame still counts.
    return done();
  }
  // The reports that arrived once every report handed to the network has arrived.
  std::vector<Report> Arrived(const LogCollect& collect) {
    // ReportsSent is read again on each round, so a report sent while the frames run is waited for
    // too.
    EXPECT_TRUE(RunUntil([&] { return server.Reports().size() >= static_cast<std::size_t>(collect.ReportsSent()); }));
    return server.Reports();
  }
  static std::size_t Containing(const std::vector<Report>& reports, const std::string& part) {
    return static_cast<std::size_t>(std::count_if(reports.begin(), reports.end(),
                                                  [&](const Report& r) { return r.log.find(part) != std::string::npos; }));
  }

  test::ServicesHarness h{1.0 / 60.0};
  LogServer server;
};

TEST_F(LogCollectTest, OneReportPerDistinctErrorNeverAWarning) {
  LogCollect& collect = Boot();
  // Holds the characters that have a meaning in a URL: unescaped, "&" would end the parameter and
  // "#" would cut off the rest.
  const std::string odd = "bad & odd?log=1#x 100%";
  engine::Log::Error("boom A " + odd);
  engine::Log::Error("boom A " + odd);    // same as the one before: not again
  engine::Log::Warning("careful W");      // never sent
  engine::Log::Error("boom A " + odd);    // after another message: again
  engine::Log::Error("EGL_BAD_ALLOC in boom B");
  engine::Log::Info("plain line");
  // The same EGL_BAD_ALLOC text that keeps "boom B" from being sent as a logged error does not
  // hold back an exception.
  LogCollect::ReportException("EGL_BAD_ALLOC in boom C", "at Frame()");

  const auto reports = Arrived(collect);
  // Logged three times and sent twice: the repeat right after the first is dropped, while the
  // warning in between makes the third count as new, though the warning itself is not sent.
  EXPECT_EQ(Containing(reports, "boom A " + odd), 2u);
  EXPECT_EQ(Containing(reports, "careful W"), 0u);
  EXPECT_EQ(Containing(reports, "plain line"), 0u);
  EXPECT_EQ(Containing(reports, "boom B"), 0u);
  ASSERT_EQ(Containing(reports, "boom C"), 1u);
  for (const Report& r : reports) {
    EXPECT_EQ(r.apkName, "Pairlink_desktop/1.0");
    if (r.log.find("boom A") != std::string::npos) {
      // The whole text is compared, so the odd characters must arrive unchanged. A logged error
      // has an empty stack trace.
      EXPECT_EQ(r.log, "deviceName: Fake Device\ndeviceModel: Fake Device\noperatingSystem:Fake OS 1.0\n"
                       "graphicsDeviceName: SDL2\n\n Error:boom A " + odd + "\nstack trace: ");
    }
    if (r.log.find("boom C") != std::string::npos) {
      // An exception report starts with "device: " in front of the same device lines and carries
      // the trace it was given.
      EXPECT_EQ(r.log.rfind("device: deviceName: Fake Device\n", 0), 0u);
      EXPECT_NE(r.log.find("\nException: EGL_BAD_ALLOC in boom C\nstack trace: at Frame()"), std::string::npos);
    }
  }
}

TEST(LogCollectGateTest, OutdatedBuildsSendNothing) {
  struct Case {
    const char* build;
    int sent;
  };
  LogServer server;
  // The stored version is 1.5: 1.4 lies below it and sends nothing, while the equal 1.5 and the
  // newer 1.6 each send one.
  for (const Case& c : {Case{"1.4", 0}, Case{"1.5", 1}, Case{"1.6", 1}}) {
    SCOPED_TRACE(c.build);
    test::ServicesHarness run(1.0 / 60.0);
    Settings::Current().Set("logHost", server.Url());
    Settings::Current().Set("version", c.build);
    // Stored before Boot, so the component finds the gate value when it starts.
    run.app.app->prefs().SetFloat("_LastVersion", 1.5f);
    run.Boot([](BootConfig& cfg) { cfg.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<LogCollect>(); }); });
    const std::string text = std::string("gate ") + c.build;
    engine::Log::Error(text);
    // Checked without running a frame: whether to send is decided inside the Log::Error call.
    EXPECT_EQ(LogCollect::Instance()->ReportsSent(), c.sent);
    auto arrived = [&] {
      const auto reports = server.Reports();
      return std::count_if(reports.begin(), reports.end(), [&](const Report& r) { return r.log.find(text) != std::string::npos; });
    };
    for (int i = 0; i < 300 && arrived() < c.sent; ++i) {
      run.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(arrived(), c.sent);
  }
}

TEST_F(LogCollectTest, TheStoreListingRaisesTheGateAndIsStored) {
  // The version stands at the end of a page of about 2 MB, so it is found only if the answer is
  // read to its end.
  std::string page;
  while (page.size() < 2'000'000) page += "<p>listing text, reviews and screenshots</p>\n";
  page += R"(<script>AF_initDataCallback({key: 'ds:5', data:[[["1.2"]],"包含廣告"]});</script>)";
  server.SetPage(page);
  Settings::Current().Set("storePageUrl", server.Url());
  LogCollect& collect = Boot();
  // Nothing is stored at first, so a value above 0 means that the listing has been read.
  ASSERT_TRUE(RunUntil([&] { return collect._LastVersion > 0.0f; }));
  EXPECT_FLOAT_EQ(collect._LastVersion, 1.2f);
  // Also written to the preferences, where the next start finds it.
  EXPECT_FLOAT_EQ(h.app.app->prefs().GetFloat("_LastVersion", 0.0f), 1.2f);
  EXPECT_EQ(server.StoreQuery(), "com.pairlink.game|zh_HK");
  engine::Log::Error("after the gate closed");
  // The build is 1.0 and the gate now 1.2, so the error stays local.
  EXPECT_EQ(collect.ReportsSent(), 0);
}

TEST_F(LogCollectTest, AnUnreachableHostChangesNothingAndBlocksNothing) {
  const int closedPort = ClosedPort();
  ASSERT_GT(closedPort, 0);
  const std::string dead = "http://127.0.0.1:" + std::to_string(closedPort);
  Settings::Current().Set("logHost", dead);
  Settings::Current().Set("storePageUrl", dead);
  // Below the build's 1.0, so the gate is open and the report is really attempted.
  h.app.app->prefs().SetFloat("_LastVersion", 0.5f);
  LogCollect& collect = Boot();
  engine::Log::Error("nobody hears this");
  // Both requests fail in the background while frames go on.
  EXPECT_TRUE(RunUntil([&] { return h.app.app->http().Pending() == 0; }));
  // A failed request leaves the known version as it was, in memory and in the preferences.
  EXPECT_FLOAT_EQ(collect._LastVersion, 0.5f);
  EXPECT_FLOAT_EQ(h.app.app->prefs().GetFloat("_LastVersion", 0.0f), 0.5f);
  // The counter tells what was handed to the network, not what arrived.
  EXPECT_EQ(collect.ReportsSent(), 1);
}

// A huge error makes a report of bounded size, and a burst of distinct errors opens only a
// few requests at a time: the rest are dropped, not queued against a slow host.
TEST_F(LogCollectTest, AReportIsCappedAndSoAreTheReportsInFlight) {
  LogCollect& collect = Boot();
  engine::Log::Error("big " + std::string(100000, 'x'));
  const std::vector<Report> big = Arrived(collect);
  ASSERT_EQ(big.size(), 1u);
  // The limit covers the whole log text, device lines included.
  EXPECT_LE(big[0].log.size(), LogCollect::MaxReportChars);
  // The start of the message survives the cut.
  EXPECT_NE(big[0].log.find("big xxx"), std::string::npos);

  ASSERT_TRUE(RunUntil([&] { return h.app.app->http().Pending() == 0; }));
  h.Frames(1);  // its answer handed back
  const int before = collect.ReportsSent();
  // No frame runs inside this loop, so no answer can be handed back to make room for more.
  for (int i = 0; i < 300; ++i) engine::Log::Error("distinct error " + std::to_string(i));
  // Some requests may already be finished on the network side, so this is an upper bound; the
  // number sent in the next check is exact.
  EXPECT_LE(h.app.app->http().Pending(), LogCollect::MaxInFlight);
  EXPECT_EQ(collect.ReportsSent() - before, LogCollect::MaxInFlight);
  Arrived(collect);
  ASSERT_TRUE(RunUntil([&] { return h.app.app->http().Pending() == 0; }));
  h.Frames(1);
  // Once they are answered, new errors go out again.
  engine::Log::Error("after the burst");
  EXPECT_EQ(Containing(Arrived(collect), "after the burst"), 1u);
}

// An exception out of a component's update is caught at the frame loop and sent as an
// exception report; the frames go on.
TEST_F(LogCollectTest, AnExceptionAtTheFrameLoopIsReportedAndPlayGoesOn) {
  struct Thrower : engine::Component {
    void Update() override {
      // The counter goes up before the throw, so the fourth update passes the 3 and the exception
      // happens once.
      if (++frames == 3) throw std::runtime_error("boom in update");
    }
    int frames = 0;
  };
  LogCollect& collect = Boot();
  Thrower& thrower = h.app.app->CreateObject("thrower").AddComponent<Thrower>();
  h.Frames(5);
  // Still updated after its throw: the component is neither removed nor switched off.
  EXPECT_GE(thrower.frames, 5);
  EXPECT_EQ(Containing(Arrived(collect), "Exception: boom in update"), 1u);
}

// A child dies of SIGABRT with the guard on the harness's data folder; the next start sends
// its report once as an exception and removes it. A damaged one is dropped unsent.
TEST_F(LogCollectTest, TheLastRunsCrashReportGoesOutOnceAtTheNextStart) {
  // Lies in the harness's data folder, where the app booted below looks for it.
  const std::string report = h.app.dir.File(engine::CrashGuard::FileName);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Keeps the intended crash from leaving a core file.
    rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    // Made in the child alone, so the test process keeps its own signal handling.
    engine::CrashGuard guard(report);
    engine::CrashGuard::SetMarker("KuvGameWnd");
    // Ends the child here, before it could go on with the parent's part of the test.
    std::abort();
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The guard writes its report but must still let the signal end the process, so the parent sees
  // a death by SIGABRT and not a normal exit.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  ASSERT_TRUE(std::filesystem::exists(report));

  LogCollect& collect = Boot();
  // Gone as soon as Boot returns, before the report has arrived, so a later start cannot send it
  // again.
  EXPECT_FALSE(std::filesystem::exists(report));
  h.Frames(10);
  const auto reports = Arrived(collect);
  // Ten frames later there is still one report.
  ASSERT_EQ(reports.size(), 1u);
  // The marker set in the child comes back as the window name, beside the signal's name and
  // number.
  EXPECT_NE(reports[0].log.find("\nException: fatal signal SIGABRT (6) at the last run, window: KuvGameWnd\n"),
            std::string::npos)
      << reports[0].log;
  EXPECT_FALSE(h.app.app->TakeCrashReport().has_value());
}

TEST_F(LogCollectTest, ADamagedCrashReportIsDroppedUnsent) {
  const std::string report = h.app.dir.File(engine::CrashGuard::FileName);
  std::ofstream(report, std::ios::binary) << std::string(300000, '\xff');
  std::vector<std::string> warnings;
  // Subscribed before Boot, because the warning is logged while the app starts. It is removed
  // right after, as the lambda refers to the local list.
  const int sub = engine::Log::Subscribe([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
  });
  LogCollect& collect = Boot();
  engine::Log::Unsubscribe(sub);
  EXPECT_FALSE(std::filesystem::exists(report));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("is damaged (300000 bytes): discarded"), std::string::npos);
  // The file is deleted and a local warning is all that remains of it.
  EXPECT_EQ(collect.ReportsSent(), 0);
}

TEST_F(LogCollectTest, AnEmptyHostSendsNothing) {
  Settings::Current().Set("logHost", "");
  LogCollect& collect = Boot();
  engine::Log::Error("kept local");
  // With no host the report is not even handed to the network, so the counter stays at 0.
  EXPECT_EQ(collect.ReportsSent(), 0);
}

TEST(LogCollectVersionTest, VersionTexts) {
  EXPECT_FLOAT_EQ(LogCollect::ParseVersion("1.5"), 1.5f);
  EXPECT_FLOAT_EQ(LogCollect::ParseVersion("2"), 2.0f);
  // Text that is not a plain number as a whole gives 0 and not its leading part: "0.1.0" is not
  // read as 0.1. The empty text and "v1" end the same way.
  EXPECT_FLOAT_EQ(LogCollect::ParseVersion("0.1.0"), 0.0f);
  EXPECT_FLOAT_EQ(LogCollect::ParseVersion(""), 0.0f);
  EXPECT_FLOAT_EQ(LogCollect::ParseVersion("v1"), 0.0f);
}

}  // namespace
}  // namespace pl
