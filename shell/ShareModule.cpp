/*
 * Handles the share, video channel and invite requests. The first two call the platform bridge and
 * then report a finished task over the bus; the third opens a window that is made once and kept.
 * The invite window's button comes back here as OnShare.
 */
#include "shell/ShareModule.h"

#include "economy/TaskType.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/config/Settings.h"
#include "services/bridge/ISDKUtils.h"
#include "services/bridge/SDKUtils.h"
#include "shell/ShareFriendWnd.h"
#include "shell/ShellText.h"

namespace pl {

ShareModule::ShareModule() = default;
ShareModule::~ShareModule() = default;

void ShareModule::InitMgr() {
  Register(MsgId::OnShare, [](IMsg*) {
    if (ISDKUtils* bridge = SDKUtils::_inst)
      bridge->Clipboard(ShellText("分享"), ShellText("据说IQ 130的才能可以达到这个水平！"));
    else
      engine::Log::Error("SDKUtils 未初始化：Clipboard");
    // Reported with or without a bridge, as nothing here waits for the player to paste the text
    // anywhere.
    MsgBus::PostTaskType(MsgId::CompleteTask, static_cast<int>(TaskType::Daily_Share), 1, 1);
    return MsgRstInt::One();
  });
  // The return type is spelled out because a bare nullptr would otherwise make the lambda return
  // nullptr_t.
  Register(MsgId::OnYoutube, [](IMsg*) -> IMsgResult* {
    if (ISDKUtils* bridge = SDKUtils::_inst)
      bridge->JumpYoutubeURL(Settings::Current().GetString("videoChannelId", "@pairlink"));
    else
      engine::Log::Error("SDKUtils 未初始化：JumpYoutubeURL");
    MsgBus::PostTaskType(MsgId::CompleteTask, static_cast<int>(TaskType::Youtube), 1, 1);
    MsgBus::UmengLog("youtube", "任务点击跳转YOUTUBE");
    return nullptr;
  });
  Register(MsgId::OpenShareFriend, [this](IMsg*) {
    if (!shareWnd_) shareWnd_ = std::make_unique<ShareFriendWnd>();
    shareWnd_->Open();
    return MsgRstInt::One();
  });
}

}  // namespace pl
