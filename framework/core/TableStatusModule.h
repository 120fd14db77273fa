// Answers GetTableStatus with the tables-ready flag. Tables load lazily on first use, so the
// flag is true as soon as InitMgr has run (phase 1).
#pragma once
#include "framework/core/GameModule.h"

namespace pl {

class TableStatusModule : public GameModule {
public:
  void InitMgr() override;
  bool Ready() const { return ready_; }

private:
  bool ready_ = false;
};

}  // namespace pl
