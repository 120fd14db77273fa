/*
 * Runs a queue of delayed tasks on its own clock and owns the one full-screen session on screen.
 * Callers queue work with After; Pump advances the clock, runs what fell due, lets go of a closed
 * session, puts up the ad waiting behind it and ticks the current one. A direct show and a waiting
 * one both end in PresentNow, which swaps the sessions.
 */
#include "services/ads/sim/SimAdNetwork.h"

#include <algorithm>

#include "engine/App.h"
#include "framework/config/Settings.h"
#include "services/ads/sim/IAdPresenter.h"

namespace pl {

SimAdConfig SimAdConfig::FromSettings() {
  const Settings& s = Settings::Current();
  SimAdConfig c;
  // Settings outside the range are pulled to its edge: a fill rate of 1.7 acts as 1, a delay of
  // -200 ms as none.
  c.fillRate = static_cast<float>(std::clamp(s.GetDouble("adsFillRate", 1.0), 0.0, 1.0));
  c.loadDelaySeconds = static_cast<float>(std::max(0, s.GetInt("adsLoadDelayMs", 1500))) / 1000.0f;
  c.offline = s.GetBool("adsOffline", false);
  c.impressionSeconds = static_cast<float>(std::max(0.0, s.GetDouble("adsImpressionSeconds", 1.0)));
  c.interstitialSeconds = static_cast<float>(std::max(0.0, s.GetDouble("adsInterstitialSeconds", 5.0)));
  c.rewardedSeconds = static_cast<float>(std::max(0.0, s.GetDouble("adsRewardedSeconds", 15.0)));
  c.appOpenSeconds = static_cast<float>(std::max(0.0, s.GetDouble("adsAppOpenSeconds", 5.0)));
  return c;
}

void SimAdNetwork::After(float seconds, std::function<void()> task) {
  if (task) tasks_.push_back({now_ + std::max(0.0f, seconds), std::move(task)});
}

void SimAdNetwork::Pump(float realSeconds) {
  if (realSeconds > 0) now_ += realSeconds;
  // Tasks may schedule more; those wait for a later pump even with no delay.
  std::vector<Task> due;
  // Pending tasks stay in front; due ones go behind in the order they were queued, not by due
  // time. They are moved out before running because a task that calls After grows tasks_.
  auto split = std::stable_partition(tasks_.begin(), tasks_.end(), [this](const Task& t) { return t.due > now_; });
  std::move(split, tasks_.end(), std::back_inserter(due));
  tasks_.erase(split, tasks_.end());
  for (auto& t : due) t.run();

  // A retired session may have been replaced from inside one of its own callbacks, so it is freed
  // here instead of at the replacement.
  retired_.reset();
  if (session_ && session_->Closed()) session_.reset();
  if (waiting_ && !session_) {
    std::unique_ptr<Waiting> next = std::move(waiting_);
    // Copied first, because PresentNow moves the events into the session even when the presenter
    // then refuses it.
    const std::function<void()> failed = next->events.failed;
    if (!PresentNow(next->kind, next->events) && failed) failed();
  }
  if (session_) session_->Tick(realSeconds);
  std::erase_if(banners_, [](const auto& b) { return b->destroyed; });
}

std::string SimAdNetwork::DecideFill() const {
  if (config_.offline) return "network error";
  // Only rates between the two limits draw a random number: 0.25 fills when the value drawn is
  // below 0.25.
  if (config_.fillRate >= 1.0f) return {};
  if (config_.fillRate <= 0.0f || !engine::App::Exists()) return "no fill";
  return engine::App::Current().random().Value() < config_.fillRate ? std::string() : std::string("no fill");
}

bool SimAdNetwork::Present(FullScreenKind kind, OverlayEvents events) {
  if (IsShowingFullScreen()) {
    // True for a waiting ad means accepted, not shown; its outcome comes later through the events.
    if (session_->Kind() != FullScreenKind::AppOpen || kind == FullScreenKind::AppOpen || waiting_) return false;
    waiting_ = std::make_unique<Waiting>(Waiting{kind, std::move(events)});
    return true;
  }
  return PresentNow(kind, events);
}

bool SimAdNetwork::PresentNow(FullScreenKind kind, OverlayEvents& events) {
  if (presenter_ == nullptr) return false;
  float countdown = config_.rewardedSeconds;
  if (kind == FullScreenKind::Interstitial) countdown = config_.interstitialSeconds;
  if (kind == FullScreenKind::AppOpen) countdown = config_.appOpenSeconds;
  auto session = std::make_unique<AdOverlaySession>(kind, countdown, config_.impressionSeconds, std::move(events),
                                                    [this] {
                                                      if (presenter_) presenter_->Close();
                                                    });
  // Shown before the members change, so a refusal leaves session_ as it was. Begin comes last,
  // when the new session is already in place.
  if (!presenter_->Show(*session)) return false;
  retired_ = std::move(session_);
  session_ = std::move(session);
  session_->Begin();
  return true;
}

std::shared_ptr<SimBanner> SimAdNetwork::AddBanner(SimBanner banner) {
  banners_.push_back(std::make_shared<SimBanner>(std::move(banner)));
  return banners_.back();
}

std::vector<SimBanner> SimAdNetwork::VisibleBanners() const {
  std::vector<SimBanner> out;
  for (const auto& b : banners_)
    if (b->loaded && b->visible && !b->destroyed) out.push_back(*b);
  return out;
}

}  // namespace pl
