// The challenges: owns the challenge page (the block puzzle and the daily challenge, on
// OpenMoreGameWnd) and the daily challenge window (OpenChallengeWnd), both made on first use.
#pragma once
#include <memory>

#include "framework/core/GameModule.h"

namespace pl {

class MoreGameWnd;

class ChallengeModule : public GameModule {
public:
  ChallengeModule();
  ~ChallengeModule() override;
  void InitMgr() override;

  // Null until first opened.
  MoreGameWnd* MoreGame() const { return moreGame_.get(); }

private:
  std::unique_ptr<MoreGameWnd> moreGame_;
};

}  // namespace pl
