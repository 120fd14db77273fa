// Link search, stuck-board move scan and new-board deal on 7 x 12 boards (84 tiles,
// 21 pictures x 4). Allocations are counted by a replaced global operator new and reported
// per iteration ("allocs").
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "tileconnect/BoardDeal.h"
#include "tileconnect/LLLBox.h"
#include "tileconnect/MoveTest.h"
#include "tileconnect/PathGrid.h"
#include "tileconnect/TurnLinker.h"

namespace {
std::atomic<long> gAllocs{0};
}

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // malloc/free pair by design
void* operator new(std::size_t n) {
  gAllocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace pl;

constexpr int kW = 7;
constexpr int kH = 12;

// A dealt 7 x 12 board with `keep` tiles left (tiles removed at random, seeded).
struct Position {
  TilePool pool;
  std::vector<LLLBox*> tiles;
  PathGrid grid;
  explicit Position(int keep, std::uint32_t seed) {
    SeededRandom random(seed);
    BoardDeal::BuildWithOffset(NormalModel(21), 21, "S", static_cast<int>(seed % 21), pool, tiles);
    BoardDeal deal;
    deal.Shuffle(tiles, random);
    std::mt19937 gen(seed);
    while (static_cast<int>(tiles.size()) > keep) {
      tiles.erase(tiles.begin() + static_cast<long>(gen() % tiles.size()));
    }
  }
  // Every same-picture pair of the position, with the grid marked for it.
  std::vector<std::pair<Cell, Cell>> Pairs() const {
    std::vector<std::pair<Cell, Cell>> pairs;
    for (std::size_t i = 0; i < tiles.size(); ++i)
      for (std::size_t j = i + 1; j < tiles.size(); ++j)
        if (tiles[i]->_ImgIndex == tiles[j]->_ImgIndex)
          pairs.push_back({{tiles[i]->X, tiles[i]->Y}, {tiles[j]->X, tiles[j]->Y}});
    return pairs;
  }
};

// One TurnLinker query per iteration over all same-picture pairs of 16 positions.
void BM_LinkQuery(benchmark::State& state) {
  const int keep = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<Position>> positions;
  for (std::uint32_t s = 1; s <= 16; ++s) positions.push_back(std::make_unique<Position>(keep, s));
  struct Query {
    Position* pos;
    Cell a, b;
  };
  std::vector<Query> queries;
  for (auto& p : positions) {
    p->grid.Init(kW, kH);
    for (const LLLBox* t : p->tiles) p->grid.Block(t->X, t->Y);
    for (const auto& [a, b] : p->Pairs()) queries.push_back({p.get(), a, b});
  }
  CellPath path;
  path.reserve(256);
  std::size_t i = 0;
  long linked = 0;
  const long before = gAllocs.load();
  for (auto _ : state) {
    const Query& q = queries[i];
    PathGrid& g = q.pos->grid;
    g.Unblock(q.a.X, q.a.Y);
    g.Unblock(q.b.X, q.b.Y);
    linked += TurnLinker::Link(g, q.a, q.b, path);
    g.Block(q.a.X, q.a.Y);
    g.Block(q.b.X, q.b.Y);
    benchmark::DoNotOptimize(path.data());
    if (++i == queries.size()) i = 0;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocs.load() - before),
                                                benchmark::Counter::kAvgIterations);
  state.counters["linked%"] = 100.0 * static_cast<double>(linked) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LinkQuery)->Arg(84)->Arg(42)->Arg(6);

// Stuck positions: a full 84-tile board where no equal pair links. On a full board only
// neighbours and tiles on the same outer side link, so pictures are placed greedily
// (seeded) avoiding both; the move test confirms each position is stuck.
// `offset` is added to every picture number (pictures above 63 take the move test's other path).
bool BuildStuck(std::uint32_t seed, TilePool& pool, std::vector<LLLBox*>& out, int offset = 0) {
  std::mt19937 gen(seed);
  int left[22];
  for (int p = 1; p <= 21; ++p) left[p] = 4;
  int grid[kW + 2][kH + 2] = {};
  // Pictures already on each side: top, bottom, left, right.
  bool side[4][22] = {};
  out.clear();
  for (int y = 1; y <= kH; ++y) {
    for (int x = 1; x <= kW; ++x) {
      int options[21];
      int n = 0;
      for (int p = 1; p <= 21; ++p) {
        if (left[p] == 0 || grid[x - 1][y] == p || grid[x][y - 1] == p) continue;
        if ((y == 1 && side[0][p]) || (y == kH && side[1][p]) || (x == 1 && side[2][p]) ||
            (x == kW && side[3][p]))
          continue;
        options[n++] = p;
      }
      if (n == 0) return false;
      const int p = options[gen() % static_cast<unsigned>(n)];
      --left[p];
      grid[x][y] = p;
      if (y == 1) side[0][p] = true;
      if (y == kH) side[1][p] = true;
      if (x == 1) side[2][p] = true;
      if (x == kW) side[3][p] = true;
      out.push_back(pool.Get("S", p + offset, x, y));
    }
  }
  return true;
}

void BM_AnyMoveStuck(benchmark::State& state) {
  std::vector<std::vector<LLLBox*>> stuck;
  TilePool pool;
  PathGrid grid;
  MoveTest moves;
  CellPath path;
  path.reserve(256);
  for (std::uint32_t seed = 1; stuck.size() < 8 && seed < 100000; ++seed) {
    std::vector<LLLBox*> t;
    if (BuildStuck(seed, pool, t, static_cast<int>(state.range(0))) && !moves.Find(grid, t, kW, kH, path)) stuck.push_back(std::move(t));
  }
  if (stuck.empty()) {
    state.SkipWithError("no stuck position found");
    return;
  }
  std::size_t i = 0;
  const long before = gAllocs.load();
  for (auto _ : state) {
    const bool found = moves.Find(grid, stuck[i], kW, kH, path);
    benchmark::DoNotOptimize(found);
    if (++i == stuck.size()) i = 0;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocs.load() - before),
                                                benchmark::Counter::kAvgIterations);
  state.counters["positions"] = static_cast<double>(stuck.size());
}
// Pictures 1..21 and the same boards with pictures 1001..1021.
BENCHMARK(BM_AnyMoveStuck)->Arg(0)->Arg(1000);

// Any-move on a full side x side board (shuffled) of pictures numbered from `base` on: 21 of
// them as a picture set has, or (0) one pair of each: the move test's cost against the number
// of tiles, for small and large picture numbers alike.
void BM_AnyMoveBoardSize(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const int base = static_cast<int>(state.range(1));
  const int n = side * side;
  const int distinct = state.range(2) > 0 ? static_cast<int>(state.range(2)) : n / 2;
  std::vector<int> pictures(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) pictures[static_cast<std::size_t>(k)] = base + (k / 2) % distinct;
  std::mt19937 gen(11);
  std::shuffle(pictures.begin(), pictures.end(), gen);
  TilePool pool;
  std::vector<LLLBox*> tiles;
  for (int y = 1; y <= side; ++y)
    for (int x = 1; x <= side; ++x) tiles.push_back(pool.Get("S", pictures[tiles.size()], x, y));
  std::shuffle(tiles.begin(), tiles.end(), gen);
  PathGrid grid;
  MoveTest moves;
  CellPath path;
  path.reserve(1024);
  moves.Find(grid, tiles, side, side, path);
  const long before = gAllocs.load();
  for (auto _ : state) benchmark::DoNotOptimize(moves.Find(grid, tiles, side, side, path));
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocs.load() - before),
                                                benchmark::Counter::kAvgIterations);
  state.counters["ns/tile"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnyMoveBoardSize)->ArgsProduct({{8, 16, 30}, {1, 1000}, {21, 0}});


// Any-move on a live full board (finds a pair early).
void BM_AnyMoveFull(benchmark::State& state) {
  Position p(84, 3);
  MoveTest moves;
  CellPath path;
  path.reserve(256);
  for (auto _ : state) benchmark::DoNotOptimize(moves.Find(p.grid, p.tiles, kW, kH, path));
}
BENCHMARK(BM_AnyMoveFull);

// The game's match query: grid cleared, every live tile marked, then the link search.
void BM_FindQuery(benchmark::State& state) {
  Position p(static_cast<int>(state.range(0)), 5);
  std::vector<std::pair<LLLBox*, LLLBox*>> pairs;
  for (std::size_t i = 0; i < p.tiles.size(); ++i)
    for (std::size_t j = i + 1; j < p.tiles.size(); ++j)
      if (p.tiles[i]->_ImgIndex == p.tiles[j]->_ImgIndex) pairs.push_back({p.tiles[i], p.tiles[j]});
  CellPath path;
  path.reserve(256);
  std::size_t i = 0;
  p.grid.Init(kW, kH);
  const long before = gAllocs.load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(p.grid.Find(p.tiles, *pairs[i].first, *pairs[i].second, kW, kH, path, false, 2, 21));
    if (++i == pairs.size()) i = 0;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocs.load() - before),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindQuery)->Arg(84)->Arg(42)->Arg(6);

// A new board as a game starts it: build, shuffle with marks, redeal while stuck.
// Argument: the level (21 = 7 x 12 full board; 1 = the sparse first shape).
void BM_NewBoardDeal(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const LevelModel model = NormalModel(level);
  TilePool pool;
  std::vector<LLLBox*> tiles;
  PathGrid grid;
  BoardDeal deal;
  SeededRandom random(1);
  std::uint32_t seed = 1;
  long deals = 0;
  for (auto _ : state) {
    for (LLLBox* t : tiles) pool.Release(t);
    BoardDeal::Build(model, level, "S", random, pool, tiles);
    deals += deal.Deal(tiles, model.width, model.height, level, model.sizeMode, false, seed++, random, grid);
  }
  state.counters["deals/board"] = static_cast<double>(deals) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NewBoardDeal)->Arg(21)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
