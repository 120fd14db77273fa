/*
 * Builds a tile's picture name and rewrites its state in place, so one object can serve again.
 */
#include "tileconnect/LLLBox.h"

namespace pl {

std::string LLLBox::_ImgName() const {
  return _BigImgIndex + (_ImgIndex > 9 ? "_" : "_0") + std::to_string(_ImgIndex);
}

LLLBox& LLLBox::SetValue(const std::string& bigImg, int img, int x, int y) {
  _BigImgIndex = bigImg;
  _ImgIndex = img;
  X = x;
  Y = y;
  return *this;
}

// Zeroing _maxtime also turns IsBomb false.
void LLLBox::Reset() {
  isCuizi = false;
  isUFO = false;
  _BomTime = 0;
  _maxtime = 0;
}

}  // namespace pl
