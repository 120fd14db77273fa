/*
 * Fills and clears the request records that travel over the bus. Each Create gets a record of its
 * own type with the id set through TakeRecord, then writes the payload; the record is then ready
 * to be posted, and Post gives it back to the pool. Create and Reset have to cover the same
 * fields, so a field added to a record needs a line in both. Payloads are stored as given, without
 * checks.
 */
#include "framework/bus/MsgRecords.h"

#include "framework/bus/TakeRecord.h"

namespace pl {

// There is no payload to write, so the id alone is the message.
MsgNil* MsgNil::Create(MsgId id) { return TakeRecord<MsgNil>(id); }
void MsgNil::Reset() { _Id = MsgId{0}; }

MsgInt* MsgInt::Create(MsgId id, std::int32_t value) {
  // The field initialisers in the class run only when an object is constructed, so a reused record
  // depends on these assignments for its values.
  auto* m = TakeRecord<MsgInt>(id);
  m->_Value = value;
  return m;
}
void MsgInt::Reset() {
  _Id = MsgId{0};
  _Value = 0;
}

MsgInt2* MsgInt2::Create(MsgId id, std::int32_t value1, std::int32_t value2) {
  auto* m = TakeRecord<MsgInt2>(id);
  m->_Value1 = value1;
  m->_Value2 = value2;
  return m;
}
void MsgInt2::Reset() {
  _Id = MsgId{0};
  _Value1 = _Value2 = 0;
}

MsgInt3* MsgInt3::Create(MsgId id, std::int32_t value1, std::int32_t value2, std::int32_t value3) {
  auto* m = TakeRecord<MsgInt3>(id);
  m->_Value1 = value1;
  m->_Value2 = value2;
  m->_Value3 = value3;
  return m;
}
void MsgInt3::Reset() {
  _Id = MsgId{0};
  _Value1 = _Value2 = _Value3 = 0;
}

MsgInt4* MsgInt4::Create(MsgId id, std::int32_t value1, std::int32_t value2, std::int32_t value3,
                         std::int32_t value4) {
  auto* m = TakeRecord<MsgInt4>(id);
  m->_Value1 = value1;
  m->_Value2 = value2;
  m->_Value3 = value3;
  m->_Value4 = value4;
  return m;
}
void MsgInt4::Reset() {
  _Id = MsgId{0};
  _Value1 = _Value2 = _Value3 = _Value4 = 0;
}

// The callback is taken by value and moved in, so a temporary lambda reaches the record without
// its captures being copied.
MsgInt2Cb* MsgInt2Cb::Create(MsgId id, std::int32_t value1, std::int32_t value2, std::function<void()> cb) {
  auto* m = TakeRecord<MsgInt2Cb>(id);
  m->_Value1 = value1;
  m->_Value2 = value2;
  m->_Cb = std::move(cb);
  return m;
}
void MsgInt2Cb::Reset() {
  _Id = MsgId{0};
  _Value1 = _Value2 = 0;
  // Assigning nullptr destroys the stored function and what it captured. Without it, objects held
  // by the capture would live on until the record is filled again.
  _Cb = nullptr;
}

// Carries 64 bits; the same number in a MsgInt would be cut to 32.
MsgLong* MsgLong::Create(MsgId id, std::int64_t value) {
  auto* m = TakeRecord<MsgLong>(id);
  m->_Value = value;
  return m;
}
void MsgLong::Reset() {
  _Id = MsgId{0};
  _Value = 0;
}

MsgString* MsgString::Create(MsgId id, std::string text) {
  auto* m = TakeRecord<MsgString>(id);
  m->_Text = std::move(text);
  return m;
}
void MsgString::Reset() {
  _Id = MsgId{0};
  // clear empties the text but usually keeps its buffer.
  _Text.clear();
}

MsgString2* MsgString2::Create(MsgId id, std::string text1, std::string text2) {
  auto* m = TakeRecord<MsgString2>(id);
  m->_Text1 = std::move(text1);
  m->_Text2 = std::move(text2);
  return m;
}
void MsgString2::Reset() {
  _Id = MsgId{0};
  _Text1.clear();
  _Text2.clear();
}

// The texts are told apart by position only, so the poster and the handler must agree on their
// order.
MsgString3* MsgString3::Create(MsgId id, std::string text1, std::string text2, std::string text3) {
  auto* m = TakeRecord<MsgString3>(id);
  m->_Text1 = std::move(text1);
  m->_Text2 = std::move(text2);
  m->_Text3 = std::move(text3);
  return m;
}
void MsgString3::Reset() {
  _Id = MsgId{0};
  _Text1.clear();
  _Text2.clear();
  _Text3.clear();
}

MsgStringInt* MsgStringInt::Create(MsgId id, std::string text, std::int32_t value) {
  auto* m = TakeRecord<MsgStringInt>(id);
  m->_Text = std::move(text);
  m->_Value = value;
  return m;
}
void MsgStringInt::Reset() {
  _Id = MsgId{0};
  _Text.clear();
  _Value = 0;
}

MsgStringLong* MsgStringLong::Create(MsgId id, std::string text, std::int64_t value) {
  auto* m = TakeRecord<MsgStringLong>(id);
  m->_Text = std::move(text);
  m->_Value = value;
  return m;
}
void MsgStringLong::Reset() {
  _Id = MsgId{0};
  _Text.clear();
  _Value = 0;
}

// Besides text and callback this record carries a number, which its name does not show.
MsgStringCb* MsgStringCb::Create(MsgId id, std::string text, std::int32_t value, std::function<void()> cb) {
  auto* m = TakeRecord<MsgStringCb>(id);
  m->_Text = std::move(text);
  m->_Value = value;
  m->_Cb = std::move(cb);
  return m;
}
void MsgStringCb::Reset() {
  _Id = MsgId{0};
  _Text.clear();
  _Value = 0;
  _Cb = nullptr;
}

// An empty function is stored like any other, so a handler has to test _Cb before calling it:
// calling an empty std::function throws.
MsgCallBackBool* MsgCallBackBool::Create(MsgId id, std::function<void(bool)> cb) {
  auto* m = TakeRecord<MsgCallBackBool>(id);
  m->_Cb = std::move(cb);
  return m;
}
void MsgCallBackBool::Reset() {
  _Id = MsgId{0};
  _Cb = nullptr;
}

MsgCallBackBoolStr* MsgCallBackBoolStr::Create(MsgId id, std::function<void(bool)> cb, std::string desc) {
  auto* m = TakeRecord<MsgCallBackBoolStr>(id);
  m->_Cb = std::move(cb);
  m->_Desc = std::move(desc);
  return m;
}
// Both the callback and the text go, so neither the captures nor the description outlast the
// reset.
void MsgCallBackBoolStr::Reset() {
  _Id = MsgId{0};
  _Cb = nullptr;
  _Desc.clear();
}

// The flag is copied as it comes; a value other than 0 or 1 reaches the handler unchanged.
MsgTaskType* MsgTaskType::Create(MsgId id, std::int32_t taskType, std::int32_t value, std::uint8_t flag) {
  auto* m = TakeRecord<MsgTaskType>(id);
  m->_TaskType = taskType;
  m->_Value = value;
  m->_Flag = flag;
  return m;
}
void MsgTaskType::Reset() {
  _Id = MsgId{0};
  _TaskType = _Value = 0;
  // A cleared flag reads as "replace", so a record that is to add must have it set by Create.
  _Flag = 0;
}

}  // namespace pl
