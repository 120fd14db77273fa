// Block board fit, line scan and game-over test on crowded boards, and the worst refill (200
// rejected draws on a board where nothing fits). Allocations (bench/framework/AllocCounter) are
// reported per iteration ("allocs").
#include <benchmark/benchmark.h>

#include "bench/framework/AllocCounter.h"

#include <array>
#include <random>

#include "blockpuzzle/ElsBoardModel.h"
#include "blockpuzzle/ElsData.h"
#include "blockpuzzle/ElsOfferSlots.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "framework/bus/MsgBus.h"
#include "framework/store/PlayerPrefsMgr.h"

namespace {

using namespace pl;

const ElsRotation& Rot(int kind, int rotation) { return ElsShapeTable::Rotations(kind)[rotation]; }

void CountAllocs(benchmark::State& state, long before) {
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(static_cast<long>(pl::bench::AllocationCount()) - before), benchmark::Counter::kAvgIterations);
}

// About 70 % filled at random, with no full line; seeded.
ElsBoardModel Crowded(std::uint32_t seed) {
  ElsBoardModel b;
  std::mt19937 gen(seed);
  for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell)
    if (gen() % 10 < 7) b.SetStatus(cell, CellStatus::FILL, 1);
  for (int i = 0; i < 10; ++i) b.SetStatus(ElsBoardModel::CellOf(i, i), CellStatus::NONE);  // breaks every line
  return b;
}

void BM_FitsAt(benchmark::State& state) {
  const ElsBoardModel b = Crowded(1);
  const ElsRotation& r = Rot(15, 1);
  // Anchors all over the board (and off it), so no branch settles.
  std::array<std::pair<int, int>, 128> anchors{};
  std::mt19937 gen(9);
  for (auto& a : anchors) a = {static_cast<int>(gen() % 11), static_cast<int>(gen() % 11)};
  std::size_t i = 0;
  int fits = 0;
  const long before = static_cast<long>(pl::bench::AllocationCount());
  for (auto _ : state) {
    const auto [c, y] = anchors[i++ & 127];
    fits += b.FitsAt(r, c, y);
    benchmark::DoNotOptimize(fits);
  }
  CountAllocs(state, before);
}
BENCHMARK(BM_FitsAt);

void BM_FitsAnywhereNowhere(benchmark::State& state) {
  const ElsBoardModel b = Crowded(2);
  const ElsRotation& square = Rot(13, 0);
  if (b.FitsAnywhere(square)) state.SkipWithError("the 3 x 3 square fits");
  const long before = static_cast<long>(pl::bench::AllocationCount());
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.FitsAnywhere(square));
  }
  CountAllocs(state, before);
}
BENCHMARK(BM_FitsAnywhereNowhere);

void BM_ScanFullLines(benchmark::State& state) {
  ElsBoardModel b = Crowded(3);
  // One full row and one full column, so cells are gathered too.
  for (int i = 0; i < 10; ++i) {
    b.SetStatus(ElsBoardModel::CellOf(i, 4), CellStatus::FILL, 2);
    b.SetStatus(ElsBoardModel::CellOf(6, i), CellStatus::FILL, 2);
  }
  ElsCellList list;
  const long before = static_cast<long>(pl::bench::AllocationCount());
  for (auto _ : state) {
    list.Clear();
    benchmark::DoNotOptimize(b.ScanFullLines(list));
  }
  CountAllocs(state, before);
  state.counters["lines"] = 2;
}
BENCHMARK(BM_ScanFullLines);

// The common case while dragging: nothing full.
void BM_ScanFullLinesNone(benchmark::State& state) {
  const ElsBoardModel b = Crowded(3);
  ElsCellList list;
  const long before = static_cast<long>(pl::bench::AllocationCount());
  for (auto _ : state) {
    list.Clear();
    benchmark::DoNotOptimize(b.ScanFullLines(list));
  }
  CountAllocs(state, before);
}
BENCHMARK(BM_ScanFullLinesNone);

void BM_GameOverThreeShapes(benchmark::State& state) {
  const ElsBoardModel b = Crowded(4);
  const std::array<const ElsRotation*, 3> shapes{&Rot(13, 0), &Rot(5, 0), &Rot(17, 2)};
  if (!b.IsGameOver(shapes)) state.SkipWithError("a shape fits");
  const long before = static_cast<long>(pl::bench::AllocationCount());
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.IsGameOver(shapes));
  }
  CountAllocs(state, before);
}
BENCHMARK(BM_GameOverThreeShapes);

// A headless app with prefs and the bus, as the game runs the refill.
struct RefillWorld {
  RefillWorld() {
    engine::Log::SetPrintEnabled(false);
    engine::AppConfig config;
    config.prefsFile = ":memory:";
    app = std::make_unique<engine::App>(config, std::make_unique<engine::HeadlessBackend>(720, 1280, 1.0 / 60.0),
                                        nullptr);
    app->CreateObject("main").AddComponent<PlayerPrefsMgr>();
    bus = std::make_unique<MsgBus>();
    data = std::make_unique<ElsData>("bench");
    for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell) board.SetStatus(cell, CellStatus::NOUSE);
  }
  std::unique_ptr<engine::App> app;
  std::unique_ptr<MsgBus> bus;
  std::unique_ptr<ElsData> data;
  ElsBoardModel board;
};

void BM_RefillWorstCase(benchmark::State& state) {
  RefillWorld world;
  ElsSeededRandom random(5);
  ElsOfferSlots slots(*world.data, random);
  slots.SetBoard(&world.board);
  // Warm the pool lists and the stored keys.
  slots.Refill(-1);
  for (int i = 0; i < 3; ++i) slots.Release(i);
  const long before = static_cast<long>(pl::bench::AllocationCount());
  for (auto _ : state) {
    slots.Refill(-1);
    state.PauseTiming();
    for (int i = 0; i < 3; ++i) slots.Release(i);
    world.bus->OnUpdate(0.0f);
    state.ResumeTiming();
  }
  CountAllocs(state, before);
}
BENCHMARK(BM_RefillWorstCase);

}  // namespace

BENCHMARK_MAIN();
