// The maker's file host and report service on loopback, for the cross-promotion tests: it
// serves "cfg/GetGameCount.json", "cfg/more_game.json" and "icon_ms/<file>" as told (a body,
// an HTTP status, or no answer at all until the test ends), answers the new-install report
// with a set text, and records every request path and report.
#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pl::test {

// Answers from a table of replies that tests may change while the server runs. Handlers run on the
// HTTP library's threads, so one mutex guards the replies, the logs and the stop flag. A request
// is logged first, then held if its reply hangs, then answered, so even a silent request can be
// counted.
struct Reply {
  std::string body;
  int status = 200;
  bool hang = false;  // never answers (until the server stops)
};

class PromoServer {
public:
  PromoServer() {
    server_.Get(R"(/(cfg/GetGameCount\.json|cfg/more_game\.json|icon_ms/[^/]+))",
                [this](const httplib::Request& req, httplib::Response& res) { Serve(req.path.substr(1), res); });
    server_.Get("/index.php/api/matrix_game/index", [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      requests_.push_back("report");
      reports_.push_back(req.get_param_value("log"));
      // Copied because waiting releases the mutex, and a test may set another reply meanwhile.
      const Reply r = reportReply_;
      WaitIfHanging(lock, r);
      res.status = r.status;
      res.set_content(r.body, "text/plain");
    });
    server_.Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
    // One request per connection, so no server thread is kept waiting on an idle client.
    server_.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known as soon as the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    httplib::Client probe("127.0.0.1", port_);
    // Waits until the server really answers, with up to 200 pauses of 10 ms. The ping is not
    // logged.
    for (int i = 0; i < 200 && !probe.Get("/ping"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~PromoServer() {
    {
      // The flag is set under the mutex so that a handler about to wait cannot miss it. Hanging
      // handlers have to wake before the join, or it would wait for their time limit.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    server_.stop();
    thread_.join();
  }
  PromoServer(const PromoServer&) = delete;
  PromoServer& operator=(const PromoServer&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void Set(const std::string& file, Reply reply) {
    std::lock_guard lock(mutex_);
    files_[file] = std::move(reply);
  }
  void SetReport(Reply reply) {
    std::lock_guard lock(mutex_);
    reportReply_ = std::move(reply);
  }
  // An icon served from a PNG of the assets.
  void SetIcon(const std::string& file, const std::string& assetPng) {
    std::ifstream in(std::string(PAIRLINK_ASSET_DIR) + "/" + assetPng, std::ios::binary);
    Set(file, {std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
  }
  std::vector<std::string> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  int CountRequests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& r : requests_) n += r == path ? 1 : 0;
    return n;
  }
  std::vector<std::string> Reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
  }

private:
  void Serve(const std::string& file, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    requests_.push_back(file);
    const auto it = files_.find(file);
    // A file nobody has set answers 404.
    const Reply r = it == files_.end() ? Reply{"not found", 404} : it->second;
    WaitIfHanging(lock, r);
    res.status = r.status;
    res.set_content(r.body, file.ends_with(".png") ? "image/png" : "application/json");
  }
  void WaitIfHanging(std::unique_lock<std::mutex>& lock, const Reply& r) {
    // The wait lets go of the mutex, so other requests and the test go on meanwhile; 20 seconds is
    // the upper limit.
    if (r.hang) wake_.wait_for(lock, std::chrono::seconds(20), [this] { return stopping_; });
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::map<std::string, Reply> files_;
  Reply reportReply_{"Ok"};
  std::vector<std::string> requests_;
  std::vector<std::string> reports_;
};

}  // namespace pl::test
