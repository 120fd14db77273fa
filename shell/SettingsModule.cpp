/*
 * Turns the settings messages into windows, a mail draft, the guide or a web page. The two windows
 * are kept after their first opening, while the other requests hold no state and go straight to
 * the bridge, the bus or the device. A missing bridge or address is only logged, and the sender
 * still gets One.
 */
#include "shell/SettingsModule.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/config/Settings.h"
#include "framework/core/ScreenInfo.h"
#include "services/bridge/ISDKUtils.h"
#include "services/bridge/SDKUtils.h"
#include "shell/LanguageWnd.h"
#include "shell/SettingWnd.h"
#include "shell/ShellText.h"

namespace pl {

SettingsModule::SettingsModule() = default;
// Defined here, where both window types are complete, because unique_ptr needs the full type to
// delete its object.
SettingsModule::~SettingsModule() = default;

std::string SettingsModule::FeedbackBody(const std::string& product, const std::string& package,
                                         const std::string& version) {
  // The translated last line asks the player to leave everything below the separator unchanged, so
  // that the product, package and version arrive intact.
  return "\n\n\n\n\n" + std::string(Separator) + "\n" + product + "\n" + package + "\n" + version + "\n" +
         ShellText("请勿修改水平线下方的内容，谢谢");
}

void SettingsModule::InitMgr() {
  Register(MsgId::OpenSettingWnd, [this](IMsg*) {
    if (!settingWnd_) settingWnd_ = std::make_unique<SettingWnd>();
    settingWnd_->Open();
    return MsgRstInt::One();
  });
  Register(MsgId::OpenLanguageWnd, [this](IMsg*) {
    if (!languageWnd_) languageWnd_ = std::make_unique<LanguageWnd>();
    languageWnd_->Open();
    return MsgRstInt::One();
  });
  Register(MsgId::SendEmail, [](IMsg*) {
    ISDKUtils* bridge = SDKUtils::_inst;
    if (!bridge) {
      engine::Log::Error("SDKUtils 未初始化：SendEmail");
      return MsgRstInt::One();
    }
    const Settings& s = Settings::Current();
    // The package name comes from the bridge, hence the null check before this. The last text is
    // meant for a phone without a usable mail app.
    bridge->SendEmail(s.GetString("supportEmail"), ShellText("反馈"),
                      FeedbackBody(s.GetString("productName", "Pairlink"), bridge->GetPkgName(), s.GetString("version")),
                      ShellText("您的手机没有可使用的邮件应用程序"));
    return MsgRstInt::One();
  });
  Register(MsgId::OpenHelpWnd, [](IMsg*) {
    // Help has no window of its own here; the request is passed on to the guide.
    MsgBus::PostInt2(MsgId::OpenGuide, 0, 1);
    return MsgRstInt::One();
  });
  Register(MsgId::OpenPrivacyURL, [](IMsg*) {
    // With no App running, a set address is skipped without a log entry.
    const std::string url = ScreenInfo::PrivacyURL();
    if (url.empty())
      engine::Log::Warning("隐私地址未设置");
    else if (engine::App::Exists())
      engine::App::Current().device().OpenURL(url);
    return MsgRstInt::One();
  });
}

}  // namespace pl
