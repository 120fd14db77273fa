// What the window manager needs of a window, and the banner wish of a window while it is on
// top (bits: 1 top banner, 2 large top, 4 bottom, 8 large bottom; 0 none; 255 = no wish of
// its own, the showing window below decides).
#pragma once
#include <cstdint>
#include <string>

namespace ui {
class GComponent;
}

namespace pl {

class IWnd {
public:
  virtual ~IWnd() = default;
  virtual bool IsShowing() const = 0;
  virtual std::string ComponentName() const = 0;
  virtual ui::GComponent* GetView() const = 0;
  virtual void RefreshCoin(int balance) = 0;
  virtual void RefreshBg() = 0;
  virtual void RefreshLanguage() = 0;
};

class IAdsPos {
public:
  static constexpr std::uint8_t NoWish = 255;
  virtual ~IAdsPos() = default;
  virtual std::uint8_t GetAdsPos() const = 0;
};

}  // namespace pl
