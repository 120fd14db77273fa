// Request records carrying positions, UI objects and records of feature subsystems. The
// payload types of other layers are only named here (non-owning pointers), so the bus does
// not depend on them. Same factory and Reset rules as MsgRecords.h.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/bus/IMsg.h"
#include "framework/core/Vec2.h"

namespace ui {
class GObject;
class GComponent;
}  // namespace ui

namespace pl {

class TaskData;          // a task record of the task subsystem
class ElsGroupUI;        // a block-puzzle shape-group view
struct LeaderboardEntry; // one entry of a leaderboard answer

class MsgCbVec2 : public IMsg {
public:
  static MsgCbVec2* Create(MsgId id, Vec2 start, Vec2 end, std::function<void()> cb);
  void Reset() override;
  Vec2 _Vec2Start;
  Vec2 _Vec2End;
  std::function<void()> _Cb;
};

class MsgCbVec2Img : public IMsg {
public:
  static MsgCbVec2Img* Create(MsgId id, Vec2 start, Vec2 end, std::function<void()> cb, ui::GObject* img,
                              float scale, std::string url, std::int32_t num, std::int32_t randomDir);
  void Reset() override;
  Vec2 _Vec2Start;
  Vec2 _Vec2End;
  std::function<void()> _Cb;
  ui::GObject* _Img = nullptr;
  float _Scale = 0.0f;
  std::string _URL;  // UI resource address; empty = none
  std::int32_t _Num = 0;
  std::int32_t _RandomDir = 0;
};

class MsgVec : public IMsg {
public:
  static MsgVec* Create(MsgId id, Vec2 vec);
  void Reset() override;
  Vec2 _Vec;
};

class MsgVec3 : public IMsg {
public:
  static MsgVec3* Create(MsgId id, Vec3 vec);
  void Reset() override;
  Vec3 _Vec;
};

class MsgVec2B : public IMsg {
public:
  static MsgVec2B* Create(MsgId id, std::uint8_t flag, Vec2 vec);
  void Reset() override;
  std::uint8_t _Flag = 0;
  Vec2 _Vec;
};

class MsgIntVec2 : public IMsg {
public:
  static MsgIntVec2* Create(MsgId id, std::int32_t value, Vec2 vec);
  void Reset() override;
  std::int32_t _Value = 0;
  Vec2 _Vec;
};

class MsgInt2Vec2 : public IMsg {
public:
  static MsgInt2Vec2* Create(MsgId id, std::int32_t value1, std::int32_t value2, Vec2 vec);
  void Reset() override;
  std::int32_t _Value1 = 0;
  std::int32_t _Value2 = 0;
  Vec2 _Vec;
};

class MsgGuide : public IMsg {
public:
  static MsgGuide* Create(MsgId id, std::int32_t value1, std::int32_t value2, Vec2 pos, ui::GComponent* view);
  void Reset() override;
  std::int32_t _Value1 = 0;
  std::int32_t _Value2 = 0;
  Vec2 _Pos;
  ui::GComponent* _View = nullptr;
};

class MsgPhbCb : public IMsg {
public:
  using Callback = std::function<bool(int, const std::vector<LeaderboardEntry>&)>;
  static MsgPhbCb* Create(MsgId id, std::string text, std::int32_t value, Callback cb);
  void Reset() override;
  std::string _Text;
  std::int32_t _Value = 0;
  Callback _Cb;
};

class MsgTaskData : public IMsg {
public:
  static MsgTaskData* Create(MsgId id, TaskData* value);
  void Reset() override;
  TaskData* _Value = nullptr;
};

class Msg1010GroupUI : public IMsg {
public:
  static Msg1010GroupUI* Create(MsgId id, ElsGroupUI* group);
  void Reset() override;
  ElsGroupUI* _Group = nullptr;
};

}  // namespace pl
