// What the app needs from the phone's own system, behind one engine component: clipboard,
// store pages, e-mail, vibration, brightness, launcher badge, notch height, system version,
// package name, installed-app check, free disk, app-open ads and the consent request.
// Every caller goes through SDKUtils::_inst. Answers of the native side arrive later as
// messages to the object "main" ("GetFitHeight", "ResultOsVersion", "LoadPkgName"; "OkBack"
// goes to the ads manager); an implementation lives on that object and receives them.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace pl {

class ISDKUtils : public engine::Component {
public:
  bool isInitScreen = false;
  int _VersionNum = -1;  // system version, -1 until the native side reports it
  std::string _PackageName;

  virtual void Clipboard(const std::string& title, const std::string& context) = 0;
  virtual void JumpAppStore() = 0;
  virtual void SendEmail(const std::string& email, const std::string& title, const std::string& content,
                         const std::string& error) = 0;
  virtual void Fit() = 0;
  virtual void Init() = 0;
  virtual std::string GetCountryCode() = 0;
  virtual std::string RequestSign() = 0;
  virtual void GetOSVersion() = 0;
  virtual void ResultOsVersion(const std::string& version);
  virtual void SetVibrator(std::int64_t milliseconds, int amplitude) = 0;
  virtual void SetApplicationBrightnessTo(float vlaue) = 0;
  virtual void SetBadger(int num) = 0;
  virtual void SetAbOpen(bool b) = 0;
  virtual void JumpAppStoreUrl(const std::string& url) = 0;
  virtual void ShareCancel(const std::string& value);
  virtual void ShareSuccess(const std::string& value);
  virtual void LoadPkgName(const std::string& key) { _PackageName = key; }
  virtual std::string GetDeviceID() = 0;
  virtual std::string GetPkgName() = 0;
  virtual void JumpYoutubeURL(const std::string& id) = 0;
  virtual void ShowOpenAd() = 0;
  virtual void ReLoadOpenAds() = 0;
  virtual bool IsOpenAdAvailable() = 0;
  virtual bool CheckAppInstalled(const std::string& pkgName) = 0;
  virtual std::int64_t GetFreeDiskSpace() = 0;
  // The consent request of the ads manager; the answer comes back as "OkBack" to "main".
  virtual void RequestConsentInfoUpdate(const std::string& publisherId, bool tagForUnderAge,
                                        const std::string& privacyUrl) = 0;

  // Native answer "a|b|height": the third field is the notch height (0 when not a number).
  void GetFitHeight(const std::string& str);
  // Sends "GameMain" [width, height, fit] to this component's object, once.
  void InitScreen(int fit);

  // Routes the native answers addressed to "main".
  void OnMessage(const std::string& method, const std::string& argument) override;

  // Whole-number text to int; 0 for anything else.
  static int ParseIntOrZero(const std::string& text);
};

}  // namespace pl
