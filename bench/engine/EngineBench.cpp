// Costs of the engine's hot paths: an app frame over many components, prefs reads from
// the cache, and a committed prefs save (one fsync'd transaction).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/App.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

struct Counter : engine::Component {
  long n = 0;
  // DoNotOptimize makes the count look used, so the compiler can't drop the increment.
  void Update() override { benchmark::DoNotOptimize(++n); }
};

void BM_HeadlessFrame(benchmark::State& state) {
  engine::AppConfig config;
  config.prefsFile = ":memory:";
  config.seed = 1;
  engine::App app(config, std::make_unique<engine::HeadlessBackend>(), nullptr);
  const auto objects = state.range(0);
  for (long i = 0; i < objects; ++i) {
    std::string name = "o";
    name += std::to_string(i);
    auto& o = app.CreateObject(name);
    // Four components an object, which the item count below multiplies back in: 100 objects make
    // 400 items a frame.
    for (int c = 0; c < 4; ++c) o.AddComponent<Counter>();
  }
  for (auto _ : state) app.Frame();
  state.SetItemsProcessed(state.iterations() * objects * 4);
}
BENCHMARK(BM_HeadlessFrame)->Arg(10)->Arg(100)->Arg(1000);

void BM_PrefsGetInt(benchmark::State& state) {
  auto prefs = engine::Prefs::Open(":memory:");
  for (int i = 0; i < 200; ++i) {
    std::string key = "key";
    key += std::to_string(i);
    prefs->SetInt(key, i);
  }
  // One of key0 to key199, so the lookup finds its key and the default of 0 isn't the answer.
  // Built before the loop to keep string work out of the timing.
  const std::string key = "key150";
  for (auto _ : state) benchmark::DoNotOptimize(prefs->GetInt(key, 0));
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsSave(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "pairlink-engine-bench";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "prefs.sqlite").string();
  {
    // The inner block ends the store's use before remove_all deletes the directory that holds its
    // file.
    auto prefs = engine::Prefs::Open(path);
    const auto keys = state.range(0);
    int n = 0;
    for (auto _ : state) {
      // Each pass writes a number one higher than the last pass did, so no save repeats the values
      // before it.
      ++n;
      for (long k = 0; k < keys; ++k) {
        std::string key = "k";
        key += std::to_string(k);
        prefs->SetInt(key, n);
      }
      if (!prefs->Save()) state.SkipWithError("save failed");
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSave)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
