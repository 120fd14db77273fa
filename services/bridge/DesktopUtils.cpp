/*
 * Carries out bridge calls through the engine's device, settings and preferences, and writes most
 * of them to a bounded call record, including those with no other effect here. Answers a phone
 * would give later go out as messages to "main", where the base class's OnMessage picks up those
 * it knows. The app-open ad follows a path of its own: Init loads it, SetAbOpen counts starts and
 * may arm a cold-start show, and Update ticks that show while it is pending.
 */
#include "services/bridge/DesktopUtils.h"

#include <cstdlib>

#include "engine/App.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "framework/config/Settings.h"
#include "framework/locale/TextFormat.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "services/ads/AdTime.h"
#include "services/ads/RXUtilsAds.h"
#include "services/ads/sim/SimAdNetwork.h"
#include "services/bridge/DesktopApps.h"
#include "services/bridge/SDKUtils.h"

namespace pl {
namespace {

// The translation of a format, or the format itself when the language has none.
std::string Localized(const std::string& format, std::initializer_list<std::string> values) {
  // An empty result from FormatText stands for "no translation", so the format itself is filled
  // with the same values.
  const std::vector<std::string> list(values);
  std::string text = FormatText(format, list);
  if (text.empty()) text = FillPlaceholders(format, list);
  return text;
}

std::string Bool(bool b) { return b ? "true" : "false"; }

Settings& Config() { return Settings::Current(); }

// The simulated network the ads manager runs, once it exists.
SimAdNetwork* Network() { return RXUtilsAds::Instance() ? &RXUtilsAds::Instance()->Network() : nullptr; }

}  // namespace

// Each global pointer is cleared only while it still names this object, so a bridge that has taken
// over stays in place.
DesktopUtils::~DesktopUtils() {
  if (SDKUtils::_inst == this) SDKUtils::_inst = nullptr;
  if (INativeLink::Current() == this) INativeLink::SetCurrent(nullptr);
}

void DesktopUtils::Start() { INativeLink::SetCurrent(this); }

// Does nothing until SetAbOpen has armed a cold start. The network passed on is null while there
// is no ads manager.
void DesktopUtils::Update() {
  if (!openAd_.ColdStartPending()) return;
  openAd_.Tick(Network(), RXUtilsAds::RemoveAds(), AdTime::RealSeconds());
}

// Keeps the newest 256 calls: the 257th pushes out the oldest, so CountCalls counts only what is
// still kept.
void DesktopUtils::Record(const char* cls, std::string method, std::vector<std::string> args) {
  calls_.push_back({cls, std::move(method), std::move(args)});
  while (calls_.size() > MaxRecorded) calls_.pop_front();
}

std::size_t DesktopUtils::CountCalls(const std::string& method) const {
  std::size_t n = 0;
  for (const auto& c : calls_) n += c.method == method ? 1 : 0;
  return n;
}

// Searches from the newest call back. The pointer leads into calls_ and stays valid only until
// that entry is pushed out by later records.
const NativeCall* DesktopUtils::LastCall(const std::string& method) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
    if (it->method == method) return &*it;
  return nullptr;
}

void DesktopUtils::Open(const std::string& url) {
  if (!engine::App::Current().device().OpenURL(url)) engine::Log::Warning("无法打开地址");
}

std::string DesktopUtils::StorePageAddress(const std::string& packageName) {
  const std::string base = Config().GetString("storePageUrl");
  if (base.empty()) return {};
  return base + "/store/apps/details?id=" + engine::HttpClient::Escape(packageName);
}

std::string DesktopUtils::MailtoAddress(const std::string& email, const std::string& title, const std::string& body) {
  // The address keeps its "@"; everything else that could add header fields is encoded.
  std::string to;
  for (char c : email) to += c == '@' ? std::string("@") : engine::HttpClient::Escape(std::string(1, c));
  return "mailto:" + to + "?subject=" + engine::HttpClient::Escape(title) + "&body=" + engine::HttpClient::Escape(body);
}

// Only the context reaches the clipboard; the title is just recorded.
void DesktopUtils::Clipboard(const std::string& title, const std::string& context) {
  Record(AdsUtils, "copyTextToClipboard", {"activity", title, context});
  engine::App::Current().device().SetClipboard(context);
}

void DesktopUtils::JumpAppStore() {
  Record(AdsUtils, "JumpAppStore", {"activity"});
  // GetPkgName records itself too, so one jump leaves two entries, "JumpAppStore" and then
  // "GetPkgName".
  const std::string url = StorePageAddress(GetPkgName());
  if (url.empty()) {
    engine::Log::Warning("商店地址未设置");
    return;
  }
  Open(url);
}

void DesktopUtils::SendEmail(const std::string& email, const std::string& title, const std::string& content,
                             const std::string& error) {
  Record(AdsUtils, "SendEmail", {"activity", email, title, content, error});
  std::string body = content;
  if (!error.empty()) body += "\n" + error;
  Open(MailtoAddress(email, title, body));
}

void DesktopUtils::Fit() {
  // The notch-adaptation library answers "left|right|top"; a desktop window's top inset.
  Record("notch", "GetHeight", {"activity"});
  const int inset = engine::App::Current().device().Screen().topInset;
  // GetFitHeight reads the third field, so an inset of 30 goes out as "0|0|30" and comes back as
  // 30.
  engine::App::Current().SendMessage("main", "GetFitHeight", "0|0|" + std::to_string(inset));
}

void DesktopUtils::Init() {
  engine::App::Current().SendMessage("main", "LoadPkgName", Config().GetString("packageName"));
  openAd_.Load();
}

// The first variable that is set and not empty decides, even when it names no region:
// "zh_CN.UTF-8" gives "CN", while "C" gives an empty string without a look at the next variable.
std::string DesktopUtils::GetCountryCode() {
  Record(CommonUtils, "GetCountryCode", {"activity"});
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string locale(value);
    const std::size_t under = locale.find('_');
    if (under == std::string::npos) return {};
    std::string region = locale.substr(under + 1, 2);
    return region.size() == 2 ? region : std::string();
  }
  return {};
}

std::string DesktopUtils::RequestSign() {
  Record(AdsUtils, "GetUmengInfo", {"activity"});
  return Config().GetString("analyticsSignKey");
}

// The answer ends up in _VersionNum through ResultOsVersion. The default "30" is above the 24 that
// SetBadger asks for.
void DesktopUtils::GetOSVersion() {
  Record(CommonUtils, "GetAndroidVersion", {});
  engine::App::Current().SendMessage("main", "ResultOsVersion", Config().GetString("bridgeSystemVersion", "30"));
}

void DesktopUtils::SetVibrator(std::int64_t milliseconds, int amplitude) {
  Record(CommonUtils, "SetVibrator", {"activity", std::to_string(milliseconds), std::to_string(amplitude)});
}

void DesktopUtils::SetApplicationBrightnessTo(float vlaue) {
  Record("activity", "screenBrightness", {std::to_string(vlaue)});
  engine::App::Current().device().SetBrightness(vlaue);
}

// A repeated number is ignored, and so is a first 0, since _RedNum starts at 0. _VersionNum is -1
// until the system version has arrived, so no badge call is recorded before that.
void DesktopUtils::SetBadger(int num) {
  if (num == _RedNum) return;
  _RedNum = num;
  const std::string title = Localized("{0}惊喜{1}", {"👉👉", "💡💡"});
  const std::string text = Localized("{0}你可以领取{1}个奖励{2}", {"👉👉", std::to_string(num), "🎁🎁🎁🎁🎁🎁"});
  if (_VersionNum >= 24) Record(CommonUtils, "SetBadger", {"activity", std::to_string(num), title, text});
}

// Counts the starts with app-open ads switched on, across runs through the preferences. With
// _FreeOpenMax at 3, starts 1 to 3 stay free of ads and the 4th is the first to enable them (3 <
// 4) and arm the cold start. A call with false leaves the count alone and turns the switch off.
void DesktopUtils::SetAbOpen(bool b) {
  _FreeOpenNum = PlayerPrefsMgr::GetInt("OpenScreenNum", 0);
  if (b) {
    ++_FreeOpenNum;
    PlayerPrefsMgr::SetInt("OpenScreenNum", _FreeOpenNum);
  }
  adOpenEnabled_ = _FreeOpenMax < _FreeOpenNum && b;
  Record(AdsUtils, "SetAdOpen", {Bool(adOpenEnabled_)});
  if (adOpenEnabled_) openAd_.ExpectColdStart(AdTime::RealSeconds());
}

void DesktopUtils::JumpAppStoreUrl(const std::string& url) {
  Record(AdsUtils, "JumpAppStoreURL", {"activity", url});
  // A phone store takes "<package>&referrer=..."; a desktop software centre only the id.
  const std::string page = AppPageAddress(url.substr(0, url.find('&')));
  if (page.empty()) {
    engine::Log::Warning("应用编号无效");
    return;
  }
  Open(page);
}

// Looks in the member, then in the preferences, and only then makes up 16 hex digits and saves
// them, so the id stays the same on later starts as long as the preferences are kept.
std::string DesktopUtils::GetDeviceID() {
  Record(AdsUtils, "GetDeviceID", {"activity"});
  if (!deviceId_.empty()) return deviceId_;
  auto& app = engine::App::Current();
  deviceId_ = app.prefs().GetString("_DesktopDeviceID");
  if (deviceId_.empty()) {
    static const char* hex = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) deviceId_.push_back(hex[app.random().Range(0, 16)]);
    app.prefs().SetString("_DesktopDeviceID", deviceId_);
  }
  return deviceId_;
}

std::string DesktopUtils::GetPkgName() {
  Record(AdsUtils, "GetPkgName", {"activity"});
  return Config().GetString("packageName");
}

void DesktopUtils::JumpYoutubeURL(const std::string& id) {
  Record(AdsUtils, "JumpYoutubeURL", {"activity", id});
  const std::string base = Config().GetString("videoChannelUrl");
  if (base.empty()) {
    engine::Log::Warning("视频频道地址未设置");
    return;
  }
  // The id is appended with nothing in between, so the setting must already end with the separator
  // the address needs.
  Open(base + engine::HttpClient::Escape(id));
}

// Tests the start count itself, not adOpenEnabled_. The call is recorded before the check for
// removed ads, so an entry does not prove that an ad was shown.
void DesktopUtils::ShowOpenAd() {
  if (!(_FreeOpenNum > _FreeOpenMax)) return;
  Record(AdsUtils, "ShowOpenAd", {"activity"});
  if (RXUtilsAds::RemoveAds()) return;
  if (!openAd_.Show(Network())) engine::Log::Info("开屏广告没有显示");
}

void DesktopUtils::ReLoadOpenAds() {
  Record(AdsUtils, "ReLoadOpenAds", {"activity"});
  openAd_.Load();
}

// Needs both the switch from the last SetAbOpen and a loaded ad. Here removed ads return before
// the call is recorded, unlike in ShowOpenAd.
bool DesktopUtils::IsOpenAdAvailable() {
  if (RXUtilsAds::RemoveAds()) return false;
  Record(AdsUtils, "IsOpenAdAvailable", {});
  return adOpenEnabled_ && openAd_.IsLoaded();
}

bool DesktopUtils::CheckAppInstalled(const std::string& pkgName) {
  Record(CommonUtils, "CheckAppInstalled", {"activity", pkgName});
  return IsDesktopAppInstalled(pkgName);
}

std::int64_t DesktopUtils::GetFreeDiskSpace() {
  Record(CommonUtils, "GetFreeDiskSpace", {});
  return engine::App::Current().device().FreeDiskBytes();
}

// The arguments are only recorded; the status sent back comes from the settings whatever they are.
void DesktopUtils::RequestConsentInfoUpdate(const std::string& publisherId, bool tagForUnderAge,
                                            const std::string& privacyUrl) {
  Record(AdsUtils, "RequestConsentInfoUpdate", {publisherId, "activity", Bool(tagForUnderAge), privacyUrl});
  engine::App::Current().SendMessage("main", "OkBack", Config().GetString("adsConsentStatus", "PERSONALIZED"));
}

}  // namespace pl
