/*
 * Maps image numbers to file names and flags, with any number but 1 and 2 meaning the small icon,
 * and updates an entry from a remote record.
 */
#include "services/promo/MoreGame.h"

namespace pl {

std::string MoreGame::GetUrl(int image) const {
  static constexpr const char* kSuffix[] = {"_s.png", "_b1.png", "_b2.png"};
  return std::to_string(id) + kSuffix[image >= 0 && image <= 2 ? image : 0];
}

int& MoreGame::ImageFlag(int image) {
  if (image == 1) return bg_img_1;
  if (image == 2) return bg_img_2;
  return img;
}

void MoreGame::Copy(const MoreGame& info) {
  pkg_name = info.pkg_name;
  name = info.name;
  game_type = info.game_type;
  game_group = info.game_group;
  // Must run before version is overwritten; a lower number also counts as a change.
  if (info.version != version) {
    bg_img_1 = 0;
    bg_img_2 = 0;
    img = 0;
  }
  version = info.version;
}

}  // namespace pl
