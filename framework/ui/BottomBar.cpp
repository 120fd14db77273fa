/*
 * Turns a change of the bar's page controller into opening one window and closing another. The
 * listener hands each change to OnModelChanged, which posts the page's message, compares the top
 * window before and after, and then either closes the owner or puts the old page back. SetPage
 * moves the same controller under a flag, so the listener ignores that change. Page, owner and
 * closing flag live in shared state, which the close callback keeps alive.
 */
#include "framework/ui/BottomBar.h"

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/ui/BaseWnd.h"
#include "framework/ui/MText.h"
#include "framework/ui/WndMgr.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {
namespace {

constexpr const char* kButtons[] = {"_ShopBtn", "_Challengebtn", "_HomeBtn", "_TaskBtn", "_ThemeBtn"};

ui::Controller* BindController(ui::GComponent& bar, const char* name) {
  ui::Controller* c = bar.GetController(name);
  if (!c) engine::Log::Error(std::string("底部栏缺少控制器：") + name);
  return c;
}

}  // namespace

BottomBar::BottomBar(ui::GComponent& bar, BaseWnd* owner) : bar_(bar), barLife_(bar.LifeToken()) {
  state_->owner = owner;
  model_ = BindController(bar, "_Model");
  red_ = BindController(bar, "RedStatus");
  challengeRed_ = BindController(bar, "ChallengeRedStatus");
  for (const char* name : kButtons)
    if (!bar.GetChildAs<ui::GButton>(name)) engine::Log::Error(std::string("底部栏缺少按钮：") + name);
  if (auto* home = bar.GetChildAs<ui::GButton>("_HomeBtn")) _MText(*home, "主页[大]");
  if (model_)
    listener_ = model_->OnChanged([this](ui::Controller& c) {
      if (!settingPage_) OnModelChanged(c.SelectedIndex());
    });
}

BottomBar::~BottomBar() {
  if (ui::Controller* c = LiveController(model_)) c->OffChanged(listener_);
}

ui::Controller* BottomBar::LiveController(ui::Controller* c) const {
  // The controllers are raw pointers into the bar component, so its life token is tested before
  // one is used.
  return c && !barLife_.expired() ? c : nullptr;
}

ui::Controller* BottomBar::Model() const { return LiveController(model_); }

BaseWnd* BottomBar::Owner() const { return state_->owner; }

int BottomBar::GetPage() const { return state_->page; }

void BottomBar::SetPage(int page) {
  ui::Controller* c = LiveController(model_);
  if (!c || page < 0 || page >= c->PageCount()) {
    engine::Log::Error("底部栏没有这一页：" + std::to_string(page));
    return;
  }
  state_->page = page;
  settingPage_ = true;
  c->SetSelectedIndex(page);
  settingPage_ = false;
}

void BottomBar::OnModelChanged(int page) {
  std::shared_ptr<State> state = state_;
  // The owner is on its way out beneath the page's window.
  if (state->closing) return;
  // With no page set yet, or no open owner, the change only posts and remembers the page; nothing
  // is closed.
  if (state->page == NoPage || !state->owner || !state->owner->IsCreated()) {
    // A closed owner has no closing to wait for (its Close would never call back).
    if (state->page != NoPage) state->owner = nullptr;
    state->page = page;
    PostPage(page);
    return;
  }
  // The owner goes only once the page's window is up: a page without a window leaves the
  // owner, and the bar, as they were.
  WndMgr* mgr = WndMgr::Instance();
  IWnd* before = mgr ? mgr->TopShowing() : nullptr;
  const int previous = state->page;
  PostPage(page);
  IWnd* after = mgr ? mgr->TopShowing() : nullptr;
  BaseWnd* owner = state->owner;
  // No top window, an unchanged one, or the owner itself all mean that no new window came up.
  // Going from Home (2) to Task (3) without a new window therefore puts the bar back on 2.
  if (after == nullptr || after == before || after == owner) {
    SetPage(previous);
    return;
  }
  state->page = page;
  // Set before Close: if the callback ran inside that call, setting the flag afterwards would
  // leave it true and block every later change.
  state->closing = true;
  // Held strongly: the owner may drop this bar while it closes.
  owner->Close([state] {
    state->closing = false;
    state->owner = nullptr;
  });
}

void BottomBar::PostPage(int page) {
  switch (page) {
    case Shop: MsgBus::PostNil(MsgId::OpenShop); break;
    case Challenge: MsgBus::PostNil(MsgId::OpenMoreGameWnd); break;
    case Home: MsgBus::PostNil(MsgId::OpenMain); break;
    case Task: MsgBus::PostNil(MsgId::OpenTaskWnd); break;
    case Theme: MsgBus::PostInt2Cb(MsgId::OpenKUVThemeWnd, 0, 0, {}); break;
    default: engine::Log::Error("底部栏没有这一页：" + std::to_string(page)); break;
  }
}

void BottomBar::RefreshRed() {
  if (ui::Controller* c = LiveController(red_)) {
    IMsgResult* r = MsgBus::PostNil(MsgId::GetTaskRed);
    c->SetSelectedIndex(r && r->AsInt() > 0 ? 1 : 0);
  }
  // Worked out apart from the controller, because the badge hook gets the value even when the bar
  // is gone; an unset query counts as 0.
  const int due = challengeQuery_ && challengeQuery_() ? 1 : 0;
  if (ui::Controller* c = LiveController(challengeRed_)) c->SetSelectedIndex(due);
  if (badger_) badger_(due);
}

}  // namespace pl
