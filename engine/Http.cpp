// One network thread owns a curl multi handle and every easy handle; the main thread only
// queues URLs and, in DispatchCompletions, runs the callbacks of finished transfers.
#include "engine/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

// Shared by every HttpClient, so libcurl's global setup runs once per process however many clients
// are built.
std::once_flag g_curlInit;

bool IsAllowedUrl(const std::string& url) {
  auto startsWith = [&](const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (url.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

// Query strings may carry ids or log texts: keep them out of the log.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

struct Request {
  std::uint64_t id = 0;
  std::string url;
};

struct Completion {
  std::uint64_t id = 0;
  HttpResponse response;
};

// State of one running transfer, held by unique_ptr in Run's map. libcurl keeps raw pointers to it
// and to errorBuffer, so it must stay at one address until its easy handle is cleaned up.
struct Transfer {
  std::uint64_t id = 0;
  std::string url;
  CURL* easy = nullptr;
  std::vector<std::uint8_t> body;
  std::size_t maxBody = 0;
  bool tooBig = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // The limit is inclusive: with maxBody 100 and 90 bytes held, a chunk of 10 is kept and one of
  // 11 is refused. tooBig records the cause, since curl itself reports just a write error.
  if (t->body.size() + n > t->maxBody) {
    t->tooBig = true;
    return 0;  // aborts the transfer
  }
  t->body.insert(t->body.end(), data, data + n);
  return n;
}

}  // namespace

struct HttpClient::Impl {
  std::function<void()> wake;
  HttpLimits limits;
  CURLM* multi = nullptr;
  std::thread worker;

  std::mutex mutex;  // guards the two queues and stop
  std::deque<Request> requests;
  std::vector<Completion> completions;
  bool stop = false;

  // Main thread only.
  std::unordered_map<std::uint64_t, Callback> callbacks;
  std::uint64_t nextId = 0;

  // Runs on the network thread for real transfers and on the caller's thread when Get turns a
  // request away. wake is called after the lock is released, so it may take other locks or reach
  // back into the client.
  void Complete(std::uint64_t id, HttpResponse response) {
    {
      std::lock_guard lock(mutex);
      completions.push_back({id, std::move(response)});
    }
    if (wake) wake();
  }

  CURL* MakeEasy(Transfer& t) {
    CURL* e = curl_easy_init();
    if (!e) return nullptr;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSec);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedTimeSec);
    // Rejects a body by its announced size; OnBody still counts bytes for answers that announce
    // none or grow when decompressed.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Pairlink/0.1");
    return e;
  }

  HttpResponse Finish(Transfer& t, CURLcode code) {
    HttpResponse r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // Tested first because a body stopped by OnBody arrives here as a write error, which would
    // hide the reason.
    if (t.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
      r.error = "body larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
      r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    } else if (r.status < 200 || r.status > 299) {
      r.error = "HTTP status " + std::to_string(r.status);
      // The body of a non-2xx answer is kept for the caller, unlike that of a broken or oversized
      // transfer.
      r.body = std::move(t.body);
    } else {
      r.ok = true;
      r.body = std::move(t.body);
    }
    if (!r.ok) Log::Warning("http: GET " + WithoutQuery(t.url) + " failed: " + r.error);
    return r;
  }

  void Run() {
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
    for (;;) {
      std::deque<Request> incoming;
      {
        std::lock_guard lock(mutex);
        // Leaves the outer loop; requests still queued are dropped without a completion.
        if (stop) break;
        incoming.swap(requests);
      }
      for (Request& req : incoming) {
        auto t = std::make_unique<Transfer>();
        t->id = req.id;
        t->url = std::move(req.url);
        t->maxBody = limits.maxBodyBytes;
        t->easy = MakeEasy(*t);
        if (!t->easy || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
          if (t->easy) curl_easy_cleanup(t->easy);
          HttpResponse r;
          r.error = "request could not be started";
          Complete(t->id, std::move(r));
          continue;
        }
        CURL* key = t->easy;
        active.emplace(key, std::move(t));
      }

      int running = 0;
      curl_multi_perform(multi, &running);
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = active.find(msg->easy_handle);
        if (it == active.end()) continue;
        Transfer& t = *it->second;
        // Finish comes first: msg and the response code are no longer valid once the handle is
        // removed and cleaned up.
        HttpResponse r = Finish(t, msg->data.result);
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        // Copied because t dies with the erase.
        const std::uint64_t id = t.id;
        active.erase(it);
        Complete(id, std::move(r));
      }
      // Sleeps until a socket is ready, a curl timeout is due, curl_multi_wakeup is called or 1000
      // ms pass. A wakeup sent before the poll begins makes it return at once, so a request queued
      // after the swap above is not left waiting.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Cancelled: in-flight transfers end here and their callbacks are never run.
    for (auto& [easy, t] : active) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
  }
};

HttpClient::HttpClient(std::function<void()> wake, HttpLimits limits) : impl_(std::make_unique<Impl>()) {
  std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  impl_->wake = std::move(wake);
  impl_->limits = limits;
  impl_->multi = curl_multi_init();
  if (!impl_->multi) {
    Log::Error("http: network client could not be created");
    return;
  }
  impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
}

HttpClient::~HttpClient() {
  if (impl_->worker.joinable()) {
    {
      std::lock_guard lock(impl_->mutex);
      impl_->stop = true;
    }
    // Ends the poll early, so join does not wait out its timeout.
    curl_multi_wakeup(impl_->multi);
    impl_->worker.join();
  }
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void HttpClient::Get(const std::string& url, Callback callback) {
  Impl& s = *impl_;
  const std::uint64_t id = ++s.nextId;
  // Stored before anything can fail, so a refused request also reports through DispatchCompletions
  // and never from inside Get.
  s.callbacks.emplace(id, std::move(callback));
  if (!IsAllowedUrl(url)) {
    Log::Warning("http: refused URL with a scheme other than http or https: " + WithoutQuery(url));
    HttpResponse r;
    r.error = "only http and https URLs are allowed";
    s.Complete(id, std::move(r));
    return;
  }
  if (!s.worker.joinable()) {
    HttpResponse r;
    r.error = "network client unavailable";
    s.Complete(id, std::move(r));
    return;
  }
  Log::Debug("http: GET " + WithoutQuery(url));
  {
    std::lock_guard lock(s.mutex);
    s.requests.push_back({id, url});
  }
  curl_multi_wakeup(s.multi);
}

int HttpClient::DispatchCompletions() {
  Impl& s = *impl_;
  std::vector<Completion> done;
  {
    std::lock_guard lock(s.mutex);
    done.swap(s.completions);
  }
  int ran = 0;
  for (Completion& c : done) {
    auto it = s.callbacks.find(c.id);
    if (it == s.callbacks.end()) continue;
    // Taken out of the map before the call, because the callback may call Get and rehash it.
    // Results queued meanwhile wait for the next dispatch, and Pending no longer counts this one.
    Callback cb = std::move(it->second);
    s.callbacks.erase(it);
    if (cb) cb(c.response);
    ++ran;
  }
  return ran;
}

int HttpClient::Pending() const { return static_cast<int>(impl_->callbacks.size()); }

// Works on bytes, so UTF-8 is escaped byte by byte: "a&é" becomes "a%26%C3%A9". For '&' (0x26) the
// high half is 2 and the low half 6. Three output characters per byte is the largest size.
std::string HttpClient::Escape(const std::string& value) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size() * 3);
  for (unsigned char c : value) {
    const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (alnum || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

}  // namespace engine
