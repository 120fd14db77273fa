// Creates and ticks every module. Construction runs phase 1: the bus, then the phase-1 slots
// of the module list (each GameModule joins the bus's owners as it is created), InitMgr on
// each in order, then the hub joins the bus with its InitMgrCtrl handler and registers its
// frame callback with TimeMgr (kind Float). InitMgrCtrl runs phase 2 once and answers 1.
// Each frame the tickable modules get the scaled ms in phase-1 then phase-2 order.
// Modules live as long as the hub (to the end of the run).
#pragma once
#include <memory>
#include <vector>

#include "framework/core/GameModule.h"
#include "framework/core/ModuleList.h"

namespace pl {

class MsgBus;
class ITickable;
class TimeMgr;
struct TimerEntry;

class ModuleHub : public GameModule {
public:
  explicit ModuleHub(ModuleList list = ModuleList::Framework());
  ~ModuleHub() override;  // modules go in reverse creation order, the bus last

  void OnCreate() override {}  // the hub joins the bus itself, after phase 1
  void InitMgr() override {}

  // The frame callback: ticks the tickable modules in list order.
  void Tick(float elapsedMs);

  bool Phase2Done() const { return phase2Done_; }
  const std::vector<std::unique_ptr<IModule>>& Phase1() const { return phase1_; }
  const std::vector<std::unique_ptr<IModule>>& Phase2() const { return phase2_; }
  MsgBus& Bus() const { return *bus_; }

  // The first module of class T (either phase), or nullptr.
  template <typename T>
  T* Find() const {
    for (const auto* list : {&phase1_, &phase2_})
      for (const auto& m : *list)
        if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
  }

private:
  IMsgResult* OnInitMgrCtrl(IMsg* msg);
  void CreateRange(std::vector<std::unique_ptr<IModule>>& into, ModuleSlot first, ModuleSlot end);

  ModuleList list_;
  std::vector<std::unique_ptr<IModule>> phase1_;
  std::vector<std::unique_ptr<IModule>> phase2_;
  std::vector<ITickable*> tickables_;  // in creation order
  MsgBus* bus_ = nullptr;  // owned by phase1_ (its first entry)
  TimeMgr* timeMgr_ = nullptr;
  TimerEntry* frameTimer_ = nullptr;
  bool phase2Done_ = false;
};

}  // namespace pl
