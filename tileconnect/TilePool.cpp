/*
 * Recycles tile records: all_ owns each one for the pool's life, while free_ holds plain pointers
 * to those awaiting reuse.
 */
#include "tileconnect/TilePool.h"

namespace pl {

LLLBox* TilePool::Get(const std::string& bigImg, int img, int x, int y) {
  LLLBox* tile = nullptr;
  if (free_.empty()) {
    all_.push_back(std::make_unique<LLLBox>());
    tile = all_.back().get();
  } else {
    tile = free_.back();
    free_.pop_back();
  }
  tile->Reset();
  // Marks the tile as handed out, so Release will accept it.
  tile->Set_Reseted(false);
  tile->SetValue(bigImg, img, x, y);
  return tile;
}

void TilePool::Release(LLLBox* tile) {
  if (tile == nullptr || tile->_Reseted()) return;  // a double release would hand it out twice
  tile->Reset();
  tile->Set_Reseted(true);
  free_.push_back(tile);
}

}  // namespace pl
