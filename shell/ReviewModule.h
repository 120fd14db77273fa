// The review prompt: after six minutes of play (or when asked outright) GoodWnd invites the
// player to rate the app; once sent to the store ("_OpenedStore" = 1) it never asks again.
#pragma once
#include <memory>

#include "framework/core/GameModule.h"
#include "framework/core/ITickable.h"

namespace pl {

class GoodWnd;

class ReviewModule : public GameModule, public ITickable {
public:
  static constexpr int ReviewDelay = 360000;  // ms of play before the prompt may appear
  static constexpr const char* OpenedStoreKey = "_OpenedStore";

  ReviewModule();
  ~ReviewModule() override;
  void InitMgr() override;
  bool OnUpdate(float elapsedMs) override;

  bool OpenedStore() const { return openedStore_; }
  double PlayMs() const { return playMs_; }
  GoodWnd* Window() const { return goodWnd_.get(); }

private:
  bool openedStore_ = false;
  double playMs_ = 0;
  std::unique_ptr<GoodWnd> goodWnd_;
};

}  // namespace pl
