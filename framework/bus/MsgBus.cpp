/*
 * Carries a request record to the handlers and looks after the lifetime of both request and
 * answer. A static shortcut finds the running bus, builds the record and hands it to Post, which
 * asks the owners in turn, queues what they answer and releases the request. OnUpdate later
 * releases the queued answers, so a caller can still read a result after Post returns but must not
 * keep the pointer past the next tick. The shortcuts depend on one global pointer, set by the
 * constructor and cleared by the destructor.
 */
#include "framework/bus/MsgBus.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/MsgVecRecords.h"
#include "framework/pool/ObjectPool.h"

namespace pl {
namespace {

// Not owned. A bus constructed later replaces the earlier one here.
MsgBus* g_instance = nullptr;

// The running bus; without one the post is dropped with a log line naming the id.
MsgBus* BusFor(MsgId id) {
  if (g_instance == nullptr) {
    const auto value = static_cast<unsigned>(id);
    engine::Log::Error("消息总线不存在，消息未发送：" + std::string(MsgIdName(id)) + " (" + std::to_string(value) + ")");
  }
  return g_instance;
}

}  // namespace

MsgBus::MsgBus() {
  g_instance = this;
  owners_.reserve(64);
  releaseQueue_.reserve(64);
  draining_.reserve(64);
}

// The queue is drained while this bus is still the registered one. The pointer is cleared only if
// it still names this bus, so destroying an older bus leaves a newer one reachable.
MsgBus::~MsgBus() {
  OnUpdate(0.0f);
  if (g_instance == this) g_instance = nullptr;
}

MsgBus* MsgBus::Instance() { return g_instance; }

// The order of these calls is the order in which Post asks the owners. The pointer is not owned,
// so an owner must outlive its entry or be removed by DetachOwners; an owner added twice is asked
// twice.
void MsgBus::AddOwner(IHandlerOwner* owner) {
  if (owner != nullptr) owners_.push_back(owner);
}

// Takes over the record: after the call the caller must not touch it. Each handler's answer
// overwrites the one before, null included: if the first owner answers a record and the second
// answers nullptr, the caller gets nullptr, though the first record is still queued for release.
IMsgResult* MsgBus::Post(IMsg* msg) {
  if (msg == nullptr) return nullptr;
  const MsgId id = msg->_Id;
  IMsgResult* result = nullptr;
  // By index, re-reading the size: owners added by a handler (phase 2) are asked too.
  for (std::size_t i = 0; i < owners_.size(); ++i) {
    const MsgHandler* handler = nullptr;
    // Owners without a handler for the id, or with an empty function, are passed over and add
    // nothing to the queue.
    if (!owners_[i]->TryGetHandler(id, handler) || handler == nullptr || !*handler) continue;
    result = (*handler)(msg);
    releaseQueue_.push_back(result);
  }
  // Released only after the last owner was asked, because the handlers share this one record. A
  // handler that needs its payload later must copy or move it out during the call.
  ObjectPool::Release(msg);
  return result;
}

bool MsgBus::OnUpdate(float /*elapsedMs*/) {
  // Answers queued while releasing belong to the next tick.
  draining_.swap(releaseQueue_);
  for (IMsgResult* r : draining_)
    if (r != nullptr) ObjectPool::Release(r);
  // clear keeps the capacity, so the two vectors trade their buffers each tick and allocate again
  // only when a tick queues more answers than before.
  draining_.clear();
  return true;
}

// The record is created only once a bus is found, so a dropped post takes nothing from the pool.
// The shortcuts below follow the same pattern.
IMsgResult* MsgBus::PostNil(MsgId id) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(MsgNil::Create(id)) : nullptr;
}

IMsgResult* MsgBus::PostInt(MsgId id, int value) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(MsgInt::Create(id, value)) : nullptr;
}

IMsgResult* MsgBus::PostInt2(MsgId id, int value1, int value2) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(MsgInt2::Create(id, value1, value2)) : nullptr;
}

IMsgResult* MsgBus::PostInt2Cb(MsgId id, int value1, int value2, std::function<void()> cb) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(MsgInt2Cb::Create(id, value1, value2, std::move(cb))) : nullptr;
}

IMsgResult* MsgBus::PostInt3(MsgId id, int value1, int value2, int value3) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(MsgInt3::Create(id, value1, value2, value3)) : nullptr;
}

IMsgResult* MsgBus::PostString(MsgId id, std::string text) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(MsgString::Create(id, std::move(text))) : nullptr;
}

IMsgResult* MsgBus::PostStringInt(MsgId id, std::string text, int value) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(MsgStringInt::Create(id, std::move(text), value)) : nullptr;
}

IMsgResult* MsgBus::PostString2(MsgId id, std::string text1, std::string text2) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(MsgString2::Create(id, std::move(text1), std::move(text2))) : nullptr;
}

IMsgResult* MsgBus::PostStringLong(MsgId id, std::string text, std::int64_t value) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(MsgStringLong::Create(id, std::move(text), value)) : nullptr;
}

// With no bus the callback is destroyed without being called, so a caller must not count on it to
// continue its flow.
IMsgResult* MsgBus::PostCallBackBool(MsgId id, std::function<void(bool)> cb) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(MsgCallBackBool::Create(id, std::move(cb))) : nullptr;
}

IMsgResult* MsgBus::PostTaskType(MsgId id, int taskType, int value, std::uint8_t flag) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(MsgTaskType::Create(id, taskType, value, flag)) : nullptr;
}

IMsgResult* MsgBus::PostCbVec2Img(MsgId id, Vec2 start, Vec2 end, std::function<void()> cb, ui::GObject* img,
                                  float scale, std::string url, int num, int randomDir) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(MsgCbVec2Img::Create(id, start, end, std::move(cb), img, scale, std::move(url), num,
                                              randomDir))
             : nullptr;
}

IMsgResult* MsgBus::PostTaskData(MsgId id, TaskData* data) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(MsgTaskData::Create(id, data)) : nullptr;
}

IMsgResult* MsgBus::PostGroupUI(MsgId id, ElsGroupUI* group) {
  auto* bus = BusFor(id);
  return bus ? bus->Post(Msg1010GroupUI::Create(id, group)) : nullptr;
}

// Here the record exists before the bus is looked up, so ownership passes in either case: Post
// releases it, or the branch without a bus does.
IMsgResult* MsgBus::PostRecord(IMsg* msg) {
  if (msg == nullptr) return nullptr;
  auto* bus = BusFor(msg->_Id);
  if (bus == nullptr) {
    ObjectPool::Release(msg);
    return nullptr;
  }
  return bus->Post(msg);
}

void MsgBus::ShowVideo(std::function<void(bool)> cb) { PostCallBackBool(MsgId::ShowVideo, std::move(cb)); }

void MsgBus::ShowIntersVideo(std::function<void(bool)> cb) {
  PostCallBackBool(MsgId::ShowIntersVideo, std::move(cb));
}

void MsgBus::ShowInterstitial(std::function<void(bool)> cb) {
  PostCallBackBool(MsgId::ShowInterstitial, std::move(cb));
}

// No bus, no handler and a null answer all read as false, so a caller cannot tell "no video" from
// "nobody answered".
bool MsgBus::HasVideo() {
  auto* r = PostNil(MsgId::HasVideo);
  return r != nullptr && r->AsBool();
}

bool MsgBus::HasInterstitialVideo() {
  auto* r = PostNil(MsgId::HasInterstitialVideo);
  return r != nullptr && r->AsBool();
}

// The number is read out at once, while the answer is still queued and valid. An unanswered post
// gives 0, the same as an empty purse.
int MsgBus::GetCoin() {
  auto* r = PostNil(MsgId::GetCoin);
  return r != nullptr ? r->AsInt() : 0;
}

// Two separate posts: handlers of the amount have finished before the log event is sent, and the
// reason reaches only the second one.
void MsgBus::InCome(int amount, std::string reason) {
  PostInt(MsgId::InCome, amount);
  PostString2(MsgId::UmengLog, "InCome", std::move(reason));
}

void MsgBus::UseCoin(int amount) { PostInt(MsgId::UseCoin, amount); }

void MsgBus::PlayClipSound(std::string name, int count) {
  PostStringInt(MsgId::PlayClipSound, std::move(name), count);
}

void MsgBus::UmengLog(std::string key, std::string value) {
  PostString2(MsgId::UmengLog, std::move(key), std::move(value));
}

void MsgBus::PlayLoopBeizer(Vec2 start, Vec2 end, std::function<void()> cb, ui::GObject* img, float scale,
                            std::string url, int num, int randomDir) {
  PostCbVec2Img(MsgId::PlayLoopBeizer, start, end, std::move(cb), img, scale, std::move(url), num, randomDir);
}

}  // namespace pl
