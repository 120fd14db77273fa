// The invite window (package "Vesselo", component "ShareFriendWnd"): a short pitch and a
// flashing "share now" button that copies the share text and closes the window.
#pragma once
#include "framework/ui/BaseWnd.h"

namespace pl {

class ShareFriendWnd : public BaseWnd {
public:
  std::string PackageName() const override { return "Vesselo"; }
  std::string ComponentName() const override { return "ShareFriendWnd"; }
  std::uint8_t GetAdsPos() const override { return 4; }

protected:
  void OnOpen() override;
};

}  // namespace pl
