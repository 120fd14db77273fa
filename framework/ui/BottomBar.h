// The bottom navigation bar a window builds on its child "_BottomBtn": five entries (shop,
// challenge, home, tasks, themes) that drive the bar's "_Model" controller through the
// component's radio buttons. A change of page opens that page's window; once it is up, the
// first change after a page was set closes the owning window beneath it. A page that opens no
// window leaves the owner as it was and the bar on its page. The owner keeps the bar in a unique_ptr and
// makes a new one each time its view is made.
#pragma once
#include <functional>
#include <memory>

namespace ui {
class Controller;
class GComponent;
}  // namespace ui

namespace pl {

class BaseWnd;

class BottomBar {
public:
  enum Page { Shop = 0, Challenge = 1, Home = 2, Task = 3, Theme = 4, NoPage = 5 };

  BottomBar(ui::GComponent& bar, BaseWnd* owner);
  ~BottomBar();
  BottomBar(const BottomBar&) = delete;
  BottomBar& operator=(const BottomBar&) = delete;

  // Shows `page` as the selected entry and remembers it, without opening anything.
  void SetPage(int page);
  // The remembered page (NoPage until one was set or switched to).
  int GetPage() const;
  // "RedStatus" from GetTaskRed; "ChallengeRedStatus" from the challenge query, also sent to
  // the badge hook.
  void RefreshRed();

  // Whether the challenge badge is due (the daily challenge not started and level above 10).
  void SetChallengeRedQuery(std::function<bool()> query) { challengeQuery_ = std::move(query); }
  // Sets the launcher badge (the native bridge; framework code cannot reach it itself).
  void SetBadgerHook(std::function<void(int)> hook) { badger_ = std::move(hook); }

  // Posts the window of a page: 0 OpenShop, 1 OpenMoreGameWnd, 2 OpenMain, 3 OpenTaskWnd,
  // 4 OpenKUVThemeWnd (0, 0, no callback).
  static void PostPage(int page);

  // The bar component; gone once the owner's view is disposed.
  ui::GComponent& Bar() const { return bar_; }
  ui::Controller* Model() const;
  BaseWnd* Owner() const;

private:
  struct State {
    int page = NoPage;
    BaseWnd* owner = nullptr;
    bool closing = false;
  };

  void OnModelChanged(int page);
  ui::Controller* LiveController(ui::Controller* c) const;

  ui::GComponent& bar_;
  std::weak_ptr<void> barLife_;
  ui::Controller* model_ = nullptr;
  ui::Controller* red_ = nullptr;
  ui::Controller* challengeRed_ = nullptr;
  int listener_ = 0;
  bool settingPage_ = false;
  // Shared with the owner's close callback, which may run after this bar is gone.
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::function<bool()> challengeQuery_;
  std::function<void(int)> badger_;
};

}  // namespace pl
