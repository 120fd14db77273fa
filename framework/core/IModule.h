// A feature module created by ModuleHub: InitMgr runs exactly once, after the module's phase
// has constructed every module of that phase; modules register their message handlers there.
#pragma once

namespace pl {

class IModule {
public:
  virtual ~IModule() = default;
  virtual void InitMgr() = 0;
};

}  // namespace pl
