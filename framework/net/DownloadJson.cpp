/*
 * Fetches text and images over HTTP and hands each result to a callback, with an empty string or
 * nullopt standing for failure. Requests that cannot be sent are queued in refused_ and answered
 * by the next Update, so their callbacks do not run inside the download call.
 */
#include "framework/net/DownloadJson.h"

#include <algorithm>
#include <utility>

#include "engine/App.h"
#include "framework/net/HttpAddress.h"

namespace pl {
namespace {

DownloadJson* gInstance = nullptr;

}  // namespace

DownloadJson* DownloadJson::Instance() { return gInstance; }

DownloadJson::~DownloadJson() {
  // A later Start may have registered another object, which must stay registered.
  if (gInstance == this) gInstance = nullptr;
}

void DownloadJson::Start() { gInstance = this; }

void DownloadJson::Update() {
  std::vector<std::function<void()>> answers;
  // Emptying the queue first lets a callback request another download: a new refusal goes into
  // refused_ for the next Update and leaves this loop's list alone.
  answers.swap(refused_);
  for (auto& answer : answers) answer();
}

void DownloadJson::DownloadText(const std::string& address, TextCallback callback) {
  const std::optional<std::string> url = ParseHttpAddress(address);
  if (!url || !engine::App::Exists()) {
    refused_.push_back([cb = std::move(callback)] { cb(std::string()); });
    return;
  }
  // The handler holds only the callback, not this object, so it does not depend on this object's
  // lifetime.
  engine::App::Current().http().Get(*url, [cb = std::move(callback)](const engine::HttpResponse& r) {
    cb(r.ok ? r.BodyText() : std::string());
  });
}

void DownloadJson::DownloadTexture(const std::string& address, TextureCallback callback) {
  const std::optional<std::string> url = ParseHttpAddress(address);
  if (!url || !engine::App::Exists()) {
    refused_.push_back([cb = std::move(callback)] { cb(std::nullopt); });
    return;
  }
  engine::App::Current().http().Get(*url, [cb = std::move(callback)](const engine::HttpResponse& r) {
    if (!r.ok || !IsImage(r.body)) {
      cb(std::nullopt);
      return;
    }
    cb(r.body);
  });
}

bool DownloadJson::IsImage(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static constexpr std::uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
  const auto startsWith = [&](std::span<const std::uint8_t> sig) {
    // Needs at least one byte beyond the signature: a body of just FF D8 FF is refused.
    return bytes.size() > sig.size() && std::equal(sig.begin(), sig.end(), bytes.begin());
  };
  return startsWith(kPng) || startsWith(kJpeg);
}

}  // namespace pl
