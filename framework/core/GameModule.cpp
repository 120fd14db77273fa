/*
 * Stores a module's handlers and looks them up by id. Registering fills the map and sets the id's
 * bit together, so a clear bit proves that no handler exists.
 */
#include "framework/core/GameModule.h"

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"

namespace pl {

bool GameModule::TryGetHandler(MsgId id, const MsgHandler*& handler) const {
  const auto v = static_cast<std::uint16_t>(id);
  // Ids above MsgIdLast have no bit, and test would throw for them, so they go straight to the
  // map.
  if (v <= MsgIdLast && !registered_.test(v)) return false;
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return false;
  // Points into the map; later registrations do not move the element, even on a rehash.
  handler = &it->second;
  return true;
}

void GameModule::OnCreate() {
  if (auto* bus = MsgBus::Instance())
    bus->AddOwner(this);
  else
    engine::Log::Error("消息总线不存在，模块收不到消息");
}

void GameModule::Register(MsgId id, MsgHandler handler) {
  if (!handler) return;
  // An id already present keeps its first handler.
  const auto v = static_cast<std::uint16_t>(id);
  if (handlers_.try_emplace(id, std::move(handler)).second && v <= MsgIdLast) registered_.set(v);
}

}  // namespace pl
