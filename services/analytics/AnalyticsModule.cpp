/*
 * Binds analytics message ids to handlers that unpack the record and call AnalyseUtils. Level
 * numbers go through WithLevel, events with three strings through SecondSdk. The component is
 * looked up for each message, so it may start after this module; until then events are dropped.
 */
#include "services/analytics/AnalyticsModule.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/RecordAs.h"
#include "services/analytics/AnalyseUtils.h"

namespace pl {
namespace {

AnalyseUtils* Sdk() {
  AnalyseUtils* sdk = AnalyseUtils::Instance();
  if (sdk == nullptr) engine::Log::Debug("统计组件不存在，事件丢弃");
  return sdk;
}

// Unpacks a level record and hands its number to f as text, 12 as "12". A message RecordAs turns
// down is dropped before the component is looked up.
template <typename F>
void WithLevel(IMsg* msg, F f) {
  auto* m = RecordAs<MsgInt>(msg);
  if (m == nullptr) return;
  if (AnalyseUtils* sdk = Sdk()) f(*sdk, std::to_string(m->_Value));
}

// A negative lvStatus means the event has no status: FirebaseLog passes -1, entering a level 0 and
// success 1.
void SecondSdk(IMsg* msg, int lvStatus) {
  auto* m = RecordAs<MsgString3>(msg);
  if (m == nullptr) return;
  AnalyseUtils* sdk = Sdk();
  if (sdk == nullptr) return;
  nlohmann::json params = nlohmann::json::object();
  if (lvStatus >= 0) params["lv_status"] = lvStatus;
  // Set after lv_status, so a record whose _Text2 is that same name replaces the number with its
  // text.
  params[m->_Text2] = m->_Text3;
  sdk->LogEvent(m->_Text1, params);
}

}  // namespace

void AnalyticsModule::InitMgr() {
  Register(MsgId::UmengLog, [](IMsg* msg) -> IMsgResult* {
    if (auto* m = RecordAs<MsgString2>(msg))
      if (AnalyseUtils* sdk = Sdk()) sdk->OnEvent(m->_Text1, m->_Text2);
    return nullptr;
  });
  Register(MsgId::UmengLvEnter, [](IMsg* msg) -> IMsgResult* {
    WithLevel(msg, [](AnalyseUtils& sdk, const std::string& lv) { sdk.StartLevel(lv); });
    return nullptr;
  });
  Register(MsgId::UmengLvSuccess, [](IMsg* msg) -> IMsgResult* {
    WithLevel(msg, [](AnalyseUtils& sdk, const std::string& lv) { sdk.FinishLevel(lv); });
    return nullptr;
  });
  Register(MsgId::UmengLvFail, [](IMsg* msg) -> IMsgResult* {
    WithLevel(msg, [](AnalyseUtils& sdk, const std::string& lv) { sdk.FailLevel(lv); });
    return nullptr;
  });
  Register(MsgId::FirebaseLog, [](IMsg* msg) -> IMsgResult* {
    SecondSdk(msg, -1);
    return nullptr;
  });
  Register(MsgId::FireLvEnter, [](IMsg* msg) -> IMsgResult* {
    SecondSdk(msg, 0);
    return nullptr;
  });
  Register(MsgId::FireLvSuccess, [](IMsg* msg) -> IMsgResult* {
    SecondSdk(msg, 1);
    return nullptr;
  });
}

}  // namespace pl
