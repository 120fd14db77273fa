// A result record answered by a handler. It stays valid until the bus's next tick; readers
// take the value at once. Readings a record does not offer give a neutral value (0, false, "").
#pragma once
#include <cstdint>
#include <string>

#include "framework/pool/IPoolable.h"

namespace pl {

class IMsgResult : public IPoolable {
public:
  virtual int AsInt() const { return 0; }
  virtual bool AsBool() const { return false; }
  virtual std::string AsString() const { return {}; }
  virtual std::int64_t AsLong() const { return 0; }
  virtual float AsFloat() const { return 0.0f; }
};

}  // namespace pl
