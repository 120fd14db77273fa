// One promoted app of the maker's other apps, as the remote list and the store keep it
// (JSON members named after the fields). `img`, `bg_img_1` and `bg_img_2` are 1 once the
// small icon, the large image 1 or the large image 2 has been saved; `_ClickNum` counts
// taps on the app's entry since the last install check.
#pragma once
#include <string>
#include <tuple>

#include "framework/net/JsonField.h"

namespace pl {

struct MoreGame {
  int id = 0;
  std::string pkg_name;
  std::string name;
  int game_type = 0;
  int game_group = 0;
  int version = 0;
  int bg_img_1 = 0;
  int bg_img_2 = 0;
  int img = 0;
  int _ClickNum = 0;

  // File name of image 0 (small icon, "<id>_s.png"), 1 ("<id>_b1.png") or 2 ("<id>_b2.png").
  // Built from the number alone, so a remote record cannot name a path.
  std::string GetUrl(int image) const;
  bool _IsDone() const { return img == 1; }
  // The downloaded flag of an image.
  int& ImageFlag(int image);
  // Takes the display fields and the version of `info`; a new version forgets the images.
  void Copy(const MoreGame& info);

  bool operator==(const MoreGame&) const = default;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"id", &MoreGame::id},
                      JsonField{"pkg_name", &MoreGame::pkg_name},
                      JsonField{"name", &MoreGame::name},
                      JsonField{"game_type", &MoreGame::game_type},
                      JsonField{"game_group", &MoreGame::game_group},
                      JsonField{"version", &MoreGame::version},
                      JsonField{"bg_img_1", &MoreGame::bg_img_1},
                      JsonField{"bg_img_2", &MoreGame::bg_img_2},
                      JsonField{"img", &MoreGame::img},
                      JsonField{"_ClickNum", &MoreGame::_ClickNum}};
  }
};

}  // namespace pl
