// Asynchronous HTTP GET: one network thread runs a curl multi handle; completions are
// queued and delivered on the main thread by DispatchCompletions() (the app loop calls it).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
  bool ok = false;              // transfer succeeded and status is 2xx
  long status = 0;              // HTTP status, 0 when no answer came
  std::string error;            // transport error text when ok is false
  std::vector<std::uint8_t> body;
  std::string BodyText() const { return std::string(body.begin(), body.end()); }
};

struct HttpLimits {
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 30000;
  long lowSpeedBytesPerSec = 64;  // below this for lowSpeedTimeSec aborts
  long lowSpeedTimeSec = 15;
  std::size_t maxBodyBytes = 16u * 1024u * 1024u;
};

class HttpClient {
public:
  using Callback = std::function<void(const HttpResponse&)>;

  // `wake` is called from the network thread when a completion is queued (wakes a sleeping loop).
  explicit HttpClient(std::function<void()> wake = {}, HttpLimits limits = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Only http and https are allowed; anything else completes with ok=false.
  void Get(const std::string& url, Callback callback);
  // Runs queued completion callbacks on the calling (main) thread; returns how many ran.
  int DispatchCompletions();
  // Requests started and not yet dispatched.
  int Pending() const;
  // Percent-encodes one query value.
  static std::string Escape(const std::string& value);

  struct Impl;

private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
