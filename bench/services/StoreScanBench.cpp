// The version scan over store pages of the sizes a listing has, with the version near the
// end, and over a page of openings that never close (the match limit's cost).
#include <benchmark/benchmark.h>

#include <string>

#include "services/analytics/StoreVersionScan.h"

namespace {

std::string ListingPage(std::size_t bytes) {
  std::string page;
  page.reserve(bytes + 200);
  while (page.size() < bytes) page += "<div class=\"review\">Great puzzle game, relaxing and fun.</div>\n";
  page += R"(<script>AF_initDataCallback({key: 'ds:5', data:[[["3.14"]],"包含廣告"]});</script>)";
  return page;
}

void BM_ScanListing(benchmark::State& state) {
  const std::string page = ListingPage(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(pl::ScanStoreVersion(page));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_ScanListing)->Arg(256 << 10)->Arg(2 << 20)->Unit(benchmark::kMillisecond);

void BM_ScanUnclosedOpenings(benchmark::State& state) {
  std::string page;
  while (page.size() < (2u << 20)) page += "AF_initDataCallback(包含廣告";
  for (auto _ : state) benchmark::DoNotOptimize(pl::ScanStoreVersion(page));
}
BENCHMARK(BM_ScanUnclosedOpenings)->Unit(benchmark::kMillisecond);

// The same openings with a closing bracket on a later line: every opening is a start that
// walks to the end of its line, which the match limit bounds.
void BM_ScanOpeningsClosedLater(benchmark::State& state) {
  std::string page;
  while (page.size() < static_cast<std::size_t>(state.range(0))) page += "AF_initDataCallback(包含廣告";
  page += "\n)";
  for (auto _ : state) benchmark::DoNotOptimize(pl::ScanStoreVersion(page));
}
BENCHMARK(BM_ScanOpeningsClosedLater)->Arg(64 << 10)->Arg(256 << 10)->Arg(2 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
