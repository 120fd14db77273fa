// One tile of the tile-connect board: picture, cell, and the special marks (bomb fuse,
// hammer, UFO). Plain data; the pool that hands tiles out owns them, the live list points.
#pragma once
#include <string>

namespace pl {

// Read-only cell position; the path finder takes occupied cells and end points through it.
class ICellPos {
public:
  virtual ~ICellPos() = default;
  virtual int _X() const = 0;
  virtual int _Y() const = 0;
};

class LLLBox : public ICellPos {
public:
  std::string _BigImgIndex;
  int _ImgIndex = 0;
  int X = 0;
  int Y = 0;
  int _BomTime = 0;
  int _maxtime = 0;
  bool isCuizi = false;
  bool isUFO = false;

  int _X() const override { return X; }
  int _Y() const override { return Y; }
  void Set_X(int x) { X = x; }
  void Set_Y(int y) { Y = y; }

  // "S_05" for picture 5 of set S, "S_12" for picture 12.
  std::string _ImgName() const;

  int _MaxTime() const { return _maxtime; }
  // Arms a bomb with a full fuse.
  void Set_MaxTime(int ms) {
    _maxtime = ms;
    _BomTime = ms;
  }
  bool IsBomb() const { return _maxtime > 0; }

  LLLBox& SetValue(const std::string& bigImg, int img, int x, int y);
  // Clears the marks and the fuse; picture, cell and the pool flag stay.
  void Reset();
  void Dispose() {}

  bool _Reseted() const { return reseted_; }
  void Set_Reseted(bool value) { reseted_ = value; }

private:
  bool reseted_ = false;
};

}  // namespace pl
