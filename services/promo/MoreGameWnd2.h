// The more-games window (package "UtilsPkg", component "MoreGameWnd2", no banner): one ready
// app per group in a random order, each entry its saved icon and name; a tap counts a click
// and opens the app's store page with this app as referrer. Installed apps are not shown:
// each refresh counts them, and one the player had tapped counts a `Download` task step and
// a new install. "_DescLab" shows the installed count and leads to the task window;
// "_StartBtn" opens the video channel, "_MoreBtn" the maker's store page; the back key closes
// it. Closing calls the opener's callback with true.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/BaseWnd.h"
#include "services/promo/MoreGame.h"

namespace pl {

class MoreGameWnd2 : public BaseWnd {
public:
  static inline std::vector<MoreGame*> ShowGames;
  static inline std::vector<int> Order;  // random display order of the ShowGames indexes
  static inline std::string Referrer;
  static inline int InstalledCount = 0;

  std::string PackageName() const override { return "UtilsPkg"; }
  std::string ComponentName() const override { return "MoreGameWnd2"; }
  std::uint8_t GetAdsPos() const override { return 0; }

  ~MoreGameWnd2() override;
  void SetCloseCallback(std::function<void(bool)> cb) { closeCallback_ = std::move(cb); }
  void RefreshLanguage() override;
  // The back key closes the window while it takes input and is the top window.
  bool OnUpdate(float elapsedMs) override;
  // Refresh: who is installed, which app of each group shows, the count, the order.
  void Init();

  // "&referrer=utm_source={0}&utm_medium={0}&…" with {0} = the package, "." as "_".
  static std::string MakeReferrer(const std::string& packageName);

protected:
  void OnOpen() override;
  void OnClose() override;

private:
  void RenderItem(int index, ui::GObject& item);
  void OnItemClick(int index);
  void SetDescription();

  std::function<void(bool)> closeCallback_;
  bool goToTasks_ = false;
  ui::GObject* descLab_ = nullptr;
};

}  // namespace pl
