/*
 * Runs the downloader against a real HTTP server on the loopback interface and checks what its
 * callbacks receive. The fixture starts a headless app and a server thread; a test queues its
 * requests, then steps app frames until the callbacks have filled local optionals. An optional
 * still empty means no answer has come yet, while an empty string or an empty inner optional is
 * itself the answer for a failed download.
 */
#include "framework/net/DownloadJson.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/framework/tables/DataTestSupport.h"

namespace pl {
namespace {

// The length is passed explicitly for the eight signature bytes. What follows is plain text, so a
// download that succeeds with this body cannot depend on decoding the whole picture.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "rest-of-image";

class LoopbackServer {
public:
  LoopbackServer() {
    server_.Get("/list.json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("[{\"a\":1}]", "application/json");
    });
    server_.Get("/icon.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kPng, "image/png");
    });
    server_.Get("/not-an-image", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>", "text/html");
    });
    server_.Get("/gone.json", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("{\"error\":\"not found\"}", "application/json");
    });
    // Sends the same good image bytes as /icon.png, so only the 500 status can make this download
    // fail.
    server_.Get("/error.png", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content(kPng, "image/png");
    });
    // One request per connection, so stopping does not wait out an idle keep-alive.
    server_.set_keep_alive_max_count(1);
    // Binding happens before the thread starts, so the port is known and port_ is no longer
    // written once the other thread runs.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    httplib::Client probe("127.0.0.1", port_);
    // Waits until the server really answers, at most 200 tries with 10 ms pauses, so that no test
    // sends a request before the thread is listening.
    for (int i = 0; i < 200 && !probe.Get("/list.json"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~LoopbackServer() {
    // The order matters: listen_after_bind returns only once the server is stopped, so joining
    // first would wait forever.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

class DownloadJsonTest : public ::testing::Test {
protected:
  DownloadJsonTest() : download(app.app().CreateObject("net").AddComponent<DownloadJson>()) {}

  // Frames until `done` or about five seconds of real time.
  template <typename Done>
  void RunUntil(Done done) {
    for (int i = 0; i < 500 && !done(); ++i) {
      app.app().Frame();
      // Asks again after the frame so that no sleep is spent once the last callback has run.
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // Declared first because `download` refers to a component that lives inside this app; members
  // are built in this order and destroyed in reverse.
  test::DataApp app;
  LoopbackServer server;
  DownloadJson& download;
};

TEST_F(DownloadJsonTest, PublishedAtStart) { EXPECT_EQ(DownloadJson::Instance(), &download); }

TEST_F(DownloadJsonTest, TextBodyOrEmptyOnHttpError) {
  std::optional<std::string> ok, missing, gone;
  download.DownloadText(server.Url("/list.json"), [&](const std::string& t) { ok = t; });
  download.DownloadText(server.Url("/nothing-here"), [&](const std::string& t) { missing = t; });
  // An error page's body is not the answer.
  download.DownloadText(server.Url("/gone.json"), [&](const std::string& t) { gone = t; });
  RunUntil([&] { return ok && missing && gone; });
  EXPECT_EQ(ok, "[{\"a\":1}]");
  EXPECT_EQ(missing, "");
  EXPECT_EQ(gone, "");
}

TEST_F(DownloadJsonTest, ImageBytesOrNone) {
  // The outer optional tells whether the callback ran, the inner one whether it brought bytes.
  // RunUntil looks at the outer one only, so failures end the wait too.
  std::optional<std::optional<std::vector<std::uint8_t>>> png, notFound, html, serverError;
  download.DownloadTexture(server.Url("/icon.png"), [&](auto img) { png = std::move(img); });
  download.DownloadTexture(server.Url("/missing.png"), [&](auto img) { notFound = std::move(img); });
  download.DownloadTexture(server.Url("/not-an-image"), [&](auto img) { html = std::move(img); });
  download.DownloadTexture(server.Url("/error.png"), [&](auto img) { serverError = std::move(img); });
  RunUntil([&] { return png && notFound && html && serverError; });
  ASSERT_TRUE(png && *png);
  EXPECT_EQ(std::string((*png)->begin(), (*png)->end()), kPng);
  ASSERT_TRUE(notFound && html && serverError);
  EXPECT_FALSE(*notFound);
  EXPECT_FALSE(*html);
  EXPECT_FALSE(*serverError);
}

TEST_F(DownloadJsonTest, RefusedAddressIsAnsweredEmptyAtTheNextFrame) {
  std::optional<std::string> text;
  std::optional<std::optional<std::vector<std::uint8_t>>> image;
  download.DownloadText("file:///etc/hostname", [&](const std::string& t) { text = t; });
  download.DownloadTexture("not an address", [&](auto img) { image = std::move(img); });
  EXPECT_FALSE(text);  // never from inside the call
  EXPECT_FALSE(image);
  // A single frame with no sleep must be enough, since neither address leads to a request that
  // could take time.
  app.app().Frame();
  EXPECT_EQ(text, "");
  ASSERT_TRUE(image);
  EXPECT_FALSE(*image);
}

}  // namespace
}  // namespace pl
