/*
 * Runs HttpClient against a real server on the loopback address, and against URLs it must refuse.
 * Requests are carried out on the client's own thread, but callbacks run only inside
 * DispatchCompletions(), so Fetch() keeps calling that until the answer is there or a deadline
 * passes. The server has a thread too and belongs to the fixture, so it outlives the clients
 * created in the test bodies. The parameterized test sends one request per case under a small body
 * limit.
 */
#include "engine/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "tests/engine/TestSupport.h"

namespace engine {
namespace {

// A loopback server with a few fixed routes.
class TestServer {
public:
  TestServer() {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("world", "text/plain");
    });
    // Sent with its length in the header, so a client can tell before the body that 5000 bytes are
    // over its limit.
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'b'), "text/plain");
    });
    // Chunked answers carry no total length, so here the limit works only if the client counts the
    // bytes as they arrive.
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        const std::string chunk(1000, 'c');
        for (int i = 0; i < 5; ++i) sink.write(chunk.data(), chunk.size());
        sink.done();
        return true;
      });
    });
    server_.Get("/to-hello", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    server_.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("ftp://127.0.0.1:1/x");
    });
    server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // The delay keeps a request in flight long enough for the client to be destroyed in the middle
    // of it.
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      res.set_content("late", "text/plain");
    });
    server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("v"), "text/plain");
    });
    // The port is bound before the thread starts, so port_ is final before the probe or any test
    // reads it.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    httplib::Client probe("127.0.0.1", port_);
    // Waits until the server answers, with up to 200 pauses of 10 ms, about two seconds. Without
    // it the first test could connect too early.
    for (int i = 0; i < 200 && !probe.Get("/hello"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~TestServer() {
    // Makes the listening call return; only then can the join finish. A thread still joinable at
    // its destruction would end the program.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A port nothing listens on: bound, then released.
int UnusedPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  // The port field stays zero, which lets the system choose a free one; getsockname then tells
  // which it was.
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  close(s);
  return ntohs(addr.sin_port);
}

class HttpTest : public ::testing::Test {
protected:
  // Dispatches until the request completes; the deadline only guards a hung test.
  std::optional<HttpResponse> Fetch(HttpClient& client, const std::string& url) {
    std::optional<HttpResponse> result;
    const auto mainThread = std::this_thread::get_id();
    client.Get(url, [&](const HttpResponse& r) {
      // Compared with the thread that calls Fetch(), so a callback on the network thread fails
      // every test that uses this helper.
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      result = r;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!result && std::chrono::steady_clock::now() < deadline) {
      client.DispatchCompletions();
      if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return result;
  }
  TestServer server;
};

TEST_F(HttpTest, OkWithBodyAndCallbackOnlyInsideDispatch) {
  // Atomic because the wake function may be called from the network thread while this one polls
  // the count.
  std::atomic<int> wakes{0};
  HttpClient client([&] { ++wakes; });
  bool called = false;
  client.Get(server.Url("/hello"), [&](const HttpResponse&) { called = true; });
  EXPECT_EQ(client.Pending(), 1);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Waits without dispatching, so a callback that had run by now could only have come from another
  // thread.
  while (wakes == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_GT(wakes.load(), 0) << "the completion wakes the loop";
  EXPECT_FALSE(called) << "callbacks never run on the network thread";
  // Returns how many callbacks ran. A finished request counts as pending until then, so Pending()
  // falls to zero only here.
  EXPECT_EQ(client.DispatchCompletions(), 1);
  EXPECT_TRUE(called);
  EXPECT_EQ(client.Pending(), 0);

  auto r = Fetch(client, server.Url("/hello"));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->ok);
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->BodyText(), "world");
}

struct UrlCase {
  const char* name;
  const char* path;  // on the test server
  bool ok;
  // The status of the last answer received, which a failed request may have as well.
  long status;
  const char* body;
};

class HttpCaseTest : public HttpTest, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(HttpCaseTest, Outcome) {
  HttpLimits limits;
  // Far above the 5 bytes of "world" and below the 5000 of the big routes, so only those two cases
  // hit the limit.
  limits.maxBodyBytes = 1000;
  HttpClient client({}, limits);
  auto r = Fetch(client, server.Url(GetParam().path));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->ok, GetParam().ok) << r->error;
  EXPECT_EQ(r->status, GetParam().status);
  EXPECT_EQ(r->BodyText(), GetParam().body);
  // An error text is there exactly when the request failed.
  EXPECT_EQ(r->error.empty(), GetParam().ok);
}

// The redirects that are not completed keep the 302 of the last answer. Bodies over the limit keep
// their 200, since the header had already arrived, but they deliver no partial text.
INSTANTIATE_TEST_SUITE_P(
    Routes, HttpCaseTest,
    ::testing::Values(UrlCase{"NotFound", "/missing", false, 404, ""},
                      UrlCase{"RedirectFollowed", "/to-hello", true, 200, "world"},
                      UrlCase{"RedirectToFileRefused", "/to-file", false, 302, ""},
                      UrlCase{"RedirectLoopStops", "/loop", false, 302, ""},
                      UrlCase{"BodyTooLarge", "/big", false, 200, ""},
                      UrlCase{"ChunkedBodyTooLarge", "/big-chunked", false, 200, ""},
                      UrlCase{"QueryValue", "/echo?v=a%20b%26c", true, 200, "a b&c"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(HttpTest, RedirectToAnotherSchemeIsNotFollowed) {
  // curl would follow ftp by default and try to connect; the allowed list stops it first.
  HttpClient client;
  auto r = Fetch(client, server.Url("/to-ftp"));
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->ok);
  // This is curl's text for a protocol it may not use. An attempt to connect to the closed port
  // would fail with a different one, so the check tells the two apart.
  EXPECT_NE(r->error.find("not supported or disabled"), std::string::npos) << r->error;
}

TEST_F(HttpTest, ConnectionRefusedFails) {
  HttpClient client;
  auto r = Fetch(client, "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/x");
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->ok);
  // No answer ever arrived, so there is no status; the error text is all the caller gets.
  EXPECT_EQ(r->status, 0);
  EXPECT_FALSE(r->error.empty());
}

TEST_F(HttpTest, OtherSchemesAreRefusedWithoutTouchingTheNetwork) {
  HttpClient client;
  // The last entry begins with "http" but is another scheme, so comparing only the first letters
  // would let it through. Each refusal still reaches the callback, or Fetch() would run into its
  // deadline.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://h/", "javascript:alert(1)", "",
                          "httpx://h/"}) {
    test::LogCapture log;
    auto r = Fetch(client, url);
    ASSERT_TRUE(r) << url;
    EXPECT_FALSE(r->ok) << url;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused")) << url;
  }
  auto upper = Fetch(client, server.Url("/hello").replace(0, 4, "HTTP"));
  ASSERT_TRUE(upper);
  EXPECT_TRUE(upper->ok) << "the scheme is case-insensitive";
}

TEST_F(HttpTest, FailureLogsLeaveOutTheQuery) {
  HttpClient client;
  test::LogCapture log;
  auto r = Fetch(client, server.Url("/missing?log=secret-token"));
  ASSERT_TRUE(r);
  // Looks at each captured line of any level, while the check below makes sure that the failure
  // was logged at all, with its path.
  for (const auto& [level, text] : log.Lines()) EXPECT_EQ(text.find("secret-token"), std::string::npos) << text;
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "/missing"));
}

TEST_F(HttpTest, DestroyingTheClientCancelsInFlightRequests) {
  // Each callback holds a copy of this pointer, so its use count tells how many callbacks still
  // exist.
  auto token = std::make_shared<int>(0);
  {
    HttpClient client;
    client.Get(server.Url("/slow"), [token](const HttpResponse&) { ++*token; });
    client.Get(server.Url("/slow"), [token](const HttpResponse&) { ++*token; });
    // Gives the requests time to start; the server needs 300 ms, so after 50 ms none can have been
    // answered.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(*token, 0);
  EXPECT_EQ(token.use_count(), 1) << "cancelled callbacks are released";
}

TEST(HttpEscapeTest, EncodesAllButUnreserved) {
  EXPECT_EQ(HttpClient::Escape("AZaz09-._~"), "AZaz09-._~");
  // A space becomes %20 and not a plus sign, and a real plus sign is encoded, so the two can't be
  // confused when decoded.
  EXPECT_EQ(HttpClient::Escape("a b&c=d/e?f#g+h%"), "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25");
  // Works on bytes: the three UTF-8 bytes of the character are encoded one by one.
  EXPECT_EQ(HttpClient::Escape("中"), "%E4%B8%AD");
  // The length is given so that the zero byte is part of the text; it must be encoded and not end
  // the input.
  EXPECT_EQ(HttpClient::Escape(std::string("\0\n", 2)), "%00%0A");
  EXPECT_EQ(HttpClient::Escape(""), "");
}

}  // namespace
}  // namespace engine
