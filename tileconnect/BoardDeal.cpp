/*
 * Creates a level's tile list and then redistributes what the tiles carry until the move test
 * finds a pair. Tiles keep their cells throughout; a shuffle exchanges pictures, fuses and marks
 * between them. All randomness comes from the caller's source, so adding, dropping or reordering a
 * draw changes the boards that a given seed produces.
 */
#include "tileconnect/BoardDeal.h"

#include <algorithm>
#include <deque>

#include "tileconnect/KuvLevelRules.h"
#include "tileconnect/LevelShapes.h"

namespace pl {

int BoardDeal::Build(const LevelModel& model, int level, const std::string& set, IRandomSource& random,
                     TilePool& pool, std::vector<LLLBox*>& out) {
  const int c = random.Range(0, 21);
  BuildWithOffset(model, level, set, c, pool, out);
  return c;
}

void BoardDeal::BuildWithOffset(const LevelModel& model, int level, const std::string& set, int c,
                                TilePool& pool, std::vector<LLLBox*>& out) {
  out.clear();
  const bool shaped = level <= 10;
  const int run = shaped ? 4 : 2;
  std::deque<LLLBox*> order;
  int k = 0;
  for (int x = 1; x <= model.width; ++x) {
    for (int y = 1; y <= model.height; ++y) {
      if (shaped && !ShapeUses(level, x, y)) continue;
      // With c = 3 and runs of 4, k = 0 and 1 give 6 / 4 = 1, so picture 2, and k = 2 to 5 give
      // picture 3: an odd offset shortens the first run to two cells.
      const int picture = ((2 * c + k) / run) % 21 + 1;
      LLLBox* tile = pool.Get(set, picture, x, y);
      // Five cells end up in the order 3 1 0 2 4.
      if (k % 2 == 1) {
        order.push_front(tile);
      } else {
        order.push_back(tile);
      }
      ++k;
    }
  }
  out.assign(order.begin(), order.end());
}

void BoardDeal::Shuffle(std::vector<LLLBox*>& tiles, IRandomSource& random) {
  entries_.resize(tiles.size());
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const LLLBox& t = *tiles[i];
    entries_[i] = {t._ImgIndex, random.Range(0, 10000), t._maxtime, t._BomTime, t.isCuizi, t.isUFO,
                   static_cast<int>(i)};
  }
  // Keys can repeat and std::sort is not stable, so the tie on list position is what makes the
  // result repeatable.
  std::sort(entries_.begin(), entries_.end(), [](const ShuffleEntry& p, const ShuffleEntry& q) {
    return p.key != q.key ? p.key < q.key : p.order < q.order;
  });
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    LLLBox& t = *tiles[i];
    const ShuffleEntry& e = entries_[i];
    t._ImgIndex = e.picture;
    t.Set_MaxTime(e.maxTime);
    // Written after Set_MaxTime so that the carried remaining time is the one that stays.
    t._BomTime = e.bomTime;
    t.isCuizi = e.cuizi;
    t.isUFO = e.ufo;
  }
}

namespace {

void AddFlags(std::vector<LLLBox*>& tiles, int k, bool LLLBox::*flag, IRandomSource& random) {
  const int n = static_cast<int>(tiles.size());
  const int without = static_cast<int>(std::count_if(tiles.begin(), tiles.end(),
                                                     [flag](const LLLBox* t) { return !(t->*flag); }));
  // Nothing is placed unless more than k tiles lack the flag; with three such tiles and k = 3 the
  // board stays unchanged. This also lets the redraw loop below come to an end.
  if (k >= without) return;
  int placed = 0;
  while (placed < k) {
    LLLBox& t = *tiles[static_cast<std::size_t>(random.Range(0, n - 1))];
    if (t.*flag) continue;
    t.*flag = true;
    ++placed;
  }
}

}  // namespace

void BoardDeal::AddMarks(std::vector<LLLBox*>& tiles, int level, int sizeMode, IRandomSource& random) {
  if (tiles.empty()) return;
  const int n = static_cast<int>(tiles.size());
  if (level >= 14 && KuvLevelRules::FirstRule(level) == LevelRule::RANDOMBOM) {
    tiles[static_cast<std::size_t>(random.Range(0, n - 1))]->Set_MaxTime(BombFuseMs);
  }
  if (KuvLevelRules::isCuizi(level, random) == 1) {
    AddFlags(tiles, random.Range(1, sizeMode + 2), &LLLBox::isCuizi, random);
  }
  if (KuvLevelRules::isUFO(level, random) == 1) {
    AddFlags(tiles, random.Range(1, sizeMode + 2), &LLLBox::isUFO, random);
  }
}

int BoardDeal::Deal(std::vector<LLLBox*>& tiles, int width, int height, int level, int sizeMode, bool reshuffle,
                    std::uint32_t seed, IRandomSource& random, PathGrid& grid) {
  random.InitState(seed);
  int deals = 0;
  while (true) {
    Shuffle(tiles, random);
    // Marks are added once, after the first shuffle; later shuffles carry them along with the
    // pictures.
    if (deals == 0 && !reshuffle) AddMarks(tiles, level, sizeMode, random);
    ++deals;
    if (tiles.empty() || moves_.Find(grid, tiles, width, height, path_, nullptr, level)) break;
    if (deals >= MaxDeals) {
      grid.Log("RandomPos: no move after " + std::to_string(deals) + " deals");
      break;
    }
  }
  return deals;
}

}  // namespace pl
