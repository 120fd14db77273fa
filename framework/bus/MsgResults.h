// Result records answered by handlers, with their readings. AsBool of an int result is true
// only for exactly 1. Each factory takes a record from the pool and stores the value.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/bus/IMsgResult.h"

namespace pl {

class TaskData;

class MsgRstInt : public IMsgResult {
public:
  static MsgRstInt* Create(std::int32_t value);
  static MsgRstInt* Zero() { return Create(0); }
  static MsgRstInt* One() { return Create(1); }
  void Reset() override { _Value = 0; }
  int AsInt() const override { return _Value; }
  bool AsBool() const override { return _Value == 1; }
  std::string AsString() const override;
  std::int64_t AsLong() const override { return _Value; }
  float AsFloat() const override { return static_cast<float>(_Value); }
  std::int32_t _Value = 0;
};

class MsgRstLong : public IMsgResult {
public:
  static MsgRstLong* Create(std::int64_t value);
  void Reset() override { _Value = 0; }
  int AsInt() const override;  // the low 32 bits
  bool AsBool() const override { return _Value != 0; }
  std::string AsString() const override;
  std::int64_t AsLong() const override { return _Value; }
  float AsFloat() const override { return static_cast<float>(_Value); }
  std::int64_t _Value = 0;
};

class MsgRstFloat : public IMsgResult {
public:
  static MsgRstFloat* Create(float value);
  void Reset() override { _Value = 0.0f; }
  int AsInt() const override;           // truncated toward zero, saturated
  bool AsBool() const override { return _Value == 1.0f; }
  std::string AsString() const override;  // shortest text that reads back the same float
  std::int64_t AsLong() const override;   // truncated toward zero, saturated
  float AsFloat() const override { return _Value; }
  float _Value = 0.0f;
};

class MsgRstBool : public IMsgResult {
public:
  static MsgRstBool* Create(bool value);
  void Reset() override { _Result = false; }
  int AsInt() const override { return _Result ? 1 : 0; }
  bool AsBool() const override { return _Result; }
  std::string AsString() const override { return _Result ? "True" : "False"; }
  std::int64_t AsLong() const override { return _Result ? 1 : 0; }
  bool _Result = false;
};

class MsgRstStr : public IMsgResult {
public:
  static MsgRstStr* Create(std::string value);
  void Reset() override { _Result.clear(); }
  std::string AsString() const override { return _Result; }
  std::string _Result;
};

// The task list; the records belong to the task subsystem, the list only points at them.
class MsgRstListTaskData : public IMsgResult {
public:
  static MsgRstListTaskData* Create(std::vector<TaskData*> value);
  void Reset() override { _Result.clear(); }
  std::vector<TaskData*> _Result;
};

}  // namespace pl
