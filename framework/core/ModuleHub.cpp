/*
 * Builds modules from the factories of a slot list in two passes and fans one frame timer out to
 * those that can tick. A pass creates its whole range before initialising any of it, so an InitMgr
 * runs when the modules of its pass already exist. The second pass waits for a bus message.
 */
#include "framework/core/ModuleHub.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/ITickable.h"
#include "framework/time/TimeMgr.h"

namespace pl {

ModuleHub::ModuleHub(ModuleList list) : list_(std::move(list)) {
  // The bus comes first: every later module joins its owners as it is created.
  auto bus = std::make_unique<MsgBus>();
  bus_ = bus.get();
  tickables_.push_back(bus_);
  phase1_.push_back(std::move(bus));
  CreateRange(phase1_, ModuleSlot::TableStatus, FirstPhase2Slot);
  for (std::size_t i = 0; i < phase1_.size(); ++i) phase1_[i]->InitMgr();

  bus_->AddOwner(this);
  Register(MsgId::InitMgrCtrl, [this](IMsg* msg) { return OnInitMgrCtrl(msg); });

  timeMgr_ = TimeMgr::Instance();
  if (timeMgr_ != nullptr)
    frameTimer_ = timeMgr_->AddPerFrame(TimerFlag::Float, [this](int, float elapsedMs) { Tick(elapsedMs); });
  else
    engine::Log::Error("TimeMgr 未启动，模块收不到帧更新");
}

ModuleHub::~ModuleHub() {
  // The callback captures this, so it is cleared before the hub goes. The instance check avoids
  // touching the entry once the manager that gave it is gone or replaced.
  if (frameTimer_ != nullptr && TimeMgr::Instance() == timeMgr_ && timeMgr_ != nullptr)
    frameTimer_->callback = nullptr;
  bus_->DetachOwners();
  // These are raw pointers into the modules, so they are dropped before their owners.
  tickables_.clear();
  while (!phase2_.empty()) phase2_.pop_back();
  while (!phase1_.empty()) phase1_.pop_back();  // the bus, first in, goes last
}

// The end slot is exclusive. A null factory result is logged and skipped, so one failed module
// does not stop the rest.
void ModuleHub::CreateRange(std::vector<std::unique_ptr<IModule>>& into, ModuleSlot first, ModuleSlot end) {
  for (int s = static_cast<int>(first); s < static_cast<int>(end); ++s) {
    const auto& factory = list_.Get(static_cast<ModuleSlot>(s));
    if (!factory) continue;
    std::unique_ptr<IModule> module = factory();
    if (!module) {
      engine::Log::Error("模块创建失败，槽位 " + std::to_string(s));
      continue;
    }
    IModule* raw = module.get();
    into.push_back(std::move(module));
    if (auto* tickable = dynamic_cast<ITickable*>(raw)) tickables_.push_back(tickable);
    if (auto* gm = dynamic_cast<GameModule*>(raw)) gm->OnCreate();
  }
}

IMsgResult* ModuleHub::OnInitMgrCtrl(IMsg*) {
  if (phase2Done_) {
    engine::Log::Warning("InitMgrCtrl 重复，第二阶段只运行一次");
    return MsgRstInt::One();
  }
  // Set before creation starts, so an InitMgrCtrl arriving from a phase-2 InitMgr gets the warning
  // instead of running the phase again.
  phase2Done_ = true;
  CreateRange(phase2_, FirstPhase2Slot, ModuleSlot::Count);
  for (std::size_t i = 0; i < phase2_.size(); ++i) phase2_[i]->InitMgr();
  return MsgRstInt::One();
}

// The size is read anew on each turn, so the loop stays valid if an OnUpdate triggers phase 2 and
// the list grows.
void ModuleHub::Tick(float elapsedMs) {
  // Phase-1 modules were listed first, phase-2 ones after them.
  for (std::size_t i = 0; i < tickables_.size(); ++i) tickables_[i]->OnUpdate(elapsedMs);
}

}  // namespace pl
