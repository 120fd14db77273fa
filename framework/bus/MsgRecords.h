// Request records with number and text payloads. Each factory takes a record from the pool,
// stores the id and every payload field (so a recycled record never carries an old payload)
// and returns it; Reset clears the id and the payload. Records are not built directly.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/bus/IMsg.h"

namespace pl {

class MsgNil : public IMsg {
public:
  static MsgNil* Create(MsgId id);
  void Reset() override;
};

class MsgInt : public IMsg {
public:
  static MsgInt* Create(MsgId id, std::int32_t value);
  void Reset() override;
  std::int32_t _Value = 0;
};

class MsgInt2 : public IMsg {
public:
  static MsgInt2* Create(MsgId id, std::int32_t value1, std::int32_t value2);
  void Reset() override;
  std::int32_t _Value1 = 0;
  std::int32_t _Value2 = 0;
};

class MsgInt3 : public IMsg {
public:
  static MsgInt3* Create(MsgId id, std::int32_t value1, std::int32_t value2, std::int32_t value3);
  void Reset() override;
  std::int32_t _Value1 = 0;
  std::int32_t _Value2 = 0;
  std::int32_t _Value3 = 0;
};

class MsgInt4 : public IMsg {
public:
  static MsgInt4* Create(MsgId id, std::int32_t value1, std::int32_t value2, std::int32_t value3,
                         std::int32_t value4);
  void Reset() override;
  std::int32_t _Value1 = 0;
  std::int32_t _Value2 = 0;
  std::int32_t _Value3 = 0;
  std::int32_t _Value4 = 0;
};

class MsgInt2Cb : public IMsg {
public:
  static MsgInt2Cb* Create(MsgId id, std::int32_t value1, std::int32_t value2, std::function<void()> cb);
  void Reset() override;
  std::int32_t _Value1 = 0;
  std::int32_t _Value2 = 0;
  std::function<void()> _Cb;  // may be empty
};

class MsgLong : public IMsg {
public:
  static MsgLong* Create(MsgId id, std::int64_t value);
  void Reset() override;
  std::int64_t _Value = 0;
};

class MsgString : public IMsg {
public:
  static MsgString* Create(MsgId id, std::string text);
  void Reset() override;
  std::string _Text;
};

class MsgString2 : public IMsg {
public:
  static MsgString2* Create(MsgId id, std::string text1, std::string text2);
  void Reset() override;
  std::string _Text1;
  std::string _Text2;
};

class MsgString3 : public IMsg {
public:
  static MsgString3* Create(MsgId id, std::string text1, std::string text2, std::string text3);
  void Reset() override;
  std::string _Text1;
  std::string _Text2;
  std::string _Text3;
};

class MsgStringInt : public IMsg {
public:
  static MsgStringInt* Create(MsgId id, std::string text, std::int32_t value);
  void Reset() override;
  std::string _Text;
  std::int32_t _Value = 0;
};

class MsgStringLong : public IMsg {
public:
  static MsgStringLong* Create(MsgId id, std::string text, std::int64_t value);
  void Reset() override;
  std::string _Text;
  std::int64_t _Value = 0;
};

class MsgStringCb : public IMsg {
public:
  static MsgStringCb* Create(MsgId id, std::string text, std::int32_t value, std::function<void()> cb);
  void Reset() override;
  std::string _Text;
  std::int32_t _Value = 0;
  std::function<void()> _Cb;
};

class MsgCallBackBool : public IMsg {
public:
  static MsgCallBackBool* Create(MsgId id, std::function<void(bool)> cb);
  void Reset() override;
  std::function<void(bool)> _Cb;
};

class MsgCallBackBoolStr : public IMsg {
public:
  static MsgCallBackBoolStr* Create(MsgId id, std::function<void(bool)> cb, std::string desc);
  void Reset() override;
  std::function<void(bool)> _Cb;
  std::string _Desc;
};

// A record whose task kind, value and add flag report task progress.
class MsgTaskType : public IMsg {
public:
  static MsgTaskType* Create(MsgId id, std::int32_t taskType, std::int32_t value, std::uint8_t flag);
  void Reset() override;
  std::int32_t _TaskType = 0;
  std::int32_t _Value = 0;
  std::uint8_t _Flag = 0;  // 1 = add the value to the progress, 0 = replace it
};

}  // namespace pl
