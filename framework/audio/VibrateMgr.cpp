/*
 * Answers three bus messages about vibration from two cached values, the device factor and the
 * on/off setting, both read once in InitMgr. A request is scaled by the factor and handed to the
 * native link, while a change of the setting is written to the preferences and the cache together,
 * so later requests need no preference read.
 */
#include "framework/audio/VibrateMgr.h"

#include "engine/App.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/RecordAs.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/INativeLink.h"

namespace pl {

float VibrateMgr::DeviceFactor(const std::string& model) {
  if (model == "OPPO PBAM00") return 1.4f;
  if (model == "HUAWEI JNY-LX1") return 1.5f;
  return 1.0f;
}

long long VibrateMgr::ScaledDuration(int milliseconds, float factor) {
  // In double: 15 x 1.4f must give 21, not 20.99... truncated to 20.
  return static_cast<long long>(static_cast<double>(milliseconds) * static_cast<double>(factor) + 1e-4);
}

void VibrateMgr::InitMgr() {
  factor_ = DeviceFactor(engine::App::Exists() ? engine::App::Current().device().Model() : std::string());
  const std::string key(PrefKeys::OpenVibrator);
  // A missing preference reads as 1, so vibration starts enabled until a message stores another
  // value.
  enabled_ = PlayerPrefsMgr::GetInt(key, 1) == 1;

  Register(MsgId::SetVibrator, [this](IMsg* msg) -> IMsgResult* {
    auto* m = RecordAs<MsgInt2>(msg);
    if (m == nullptr) return nullptr;
    if (enabled_)
      if (INativeLink* link = INativeLink::Current()) link->SetVibrator(ScaledDuration(m->_Value1, factor_), m->_Value2);
    // The answer is One even when vibration is off or no native link exists, so it means "request
    // understood", not "device vibrated".
    return MsgRstInt::One();
  });
  Register(MsgId::OpenVibrator, [this, key](IMsg* msg) -> IMsgResult* {
    auto* m = RecordAs<MsgInt>(msg);
    if (m == nullptr) return nullptr;
    const int value = m->_Value;
    PlayerPrefsMgr::SetInt(key, value);
    enabled_ = value == 1;
    return MsgRstInt::One();
  });
  Register(MsgId::VibratorStatus, [this](IMsg*) -> IMsgResult* { return MsgRstInt::Create(enabled_ ? 1 : 0); });
}

}  // namespace pl
