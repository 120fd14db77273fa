// Hot paths of the framework core: a post through the bus and a pool round trip. Each reports
// heap allocations per operation after warm-up (expected 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/framework/AllocCounter.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/GameModule.h"
#include "framework/pool/ObjectPool.h"

namespace pl {
namespace {

// A module with a few unrelated handlers, as real modules have; `handles` adds one for OpenKUV.
class BenchModule : public GameModule {
public:
  explicit BenchModule(bool handles) : handles_(handles) {}
  void InitMgr() override {
    Register(MsgId::GetCoin, [](IMsg*) { return MsgRstInt::Create(100); });
    Register(MsgId::Pause, [](IMsg*) { return MsgRstInt::One(); });
    if (handles_)
      Register(MsgId::OpenKUV, [this](IMsg* m) {
        sum_ += static_cast<MsgInt*>(m)->_Value;
        return MsgRstInt::One();
      });
  }
  long long sum_ = 0;

private:
  bool handles_;
};

void BM_MsgBusPostInt(benchmark::State& state) {
  MsgBus bus;
  std::vector<std::unique_ptr<BenchModule>> modules;
  for (int i = 0; i < 30; ++i) {
    modules.push_back(std::make_unique<BenchModule>(i == 3 || i == 17 || i == 29));
    modules.back()->OnCreate();
    modules.back()->InitMgr();
  }
  // One frame: a burst of posts, then the bus tick releases the answers.
  constexpr int kPostsPerFrame = 64;
  for (int i = 0; i < 4 * kPostsPerFrame; ++i) {
    benchmark::DoNotOptimize(MsgBus::PostInt(MsgId::OpenKUV, i));
    if (i % kPostsPerFrame == kPostsPerFrame - 1) bus.OnUpdate(16.0f);
  }
  const std::size_t before = bench::AllocationCount();
  int n = 0;
  for (auto _ : state) {
    IMsgResult* r = MsgBus::PostInt(MsgId::OpenKUV, n);
    benchmark::DoNotOptimize(r);
    if (++n == kPostsPerFrame) {
      bus.OnUpdate(16.0f);
      n = 0;
    }
  }
  const std::size_t allocs = bench::AllocationCount() - before;
  bus.OnUpdate(16.0f);
  state.counters["allocs_per_op"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  state.counters["owners"] = static_cast<double>(bus.OwnerCount());
}
BENCHMARK(BM_MsgBusPostInt);

struct PoolItem : IPoolable {
  void Reset() override { value = 0; }
  int value = 0;
};

void BM_ObjectPoolGetRelease(benchmark::State& state) {
  const auto burst = static_cast<int>(state.range(0));
  std::vector<PoolItem*> held(static_cast<std::size_t>(burst));
  for (int w = 0; w < 2; ++w) {  // warm-up: the list creates its objects and sizes its queue
    for (auto& h : held) h = ObjectPool::Get<PoolItem>();
    for (auto* h : held) ObjectPool::Release(h);
  }
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) {
    for (auto& h : held) {
      h = ObjectPool::Get<PoolItem>();
      h->value = 1;
    }
    for (auto* h : held) ObjectPool::Release(h);
    benchmark::ClobberMemory();
  }
  const std::size_t allocs = bench::AllocationCount() - before;
  state.SetItemsProcessed(state.iterations() * burst);
  state.counters["allocs_per_op"] = benchmark::Counter(
      static_cast<double>(allocs) / static_cast<double>(burst), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ObjectPoolGetRelease)->Arg(1)->Arg(100);

}  // namespace
}  // namespace pl

BENCHMARK_MAIN();
