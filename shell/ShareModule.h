// Sharing (the share text to the clipboard), the jump to the maker's video channel (both count
// for tasks) and the invite window, created on first use.
#pragma once
#include <memory>

#include "framework/core/GameModule.h"

namespace pl {

class ShareFriendWnd;

class ShareModule : public GameModule {
public:
  ShareModule();
  ~ShareModule() override;
  void InitMgr() override;

  ShareFriendWnd* Window() const { return shareWnd_.get(); }

private:
  std::unique_ptr<ShareFriendWnd> shareWnd_;
};

}  // namespace pl
