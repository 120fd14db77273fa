// Owner of tile records: hands out reset tiles and takes them back, so a live list of raw
// pointers never outlives its tiles and a redeal reuses memory.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tileconnect/LLLBox.h"

namespace pl {

class TilePool {
public:
  // A tile with the four fields set and no marks.
  LLLBox* Get(const std::string& bigImg, int img, int x, int y);
  void Release(LLLBox* tile);
  std::size_t FreeCount() const { return free_.size(); }

private:
  std::vector<std::unique_ptr<LLLBox>> all_;
  std::vector<LLLBox*> free_;
};

}  // namespace pl
