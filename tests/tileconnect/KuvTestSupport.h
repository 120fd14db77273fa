// Shared by the play-logic tests: a headless app with in-memory prefs and the bus, a probe
// module that records posted messages with their payloads, a fake module host and a
// recording board window.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/GameModule.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/support/PostProbe.h"
#include "tileconnect/IKuvBoardView.h"
#include "tileconnect/IKuvPlayHost.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/LLLBox.h"

namespace pl::test {

class FakeHost : public IKuvPlayHost {
public:
  bool IsGuideActive() const override { return guide; }
  void OpenTimeContinue(int tiles, int base, int levelTime, std::function<void(bool)> cb) override {
    calls.push_back("time " + std::to_string(tiles) + " " + std::to_string(base) + " " + std::to_string(levelTime));
    continueCb = std::move(cb);
  }
  void OpenBombContinue(std::function<void(bool)> cb) override {
    calls.push_back("bomb");
    continueCb = std::move(cb);
  }
  void OpenLevelWin(int level, int count, int stars, int mode, bool bonus) override {
    calls.push_back("win " + std::to_string(level) + " " + std::to_string(count) + " " + std::to_string(stars) + " " +
                    std::to_string(mode) + " " + (bonus ? "bonus" : "-"));
  }
  void OpenChallengeWin(int stage) override { calls.push_back("challengewin " + std::to_string(stage)); }
  void OpenLevelFail() override { calls.push_back("fail"); }
  void LeaveChallenge() override { calls.push_back("leavechallenge"); }
  void After(float seconds, std::function<void()> fn) override { delayed.emplace_back(seconds, std::move(fn)); }
  std::uint32_t ClockMs() const override { return clock; }
  void ReportLevelStart(int level) override { calls.push_back("start " + std::to_string(level)); }
  std::string LeaderboardId() const override { return "CgkI0123456789ABCD"; }

  // Runs every delayed call in order of its delay.
  void RunDelayed() {
    auto pending = std::move(delayed);
    delayed.clear();
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [s, fn] : pending) fn();
  }

  bool guide = false;
  std::uint32_t clock = 1234;
  std::vector<std::string> calls;
  std::function<void(bool)> continueCb;
  std::vector<std::pair<float, std::function<void()>>> delayed;
};

class FakeView : public IKuvBoardView {
public:
  void Bind(KuvPlayCtrl& c) override { ctrl = &c; }
  void RebuildBoard(const std::vector<LLLBox*>& tiles, int, int, bool reshuffle) override {
    calls.push_back(std::string("rebuild ") + std::to_string(tiles.size()) + (reshuffle ? " reshuffle" : ""));
  }
  bool Tick(int remaining) override {
    ticks.push_back(remaining);
    return explode;
  }
  void TickUfo(int) override { ++ufoTicks; }
  void TickOnlineButton(int) override {}
  void ShowTitle(const std::string& t) override { title = t; }
  void TimeBonus(int remaining, int bonusStars) override {
    calls.push_back("bonus " + std::to_string(remaining) + " " + std::to_string(bonusStars));
  }
  void ShiftDone(bool moved) override { calls.push_back(moved ? "shifted" : "still"); }
  void Burst(const std::vector<LLLBox*>& tiles, const char* kind) {
    calls.push_back(std::string(kind) + " " + std::to_string(tiles.size()));
    for (std::size_t i = 0; i < tiles.size(); ++i) ctrl->BomStar();
  }
  void OnUFO(const std::vector<LLLBox*>& tiles) override { Burst(tiles, "ufo"); }
  void Boms(const std::vector<LLLBox*>& tiles) override { Burst(tiles, "boms"); }
  void OnCuizi(const std::vector<LLLBox*>& tiles, Vec2) override { Burst(tiles, "cuizi"); }
  void ClearHint() override { calls.push_back("clearhint"); }
  void DropBombFuse() override { calls.push_back("dropfuse"); }
  void SetTouchable(bool t) override { calls.push_back(t ? "touch on" : "touch off"); }
  void PlayFirework() override { calls.push_back("firework"); }
  void ShowStars(int lit, int max, int value) override {
    stars = {lit, max, value};
  }

  KuvPlayCtrl* ctrl = nullptr;
  std::vector<std::string> calls;
  std::vector<int> ticks;
  int ufoTicks = 0;
  bool explode = false;
  std::string title;
  std::vector<int> stars;
};

// Two tiles the board can link now and the route between them: the first pair of the
// controller's own search, so a test plays the move a player would find.
struct LinkPair {
  LLLBox* a = nullptr;
  LLLBox* b = nullptr;
  CellPath path;
  explicit operator bool() const { return a != nullptr && b != nullptr; }
};
inline LinkPair LinkablePair(KuvPlayCtrl& ctrl) {
  LinkPair pair;
  MoveTest::Result r;
  if (!ctrl.AnyMove(pair.path, &r)) return pair;
  pair.a = ctrl.Tiles()[static_cast<std::size_t>(r.first)];
  pair.b = ctrl.Tiles()[static_cast<std::size_t>(r.second)];
  return pair;
}

// Two equal pictures the link rule refuses, the first in list order; with `routed`, only a
// pair an unrestricted route joins (the refused-link demonstration draws that route).
// {nullptr, nullptr} when the board has none.
inline std::pair<LLLBox*, LLLBox*> RefusedPair(KuvPlayCtrl& ctrl, bool routed = true) {
  const auto tiles = ctrl.Tiles();
  for (std::size_t i = 0; i < tiles.size(); ++i)
    for (std::size_t j = i + 1; j < tiles.size(); ++j) {
      if (tiles[i]->_ImgIndex != tiles[j]->_ImgIndex) continue;
      CellPath path;
      if (ctrl.Match(*tiles[i], *tiles[j], path, false, false)) continue;
      if (!routed || (ctrl.Match(*tiles[i], *tiles[j], path, true, false) && path.size() > 1)) return {tiles[i], tiles[j]};
    }
  return {nullptr, nullptr};
}

// App + prefs + bus + a probe on the bus, fresh per test. The probe answers OpendShop and
// GetCoin from `shopOpen` and `coins` and keeps the interstitial's callback.
struct KuvWorld {
  KuvWorld() {
    app.app->CreateObject("main").AddComponent<PlayerPrefsMgr>();
    observer.Record<MsgStringInt>({MsgId::PlayClipSound});
    observer.Record<MsgStringLong>({MsgId::ReportScore});
    observer.Record<MsgInt>({MsgId::OpenChallengeWnd, MsgId::UmengLvSuccess, MsgId::UseCoin, MsgId::InCome,
                             MsgId::RefashBg});
    observer.Record<MsgTaskType>({MsgId::CompleteTask});
    observer.KeepCallbacks({MsgId::ShowInterstitial});
    observer.Reply(MsgId::OpendShop, [this] { return MsgRstBool::Create(shopOpen); });
    observer.Reply(MsgId::GetCoin, [this] { return MsgRstInt::Create(coins); });
    observer.OnCreate();
    observer.InitMgr();
  }
  TestApp app;
  MsgBus bus;
  PostProbe observer;
  bool shopOpen = false;
  int coins = 0;
};

}  // namespace pl::test
