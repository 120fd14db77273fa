// A message handler and what the bus asks for handlers (GameModule is the implementation).
#pragma once
#include <functional>

#include "framework/bus/IMsg.h"
#include "framework/bus/IMsgResult.h"

namespace pl {

// Takes the request record (valid only during the call) and answers a result or nullptr.
using MsgHandler = std::function<IMsgResult*(IMsg*)>;

class IHandlerOwner {
public:
  virtual ~IHandlerOwner() = default;
  // Points `handler` at the owner's handler of `id` and answers true, or answers false.
  virtual bool TryGetHandler(MsgId id, const MsgHandler*& handler) const = 0;
};

}  // namespace pl
