// A request record: the id it carries plus a payload (see MsgRecords.h). Records come from
// the object pool through their factories; the bus gives them back when the post ends.
#pragma once
#include "framework/bus/MsgId.h"
#include "framework/pool/IPoolable.h"

namespace pl {

class IMsg : public IPoolable {
public:
  MsgId _Id = MsgId{0};
};

}  // namespace pl
