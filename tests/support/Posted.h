// One post a test world's probe saw: the id and the record's numbers and texts, copied out of
// the pooled record (which the bus takes back when the post ends).
#pragma once
#include <string>
#include <vector>

#include "framework/bus/MsgId.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgVecRecords.h"

namespace pl::test {

struct Posted {
  MsgId id = MsgId{0};
  std::vector<int> ints;
  std::vector<std::string> texts;

  // "<MsgIdName> <ints…> <texts…>", the form the tests compare against.
  std::string Line() const {
    std::string line(MsgIdName(id));
    for (int i : ints) line.append(" ").append(std::to_string(i));
    for (const std::string& s : texts) line.append(" ").append(s);
    return line;
  }
};

// The fields of each record kind a world records.
inline void CopyFields(const MsgNil&, Posted&) {}
inline void CopyFields(const MsgInt& m, Posted& p) { p.ints = {m._Value}; }
inline void CopyFields(const MsgInt2& m, Posted& p) { p.ints = {m._Value1, m._Value2}; }
inline void CopyFields(const MsgInt3& m, Posted& p) { p.ints = {m._Value1, m._Value2, m._Value3}; }
inline void CopyFields(const MsgInt2Cb& m, Posted& p) { p.ints = {m._Value1, m._Value2}; }
inline void CopyFields(const MsgString& m, Posted& p) { p.texts = {m._Text}; }
inline void CopyFields(const MsgString2& m, Posted& p) { p.texts = {m._Text1, m._Text2}; }
inline void CopyFields(const MsgString3& m, Posted& p) { p.texts = {m._Text1, m._Text2, m._Text3}; }
// The long number goes as text: the ints are 32 bits.
inline void CopyFields(const MsgStringLong& m, Posted& p) { p.texts = {m._Text, std::to_string(m._Value)}; }
inline void CopyFields(const MsgStringInt& m, Posted& p) {
  p.ints = {m._Value};
  p.texts = {m._Text};
}
inline void CopyFields(const MsgTaskType& m, Posted& p) { p.ints = {m._TaskType, m._Value, m._Flag}; }
inline void CopyFields(const MsgCallBackBool& m, Posted& p) { p.ints = {m._Cb ? 1 : 0}; }
inline void CopyFields(const MsgCbVec2Img& m, Posted& p) { p.ints = {m._Num}; }

}  // namespace pl::test
