/*
 * Answers a pause request by choosing a slot by kind, filling it from its factory if it is empty,
 * and opening the window it holds.
 */
#include "shell/PauseModule.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/RecordAs.h"
#include "framework/ui/PauseWndBase.h"

namespace pl {

PauseModule::PauseModule() = default;
PauseModule::~PauseModule() = default;

void PauseModule::InitMgr() {
  Register(MsgId::OpenPauseWnd, [this](IMsg* msg) -> IMsgResult* {
    MsgInt* m = nullptr;
    if (!RecordOrNil(msg, m)) return nullptr;
    // A request without a record counts as kind 0 and so gets the tile-connect window.
    OpenPause(m ? m->_Value : 0);
    return nullptr;
  });
}

void PauseModule::OpenPause(int kind) {
  const bool els = kind == 2;
  std::unique_ptr<PauseWndBase>& slot = els ? els_ : kuv_;
  if (!slot) {
    const Factory& make = els ? elsFactory_ : kuvFactory_;
    if (make) slot = make();
  }
  // Still empty means that no factory was set or that it returned nothing; the next request tries
  // again.
  if (!slot) {
    engine::Log::Info(std::string("窗口未提供：") + (els ? "ElsPauseWnd" : "KuvPauseWnd"));
    return;
  }
  slot->Open();
}

}  // namespace pl
