// The challenges: owns the challenge page (the block puzzle and the daily challenge, on
// OpenMoreGameWnd) and the daily challenge window (OpenChallengeWnd), both made on first use.
// OpenChallengeWnd with an int first records a stage won (0..4) or clears the stages (-1).
// The day's data is read when the module starts.
#pragma once
#include <memory>

#include "framework/core/GameModule.h"

namespace pl {

class DailyChallengeWnd;
class MoreGameWnd;

class ChallengeModule : public GameModule {
public:
  static constexpr int ClearStages = -1;

  ChallengeModule();
  ~ChallengeModule() override;
  void InitMgr() override;

  // Null until first opened.
  MoreGameWnd* MoreGame() const { return moreGame_.get(); }
  DailyChallengeWnd* Daily() const { return daily_.get(); }

private:
  void OpenDaily(IMsg* msg);

  std::unique_ptr<MoreGameWnd> moreGame_;
  std::unique_ptr<DailyChallengeWnd> daily_;
};

}  // namespace pl
