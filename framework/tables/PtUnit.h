// A jigsaw picture's progress, derived from the "BgImages" rows of unlock type 3 and stored
// as JSON (a list of these under "PtBgThemeKey").
#pragma once
#include <algorithm>
#include <tuple>

#include "framework/net/JsonField.h"

namespace pl {

struct PtUnit {
  static constexpr int _MaxNum = 25;  // pieces of a complete picture
  static constexpr int kClaimed = 99;  // _PtNum of a picture whose reward was claimed

  int _ID = 0;     // the BgImages ID
  int _PtNum = 0;  // pieces collected

  int _CurPtNum() const { return std::min(_PtNum, _MaxNum); }
  bool _Opend() const { return _PtNum >= _MaxNum; }
  int _RewardBar() const { return _PtNum == kClaimed ? 0 : _PtNum; }

  bool operator==(const PtUnit&) const = default;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"_ID", &PtUnit::_ID}, JsonField{"_PtNum", &PtUnit::_PtNum}};
  }
};

}  // namespace pl
