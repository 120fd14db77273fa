// The message bus: modules talk only through it. Post calls, synchronously and in owner order,
// every owner that has a handler for the id and returns the last answer (nullptr = not handled).
// The request record goes back to the pool when Post ends; answers are queued and go back at
// the bus's next tick (the hub ticks the bus first each frame). Main thread only; re-entrant.
//
//   MsgBus::PostInt(MsgId::OpenKUV, 1);
//   if (auto* r = MsgBus::PostNil(MsgId::GetTableStatus); r && r->AsBool()) ...
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/bus/MsgHandler.h"
#include "framework/core/ITickable.h"
#include "framework/core/IModule.h"
#include "framework/core/Vec2.h"

namespace ui {
class GObject;
}

namespace pl {

class TaskData;
class ElsGroupUI;

class MsgBus : public IModule, public ITickable {
public:
  MsgBus();
  ~MsgBus() override;  // gives queued answers back to the pool
  MsgBus(const MsgBus&) = delete;
  MsgBus& operator=(const MsgBus&) = delete;

  // The bus of the running hub, or nullptr.
  static MsgBus* Instance();

  void InitMgr() override {}
  // Gives every queued answer back to the pool, oldest first.
  bool OnUpdate(float elapsedMs) override;

  IMsgResult* Post(IMsg* msg);
  void AddOwner(IHandlerOwner* owner);
  // Teardown only: the hub calls it before its modules are destroyed, so a post made while
  // they go reaches none of them.
  void DetachOwners() { owners_.clear(); }
  std::size_t OwnerCount() const { return owners_.size(); }
  std::size_t QueuedResults() const { return releaseQueue_.size(); }

  // Shortcuts: build the record with its factory and post it. With no bus they log an error
  // and answer nullptr.
  static IMsgResult* PostNil(MsgId id);
  static IMsgResult* PostInt(MsgId id, int value);
  static IMsgResult* PostInt2(MsgId id, int value1, int value2);
  static IMsgResult* PostInt2Cb(MsgId id, int value1, int value2, std::function<void()> cb);
  static IMsgResult* PostInt3(MsgId id, int value1, int value2, int value3);
  static IMsgResult* PostString(MsgId id, std::string text);
  static IMsgResult* PostStringInt(MsgId id, std::string text, int value);
  static IMsgResult* PostString2(MsgId id, std::string text1, std::string text2);
  static IMsgResult* PostStringLong(MsgId id, std::string text, std::int64_t value);
  static IMsgResult* PostCallBackBool(MsgId id, std::function<void(bool)> cb);
  static IMsgResult* PostTaskType(MsgId id, int taskType, int value, std::uint8_t flag);
  static IMsgResult* PostCbVec2Img(MsgId id, Vec2 start, Vec2 end, std::function<void()> cb, ui::GObject* img,
                                   float scale, std::string url, int num, int randomDir);
  static IMsgResult* PostTaskData(MsgId id, TaskData* data);
  static IMsgResult* PostGroupUI(MsgId id, ElsGroupUI* group);
  // Posts an already filled record (taken from the pool); with no bus it goes back to the pool.
  static IMsgResult* PostRecord(IMsg* msg);

  // Named shortcuts with a fixed id.
  static void ShowVideo(std::function<void(bool)> cb);
  static void ShowIntersVideo(std::function<void(bool)> cb);
  static void ShowInterstitial(std::function<void(bool)> cb);
  static bool HasVideo();
  static bool HasInterstitialVideo();
  static int GetCoin();
  // InCome with the amount, then the analytics event "InCome" with the reason.
  static void InCome(int amount, std::string reason);
  static void UseCoin(int amount);
  static void PlayClipSound(std::string name, int count);
  static void UmengLog(std::string key, std::string value);
  static void PlayLoopBeizer(Vec2 start, Vec2 end, std::function<void()> cb, ui::GObject* img, float scale,
                             std::string url, int num, int randomDir);

private:
  std::vector<IHandlerOwner*> owners_;
  std::vector<IMsgResult*> releaseQueue_;  // FIFO; null answers included, storage reused
  std::vector<IMsgResult*> draining_;
};

}  // namespace pl
