/*
 * Fills and clears the request records that carry positions, UI pointers and callbacks. Each
 * Create gets a record already stamped with its id by TakeRecord and then assigns every payload
 * field; the matching Reset puts the id and those same fields back to their defaults. A field
 * added to a class belongs in both places, so that nothing from an earlier use remains.
 */
#include "framework/bus/MsgVecRecords.h"

#include "framework/bus/TakeRecord.h"

namespace pl {

MsgCbVec2* MsgCbVec2::Create(MsgId id, Vec2 start, Vec2 end, std::function<void()> cb) {
  auto* m = TakeRecord<MsgCbVec2>(id);
  m->_Vec2Start = start;
  m->_Vec2End = end;
  // The callback is taken by value and moved on, so a caller passing a temporary pays for no copy
  // of the captured state.
  m->_Cb = std::move(cb);
  return m;
}
void MsgCbVec2::Reset() {
  _Id = MsgId{0};
  _Vec2Start = _Vec2End = Vec2{};
  // Dropping the function destroys its captures, so a cleared record does not keep captured
  // objects alive.
  _Cb = nullptr;
}

MsgCbVec2Img* MsgCbVec2Img::Create(MsgId id, Vec2 start, Vec2 end, std::function<void()> cb, ui::GObject* img,
                                   float scale, std::string url, std::int32_t num, std::int32_t randomDir) {
  auto* m = TakeRecord<MsgCbVec2Img>(id);
  m->_Vec2Start = start;
  m->_Vec2End = end;
  m->_Cb = std::move(cb);
  // Only the address is stored: the record neither owns nor deletes the object, which has to
  // outlive the use of the message.
  m->_Img = img;
  m->_Scale = scale;
  m->_URL = std::move(url);
  m->_Num = num;
  m->_RandomDir = randomDir;
  return m;
}
void MsgCbVec2Img::Reset() {
  _Id = MsgId{0};
  _Vec2Start = _Vec2End = Vec2{};
  _Cb = nullptr;
  _Img = nullptr;
  _Scale = 0.0f;
  _URL.clear();
  _Num = _RandomDir = 0;
}

MsgVec* MsgVec::Create(MsgId id, Vec2 vec) {
  auto* m = TakeRecord<MsgVec>(id);
  m->_Vec = vec;
  return m;
}
void MsgVec::Reset() {
  _Id = MsgId{0};
  _Vec = Vec2{};
}

MsgVec3* MsgVec3::Create(MsgId id, Vec3 vec) {
  auto* m = TakeRecord<MsgVec3>(id);
  m->_Vec = vec;
  return m;
}
void MsgVec3::Reset() {
  _Id = MsgId{0};
  _Vec = Vec3{};
}

// The flag is kept as a raw byte, so values other than 0 and 1 pass through unchanged.
MsgVec2B* MsgVec2B::Create(MsgId id, std::uint8_t flag, Vec2 vec) {
  auto* m = TakeRecord<MsgVec2B>(id);
  m->_Flag = flag;
  m->_Vec = vec;
  return m;
}
void MsgVec2B::Reset() {
  _Id = MsgId{0};
  _Flag = 0;
  _Vec = Vec2{};
}

MsgIntVec2* MsgIntVec2::Create(MsgId id, std::int32_t value, Vec2 vec) {
  auto* m = TakeRecord<MsgIntVec2>(id);
  m->_Value = value;
  m->_Vec = vec;
  return m;
}
void MsgIntVec2::Reset() {
  _Id = MsgId{0};
  _Value = 0;
  _Vec = Vec2{};
}

// value1 and value2 have the same type, so the compiler does not notice when a caller swaps them.
MsgInt2Vec2* MsgInt2Vec2::Create(MsgId id, std::int32_t value1, std::int32_t value2, Vec2 vec) {
  auto* m = TakeRecord<MsgInt2Vec2>(id);
  m->_Value1 = value1;
  m->_Value2 = value2;
  m->_Vec = vec;
  return m;
}
void MsgInt2Vec2::Reset() {
  _Id = MsgId{0};
  _Value1 = _Value2 = 0;
  _Vec = Vec2{};
}

MsgGuide* MsgGuide::Create(MsgId id, std::int32_t value1, std::int32_t value2, Vec2 pos, ui::GComponent* view) {
  auto* m = TakeRecord<MsgGuide>(id);
  m->_Value1 = value1;
  m->_Value2 = value2;
  m->_Pos = pos;
  m->_View = view;
  return m;
}
void MsgGuide::Reset() {
  _Id = MsgId{0};
  _Value1 = _Value2 = 0;
  _Pos = Vec2{};
  // Nulling the view keeps a cleared record from pointing at a component that may be destroyed
  // later.
  _View = nullptr;
}

// The forward declaration of LeaderboardEntry is enough here, because the record stores the
// function and never calls it.
MsgPhbCb* MsgPhbCb::Create(MsgId id, std::string text, std::int32_t value, Callback cb) {
  auto* m = TakeRecord<MsgPhbCb>(id);
  m->_Text = std::move(text);
  m->_Value = value;
  m->_Cb = std::move(cb);
  return m;
}
void MsgPhbCb::Reset() {
  _Id = MsgId{0};
  _Text.clear();
  _Value = 0;
  _Cb = nullptr;
}

MsgTaskData* MsgTaskData::Create(MsgId id, TaskData* value) {
  auto* m = TakeRecord<MsgTaskData>(id);
  // Stored unchecked: a null task reaches the handler as null.
  m->_Value = value;
  return m;
}
void MsgTaskData::Reset() {
  _Id = MsgId{0};
  _Value = nullptr;
}

Msg1010GroupUI* Msg1010GroupUI::Create(MsgId id, ElsGroupUI* group) {
  auto* m = TakeRecord<Msg1010GroupUI>(id);
  m->_Group = group;
  return m;
}
void Msg1010GroupUI::Reset() {
  _Id = MsgId{0};
  _Group = nullptr;
}

}  // namespace pl
