// Base of almost every feature module: a table of message handlers by id. The hub constructs a
// module and then calls OnCreate (a constructor cannot reach the derived override), whose base
// version adds the module to the bus's owners; a module that needs handlers from construction
// registers them in its own OnCreate before calling the base. Handlers are usually registered
// in InitMgr. The first registration of an id wins; a later one is ignored.
#pragma once
#include <bitset>
#include <unordered_map>

#include "framework/bus/MsgHandler.h"
#include "framework/core/IModule.h"

namespace pl {

class GameModule : public IModule, public IHandlerOwner {
public:
  GameModule() = default;
  GameModule(const GameModule&) = delete;
  GameModule& operator=(const GameModule&) = delete;
  ~GameModule() override = default;

  bool TryGetHandler(MsgId id, const MsgHandler*& handler) const override;
  virtual void OnCreate();
  virtual void Register(MsgId id, MsgHandler handler);
  void InitMgr() override {}

private:
  std::unordered_map<MsgId, MsgHandler> handlers_;
  // Ids with a handler: most owners answer "no" to a post without a table lookup.
  std::bitset<MsgIdLast + 1> registered_;
};

}  // namespace pl
