/*
 * Runs a window from opening to closing. Open builds the view, hands it to WndMgr and plays a show
 * transition; Close blocks touches, plays the paired hide transition, then calls OnClose and the
 * waiting callbacks. The view and its children are held as raw pointers, so IsCreated and Occluder
 * test a life token before using them. Delayed callbacks watch alive_ to notice that the window
 * object has gone, and showSeq_ and hideSeq_ tell the current transition from one that was
 * overtaken.
 */
#include "framework/ui/BaseWnd.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/UIUtil.h"
#include "framework/ui/WndMgr.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GLoader.h"
#include "ui/GRoot.h"
#include "ui/Package.h"
#include "ui/Transition.h"

namespace pl {
namespace {

constexpr float kCloseDelay = 0.2f;
constexpr float kOccluderSize = 10000;
constexpr int kSelectedBg = 4;

// Callers only ask whether alive_ still exists, so the type of its value is dropped.
std::weak_ptr<void> Weak(const std::shared_ptr<int>& alive) { return alive; }

}  // namespace

BaseWnd::BaseWnd() = default;
BaseWnd::~BaseWnd() {
  // A window going before the manager must not stay listed there.
  if (WndMgr* mgr = WndMgr::Instance()) mgr->Remove(this);
}

// The life token is tested before IsDisposed, which would otherwise be called on a destroyed
// object.
bool BaseWnd::IsCreated() const { return view_ != nullptr && !viewLife_.expired() && !view_->IsDisposed(); }

bool BaseWnd::IsShowing() const { return IsCreated() && view_->Visible(); }

int BaseWnd::Layer() const { return ScreenInfo::WndLayer; }

ui::GObject* BaseWnd::Occluder() const {
  return occluder_ && !occluderLife_.expired() && !occluder_->IsDisposed() ? occluder_ : nullptr;
}

// Also reopens: while the view lives, building and OnOpen are skipped, and the window is shown and
// its show transition played again.
void BaseWnd::Open() {
  if (hiding_) CancelHide();
  if (!IsCreated()) {
    // A view destroyed without OnClose leaves its child pointers behind, and the bind methods
    // return early when a child is absent, so they would not reset them all.
    ForgetView();
    ui::GRoot* root = ui::GRoot::Current();
    WndMgr* mgr = WndMgr::Instance();
    if (!root || !mgr) {
      engine::Log::Error("窗口无法打开（没有界面根或窗口管理）：" + ComponentName());
      return;
    }
    transitions_ = std::make_unique<WndTransitions>();
    root->Packages().AddPackage("UI/" + PackageName());
    std::unique_ptr<ui::GComponent> owned = root->Packages().Create<ui::GComponent>(PackageName(), ComponentName());
    if (!owned) {
      engine::Log::Error("窗口组件不存在或不是组件：" + PackageName() + "/" + ComponentName());
      return;
    }
    ui::GComponent* comp = owned.get();
    view_ = comp;
    viewLife_ = comp->LifeToken();
    // Automation and tests find a window by its component name.
    view_->SetName(ComponentName());
    // Ownership goes to the manager here, so view_ and its life token are taken before the move.
    mgr->Add(this, std::move(owned));
    view_->SetSize(root->Width(), root->Height());
    view_->SetPivot(0.5f, 0.5f, true);
    const Vec2 centre = ScreenInfo::CenterPos();
    view_->SetXY(centre.x, centre.y);
    UIUtil::SetLayer(*view_, Layer());
    BindCoinButton();
    BindBottomPanel();
    SetShowTransitions();
    SetHideTransitions();
    BindBackground();
    OnOpen();
  }
  if (!IsCreated()) return;  // OnOpen may close at once
  Show();
  std::weak_ptr<void> alive = Weak(alive_);
  PlayShowTransition([this, alive] {
    if (!alive.expired()) OnShown();
  });
}

// Forgets pointers and destroys nothing. The touch flags go too, so the next view does not start
// out blocked.
void BaseWnd::ForgetView() {
  view_ = nullptr;
  viewLife_.reset();
  coinBtn_ = nullptr;
  closeBtn_ = nullptr;
  btmPanel_ = nullptr;
  title_ = nullptr;
  occluder_ = nullptr;
  occluderLife_.reset();
  coinIcon_ = nullptr;
  bgLoader_ = nullptr;
  bgController_ = nullptr;
  pendingClose_ = nullptr;
  busy_ = false;
  entering_ = false;
}

void BaseWnd::BindCoinButton() {
  coinBtn_ = view_->GetChildAs<ui::GButton>("_CoinBtn");
  if (!coinBtn_) return;
  coinBtn_->OnClick([](ui::EventContext&) { MsgBus::PostInt(MsgId::OpenShop, 1); });
  // RefreshCoin measures a rise against lastCoin_, so it has to start at the balance first shown.
  lastCoin_ = MsgBus::GetCoin();
  coinBtn_->SetTitle(std::to_string(lastCoin_));
  coinIcon_ = coinBtn_->GetChild("icon");
  if (coinIcon_) {
    const ui::Vec2 p = coinBtn_->LocalToRoot(coinIcon_->Position());
    CoinIconPos = {p.x, p.y};
  }
}

void BaseWnd::BindBottomPanel() {
  btmPanel_ = view_->GetChildAs<ui::GComponent>("_BtmPanel");
  if (!btmPanel_) return;
  title_ = btmPanel_->GetChild("title");
  BindCloseAndBlank();
}

void BaseWnd::BindCloseAndBlank() {
  if (!btmPanel_) return;
  std::weak_ptr<void> alive = Weak(alive_);
  closeBtn_ = btmPanel_->GetChildAs<ui::GButton>("_CloseBtn");
  if (closeBtn_)
    closeBtn_->OnClick([this, alive](ui::EventContext& ctx) {
      if (!alive.expired()) OnCloseClick(ctx);
    });
  if (BlankCloses())
    if (ui::GObject* blank = btmPanel_->GetChild("_Blank"))
      blank->OnClick([this, alive](ui::EventContext&) {
        if (!alive.expired()) OnBlankClick();
      });
}

void BaseWnd::SetShowTransitions() {
  // One index serves both lists, so slots are paired: up_in leaves by down_out and left_in by
  // right_out. Keep the order the same in SetHideTransitions.
  transitions_->show = {view_->GetTransition("up_in"), view_->GetTransition("left_in")};
}

void BaseWnd::SetHideTransitions() {
  transitions_->hide = {view_->GetTransition("down_out"), view_->GetTransition("right_out")};
}

void BaseWnd::BindBackground() {
  bgController_ = view_->GetController("_IsDefultBg");
  if (auto* bg = view_->GetChildAs<ui::GButton>("bg")) bgLoader_ = bg->GetChildAs<ui::GLoader>("icon");
  RefreshBg();
}

void BaseWnd::PlayShowTransition(std::function<void()> done) {
  int present = 0;
  for (ui::Transition* t : transitions_->show)
    if (t) ++present;
  transitions_->index = UIUtil::RandomInt(0, present);
  ui::Transition* t = transitions_->show[static_cast<std::size_t>(transitions_->index)];
  // With nothing to play, done runs before this method returns.
  if (!t) {
    done();
    return;
  }
  // Taps count from the moment the window stands still, whatever it does afterwards.
  entering_ = !tapsWhileShowing_;
  ApplyTouchBlock();
  std::weak_ptr<void> alive = Weak(alive_);
  // Opening again during a show starts a second run. Only the newest may clear entering_, or the
  // older one would lift the touch block early.
  const int seq = ++showSeq_;
  t->Play([this, alive, seq, done = std::move(done)] {
    if (alive.expired()) return;
    if (seq == showSeq_ && entering_) {
      entering_ = false;
      ApplyTouchBlock();
    }
    done();
  });
}

void BaseWnd::PlayHideTransition(std::function<void()> done) {
  // Uses the slot drawn by the latest show, so the window leaves in the manner it came.
  ui::Transition* t = transitions_->hide[static_cast<std::size_t>(transitions_->index)];
  if (t)
    t->Play(std::move(done));
  else
    done();
}

void BaseWnd::Show() {
  if (!IsCreated()) return;
  view_->SetVisible(true);
  if (WndMgr* mgr = WndMgr::Instance()) mgr->BringToFront(this);
  OnShow();
  RefreshBg();
}

// Only makes the view invisible: unlike Close it keeps the view, plays no transition and runs no
// callbacks.
void BaseWnd::Hide() {
  if (!IsCreated()) return;
  view_->SetVisible(false);
}

void BaseWnd::Close() { Close({}); }

// May be called several times during one hide; the callbacks queue up and all run when it ends. If
// the view does not exist, it returns without calling onClosed.
void BaseWnd::Close(std::function<void()> onClosed) {
  if (!IsCreated()) return;
  if (onClosed) onClosed_.push_back(std::move(onClosed));
  if (hiding_) return;  // the hide under way ends with every callback
  hiding_ = true;
  BlockTouch();
  std::weak_ptr<void> alive = Weak(alive_);
  // CancelHide raises the number as well, so the end of a cancelled hide finds a different one and
  // does not close the reopened window.
  const int seq = ++hideSeq_;
  PlayHideTransition([this, alive, seq] {
    if (alive.expired() || seq != hideSeq_ || !hiding_) return;
    hiding_ = false;
    // Moved to a local because a callback may open or close the window again, which changes
    // onClosed_ while the loop runs. They are called after OnClose, when the base version has
    // already dropped the view.
    std::vector<std::function<void()>> callbacks = std::move(onClosed_);
    onClosed_.clear();
    OnClose();
    for (auto& cb : callbacks) cb();
  });
}

// Takes back a close when Open is called during the hide. Queued callbacks are discarded, not run,
// because the close they wait for does not happen.
void BaseWnd::CancelHide() {
  hiding_ = false;
  ++hideSeq_;
  onClosed_.clear();
  if (!IsCreated()) return;
  ui::Transition* t = transitions_->hide[static_cast<std::size_t>(transitions_->index)];
  if (t && t->IsPlaying()) t->Stop(false, false);
  UnblockTouch();
}

void BaseWnd::OnClose() {
  if (!IsCreated()) return;
  if (WndMgr* mgr = WndMgr::Instance()) mgr->Remove(this);
  ForgetView();
}

void BaseWnd::OnCloseClick(ui::EventContext&) {
  // A delayed close is already waiting, so further clicks are ignored.
  if (pendingClose_) return;
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return;
  BlockTouch();
  std::weak_ptr<void> alive = Weak(alive_);
  // The lambda uses the window without an expiry check of its own and relies on SetLife for that.
  pendingClose_ = &root->Tweens().DelayedCall(kCloseDelay).SetLife(alive).OnComplete([this](ui::GTweener&) {
    pendingClose_ = nullptr;
    Close();
  });
}

void BaseWnd::OnBlankClick() {
  EnsureOccluder();
  Close();
}

// Does nothing while a living occluder exists, so callers can ask for it each time they need it.
void BaseWnd::EnsureOccluder() {
  if (!IsCreated() || Occluder()) return;
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return;
  // Windows may close before the shared package is added with the others (the splash).
  root->Packages().AddPackage("UI/UtilsPkg");
  std::unique_ptr<ui::GComponent> owned = root->Packages().Create<ui::GComponent>("UtilsPkg", "_Occlude");
  if (!owned) return;  // the registry logged why
  ui::GComponent* comp = owned.get();
  comp->SetSize(kOccluderSize, kOccluderSize);
  comp->SetOpaque(true);     // swallows touches anywhere on it once touchable
  comp->SetTouchable(false);  // made touchable only while the window blocks touches
  occluder_ = comp;
  occluderLife_ = comp->LifeToken();
  // The view takes ownership; occluder_ only watches, which is why its life token is kept beside
  // it.
  view_->AddChild(std::move(owned));
  UIUtil::SetLayer(*comp, Layer());
}

void BaseWnd::BlockTouch() {
  busy_ = true;
  ApplyTouchBlock();
}

void BaseWnd::UnblockTouch() {
  busy_ = false;
  ApplyTouchBlock();
}

// Two reasons can block touches: busy_ while closing and entering_ during the show transition.
// Each caller changes its own flag and then comes here, so clearing one cannot lift a block the
// other still needs.
void BaseWnd::ApplyTouchBlock() {
  EnsureOccluder();
  ui::GObject* o = Occluder();
  if (!o) return;
  if (busy_ || entering_) {
    // Children added after the occluder would otherwise stay reachable.
    view_->AddChildToFront(o);
    o->SetTouchable(true);
  } else {
    o->SetTouchable(false);
  }
}

// Asking may create the occluder. Without one, as when the view does not exist, the answer is
// false.
bool BaseWnd::IsCanTouch() {
  EnsureOccluder();
  ui::GObject* o = Occluder();
  return o != nullptr && !o->Touchable();
}

void BaseWnd::SetTitle(std::string_view key) {
  if (title_) title_->SetTextKey(key);
}

void BaseWnd::RefreshLanguage() {
  if (IsCreated()) view_->RefreshLanguage();
}

bool BaseWnd::OnUpdate(float) { return false; }

// From 100 to 109 the icon swells to 1.8 and shrinks back, and a falling balance does the same;
// from 100 to 110 only the number changes. lastCoin_ is updated even without a button, so the next
// difference is right.
void BaseWnd::RefreshCoin(int balance) {
  if (coinBtn_ && IsCreated()) {
    coinBtn_->SetTitle(std::to_string(balance));
    // A rise of 10 or more is announced by flying coins instead.
    if (coinIcon_ && static_cast<long long>(balance) - lastCoin_ <= 9) {
      ui::GObject* icon = coinIcon_;
      icon->SetScale(1, 1);
      icon->TweenScale({1.8f, 1.8f}, 0.1f).SetEase(ui::EaseType::Linear).OnComplete([icon](ui::GTweener&) {
        icon->TweenScale({1, 1}, 0.1f).SetEase(ui::EaseType::Linear);
      });
    }
  }
  lastCoin_ = balance;
}

// Entry k of the stored array stands for package zt_bj_(k + 1). With [1, 4] the second is loaded
// and shown, and the first is removed if it was loaded.
void BaseWnd::RefreshBg() {
  if (!bgLoader_ || !IsCreated()) return;
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return;
  const std::string stored = PlayerPrefsMgr::GetString(std::string(PrefKeys::BgThemeKey));
  if (stored.empty()) return;
  // Parsing without exceptions turns bad text into a discarded value, which is not an array and so
  // ends in the log below.
  nlohmann::json states = nlohmann::json::parse(stored, nullptr, false);
  if (!states.is_array()) {
    engine::Log::Error("BgThemeKey 不是数组：" + stored);
    return;
  }
  for (std::size_t k = 0; k < states.size(); ++k) {
    const std::string name = "zt_bj_" + std::to_string(k + 1);
    // The type is checked first because get<int>() throws on a string or null.
    const bool selected = states[k].is_number_integer() && states[k].get<int>() == kSelectedBg;
    if (selected) {
      root->Packages().AddPackage("UI/" + name);
      bgLoader_->Clear();
      bgLoader_->SetIcon("ui://" + name + "/" + name);
      if (bgController_) bgController_->SetSelectedIndex(k == 0 ? 1 : 0);
    } else if (root->Packages().IsLoaded(name)) {
      root->Packages().RemovePackage("UI/" + name);
    }
  }
}

}  // namespace pl
