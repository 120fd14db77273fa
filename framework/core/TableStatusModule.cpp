/*
 * Registers a bus handler that reads the ready flag anew at each request.
 */
#include "framework/core/TableStatusModule.h"

#include "framework/bus/MsgResults.h"

namespace pl {

void TableStatusModule::InitMgr() {
  ready_ = true;
  Register(MsgId::GetTableStatus, [this](IMsg*) -> IMsgResult* { return MsgRstBool::Create(ready_); });
}

}  // namespace pl
