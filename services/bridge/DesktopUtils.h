// The native bridge on a desktop: the real desktop equivalent where one exists (clipboard,
// browser for store pages and the video channel, mail client for e-mail, free disk space of
// the data folder, window brightness, package name and system version from the settings,
// installed apps by their desktop entries and an app's page in the software centre),
// and a record of the calls that mean nothing here (badge, vibration, app-open switch).
// Native answers are sent as engine messages to "main", as a phone's plug-in does: the notch
// height (the device's top inset), the system version, the package name and the consent
// status (setting "adsConsentStatus", "PERSONALIZED" by default).
// The app-open ad is kept as its native side would (SimOpenAd): one is loaded at start, shown on
// the simulated network's overlay, used up by a show, and a reload brings the next; a start
// that enables app-open ads shows one by itself.
// It is also the framework's native link (system version, app-open report, package name,
// vibration) from its start on.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "framework/ui/INativeLink.h"
#include "services/ads/sim/SimOpenAd.h"
#include "services/bridge/ISDKUtils.h"

namespace pl {

// One call into the native plug-in, as the phone implementation would make it.
struct NativeCall {
  std::string cls;     // "rx.common.Utils" or "RXUtils.AdsUtils"
  std::string method;
  std::vector<std::string> args;  // "activity" stands for the current activity
};

class DesktopUtils : public ISDKUtils, public INativeLink {
public:
  static constexpr const char* CommonUtils = "rx.common.Utils";
  static constexpr const char* AdsUtils = "RXUtils.AdsUtils";
  static constexpr std::size_t MaxRecorded = 256;

  ~DesktopUtils() override;
  void Start() override;
  void Update() override;

  // The framework's native link.
  int VersionNum() const override { return _VersionNum; }
  std::string PackageName() const override { return _PackageName; }

  void Clipboard(const std::string& title, const std::string& context) override;
  void JumpAppStore() override;
  void SendEmail(const std::string& email, const std::string& title, const std::string& content,
                 const std::string& error) override;
  void Fit() override;
  void Init() override;
  std::string GetCountryCode() override;
  std::string RequestSign() override;
  void GetOSVersion() override;
  void SetVibrator(std::int64_t milliseconds, int amplitude) override;
  void SetApplicationBrightnessTo(float vlaue) override;
  void SetBadger(int num) override;
  void SetAbOpen(bool b) override;
  void JumpAppStoreUrl(const std::string& url) override;
  std::string GetDeviceID() override;
  std::string GetPkgName() override;
  void JumpYoutubeURL(const std::string& id) override;
  void ShowOpenAd() override;
  void ReLoadOpenAds() override;
  bool IsOpenAdAvailable() override;
  bool CheckAppInstalled(const std::string& pkgName) override;
  std::int64_t GetFreeDiskSpace() override;
  void RequestConsentInfoUpdate(const std::string& publisherId, bool tagForUnderAge,
                                const std::string& privacyUrl) override;

  // The store listing of a package: settings "storePageUrl" + "/store/apps/details?id=...".
  static std::string StorePageAddress(const std::string& packageName);
  // "mailto:" address with each part percent-encoded.
  static std::string MailtoAddress(const std::string& email, const std::string& title, const std::string& body);

  // Native calls made so far (the newest MaxRecorded).
  const std::deque<NativeCall>& Calls() const { return calls_; }
  const SimOpenAd& OpenAd() const { return openAd_; }
  std::size_t CountCalls(const std::string& method) const;
  const NativeCall* LastCall(const std::string& method) const;

  int _FreeOpenNum = 0;
  int _FreeOpenMax = 3;
  int _RedNum = 0;

private:
  void Record(const char* cls, std::string method, std::vector<std::string> args);
  void Open(const std::string& url);

  std::deque<NativeCall> calls_;
  bool adOpenEnabled_ = false;  // last "SetAdOpen" value
  SimOpenAd openAd_;
  std::string deviceId_;
};

}  // namespace pl
