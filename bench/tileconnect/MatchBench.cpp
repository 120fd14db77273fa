// The match query a tap runs: KuvPlayCtrl::Match on a live board (no removal), as the board
// window asks it, on a full 7 x 12 level and on a 30 x 30 board. Allocations per query are
// reported ("allocs"); the query must not allocate.
#include <benchmark/benchmark.h>

#include "bench/framework/AllocCounter.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/App.h"
#include "engine/headless/HeadlessBackend.h"
#include "framework/bus/MsgBus.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "tileconnect/IKuvPlayHost.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/KuvPlayCtrl.h"

namespace {

using namespace pl;

class QuietHost : public IKuvPlayHost {
public:
  bool IsGuideActive() const override { return false; }
  void OpenTimeContinue(int, int, int, std::function<void(bool)>) override {}
  void OpenBombContinue(std::function<void(bool)>) override {}
  void OpenLevelWin(int, int, int, int, bool) override {}
  void OpenChallengeWin(int) override {}
  void OpenLevelFail() override {}
  void LeaveChallenge() override {}
  void After(float, std::function<void()>) override {}
  std::uint32_t ClockMs() const override { return 1234; }
  void ReportLevelStart(int) override {}
  std::string LeaderboardId() const override { return {}; }
};

// The app, the store and the bus the controller reads its level and picture set from.
struct World {
  World() {
    engine::AppConfig config;
    config.assetRoot = PAIRLINK_ASSET_DIR;
    config.prefsFile = ":memory:";
    config.seed = 1;
    app = std::make_unique<engine::App>(config, std::make_unique<engine::HeadlessBackend>(720, 1280, 1.0 / 60), nullptr);
    app->CreateObject("main").AddComponent<PlayerPrefsMgr>();
    KuvLevelData::SetNames({"fruit", "sea", "toys", "cars", "sport"});
    KuvLevelData::LoadLists();
  }
  std::unique_ptr<engine::App> app;
  MsgBus bus;
};

void RunQueries(benchmark::State& state, LevelModel model, int level) {
  World world;
  QuietHost host;
  SeededRandom random(7);
  KuvPlayCtrl ctrl(host, random);
  ctrl.Init(model, nullptr, level, false, false);
  // Every same-picture pair of the full board, linked or not, as taps would ask them.
  std::vector<std::pair<LLLBox*, LLLBox*>> pairs;
  const auto& tiles = ctrl.Tiles();
  for (std::size_t i = 0; i < tiles.size(); ++i)
    for (std::size_t j = i + 1; j < tiles.size(); ++j)
      if (tiles[i]->_ImgIndex == tiles[j]->_ImgIndex) pairs.push_back({tiles[i], tiles[j]});
  CellPath path;
  path.reserve(256);
  ctrl.Match(*pairs[0].first, *pairs[0].second, path, false, false);  // the first query marks the board
  std::size_t next = 0;
  long linked = 0;
  const long before = static_cast<long>(pl::bench::AllocationCount());
  for (auto _ : state) {
    auto [a, b] = pairs[next];
    next = next + 1 == pairs.size() ? 0 : next + 1;
    linked += ctrl.Match(*a, *b, path, false, false) ? 1 : 0;
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(static_cast<long>(pl::bench::AllocationCount()) - before),
                                                benchmark::Counter::kAvgIterations);
  state.counters["linked"] = benchmark::Counter(static_cast<double>(linked), benchmark::Counter::kAvgIterations);
}

void BM_TapMatchFull7x12(benchmark::State& state) {
  KuvPlayCtrl::SetCurrentSet("");
  LevelModel model = NormalModel(40);
  model.sizeMode = 2;
  model.width = 7;
  model.height = 12;
  RunQueries(state, model, 40);
}
BENCHMARK(BM_TapMatchFull7x12);

void BM_TapMatchFull30x30(benchmark::State& state) {
  LevelModel model = NormalModel(40);
  model.sizeMode = 2;
  model.width = 30;
  model.height = 30;
  RunQueries(state, model, 40);
}
BENCHMARK(BM_TapMatchFull30x30);

}  // namespace

BENCHMARK_MAIN();
