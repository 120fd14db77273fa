/*
 * Keeps windows_ and the children of the catcher in the same order, so the end of the list is also
 * what is drawn in front. Add, Remove and BringToFront change both and then call MarkTop, which
 * reports a new top window. OnUpdate ticks the windows first and then runs three separate timers,
 * for the empty screen, the banner and idleness. Touches reach the catcher from the window views
 * below it and restart the idle timer.
 */
#include "framework/ui/WndMgr.h"

#include <algorithm>

#include "engine/CrashGuard.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/RecordAs.h"
#include "framework/ui/IWnd.h"
#include "ui/GRoot.h"

namespace pl {

WndMgr::WndMgr() = default;

WndMgr::~WndMgr() {
  if (instance_ == this) instance_ = nullptr;
  // The root owns the catcher and may have destroyed it already; the life token tells whether the
  // bare pointer still holds.
  if (catcher_ && !catcherLife_.expired()) {
    catcher_->Dispose();
    if (ui::GRoot* root = ui::GRoot::Current()) root->SetClickSoundHook({});
  }
}

void WndMgr::InitMgr() {
  instance_ = this;
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) {
    engine::Log::Error("WndMgr: 没有界面根，窗口无法显示");
  } else {
    auto catcher = std::make_unique<ui::GComponent>();
    catcher->SetName("WndMgr");
    catcher->SetSize(root->Width(), root->Height());
    catcher_ = catcher.get();
    catcherLife_ = catcher->LifeToken();
    catcher_->OnTouchBegin([this](ui::EventContext&) { OnTouch(); });
    catcher_->OnTouchMove([this](ui::EventContext&) { OnTouch(); });
    catcher_->OnTouchEnd([this](ui::EventContext&) { OnTouch(); });
    catcher_->OnClick([this](ui::EventContext& ctx) {
      // The catcher itself has no area: a click that reached it came through a window.
      if (ctx.CallChain().size() > 1) MsgBus::PlayClipSound(ClickSound, 1);
      if (touchedHook_) touchedHook_();
    });
    root->AddChild(std::move(catcher));
    // Buttons that name their own sound play it through the sound module too.
    root->SetClickSoundHook([](std::string_view sound) {
      if (!sound.empty()) MsgBus::PlayClipSound(std::string(sound), 1);
    });
  }
  Register(MsgId::RefashBg, [this](IMsg*) -> IMsgResult* {
    for (std::size_t i = 0; i < windows_.size(); ++i) windows_[i]->RefreshBg();
    return MsgRstInt::One();
  });
  // A message that is not a MsgInt is answered with null and refreshes no window.
  Register(MsgId::RefashCoin, [this](IMsg* msg) -> IMsgResult* {
    auto* m = RecordAs<MsgInt>(msg);
    if (m == nullptr) return nullptr;
    const int balance = m->_Value;
    for (std::size_t i = 0; i < windows_.size(); ++i) windows_[i]->RefreshCoin(balance);
    return MsgRstInt::One();
  });
  Register(MsgId::ChangeLge, [this](IMsg*) -> IMsgResult* {
    for (std::size_t i = 0; i < windows_.size(); ++i) windows_[i]->RefreshLanguage();
    return MsgRstInt::One();
  });
}

// The hook runs only if idleness had been reported, so ordinary touches just restart the count.
void WndMgr::OnTouch() {
  idleMs_ = 0;
  if (idleReported_) {
    idleReported_ = false;
    if (idleEndHook_) idleEndHook_();
  }
}

void WndMgr::Add(IWnd* wnd, std::unique_ptr<ui::GComponent> view) {
  if (catcher_ && !catcherLife_.expired() && view) catcher_->AddChild(std::move(view));
  windows_.push_back(wnd);
  MarkTop();
}

// The list holds bare pointers that are used on every tick, so a window has to be removed before
// it is destroyed.
void WndMgr::Remove(IWnd* wnd) {
  if (ui::GComponent* view = wnd->GetView()) view->Dispose();
  windows_.erase(std::remove(windows_.begin(), windows_.end(), wnd), windows_.end());
  MarkTop();
}

// Acts only when the top differs from the last one marked, so it can be called freely. OnUpdate
// calls it too, because a window can start or stop showing without the list changing.
void WndMgr::MarkTop() {
  IWnd* top = TopShowing();
  if (top == marked_) return;
  marked_ = top;
  engine::CrashGuard::SetMarker(top ? top->ComponentName() : std::string());
  if (topChangedHook_) topChangedHook_(top);
}

// Erasing before the push keeps the window from being listed twice.
void WndMgr::BringToFront(IWnd* wnd) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), wnd), windows_.end());
  if (ui::GComponent* view = wnd->GetView()) {
    view->SetVisible(true);
    if (ui::GComponent* parent = view->Parent()) parent->AddChildToFront(view);
  }
  windows_.push_back(wnd);
  MarkTop();
}

// Searches from the top for the window whose banner wish counts, passing over hidden windows and
// those with NoWish. With A at the bottom, B wishing 4 and C on top with NoWish, the result is B.
// If B is hidden it is A, even if A is hidden or has NoWish as well, so nullptr means an empty
// list.
IWnd* WndMgr::TopWindow() const {
  for (std::size_t i = windows_.size(); i-- > 0;) {
    IWnd* w = windows_[i];
    const bool first = i == 0;
    if (!w->IsShowing()) {
      if (first) return w;
      continue;
    }
    const auto* ads = dynamic_cast<const IAdsPos*>(w);
    if (ads && ads->GetAdsPos() == IAdsPos::NoWish && !first) continue;
    return w;
  }
  return nullptr;
}

IWnd* WndMgr::TopShowing() const {
  for (std::size_t i = windows_.size(); i-- > 0;)
    if (windows_[i]->IsShowing()) return windows_[i];
  return nullptr;
}

bool WndMgr::OnUpdate(float elapsedMs) {
  // Walks by index because a window's tick may open another one, and the growing vector would
  // invalidate iterators.
  for (std::size_t i = 0; i < windows_.size(); ++i)
    if (auto* t = dynamic_cast<ITickable*>(windows_[i])) t->OnUpdate(elapsedMs);

  MarkTop();
  // A window closing opens the next one from its callback or a short delay later; only a
  // lasting empty screen is a dead end.
  if (TopShowing() != nullptr) {
    everShown_ = true;
    emptyMs_ = 0;
  } else if (everShown_) {
    emptyMs_ += elapsedMs;
    if (emptyMs_ > EmptyScreenMs) {
      // Once per empty spell: a game still in play takes the player back; else what answers
      // OpenMain decides.
      everShown_ = false;
      emptyMs_ = 0;
      // TopShowing is read right after this post, so a game that resumes has to show its window
      // within the call to keep OpenMain from being posted.
      MsgBus::PostNil(MsgId::ResumeGame);
      if (TopShowing() != nullptr) {
        engine::Log::Info("没有打开的窗口，回到游戏");
      } else {
        engine::Log::Info("没有打开的窗口，回到主界面");
        MsgBus::PostNil(MsgId::OpenMain);
      }
    }
  }

  bannerMs_ += elapsedMs;
  if (bannerMs_ > BannerIntervalMs) {
    // Set to zero rather than reduced by the interval, so the overshoot is dropped: with 16 ms
    // ticks the post comes on every seventh tick, at 112 ms.
    bannerMs_ = 0;
    if (auto* ads = dynamic_cast<IAdsPos*>(TopWindow())) MsgBus::PostInt(MsgId::AdsPos, ads->GetAdsPos());
  }

  idleMs_ += elapsedMs;
  if (idleMs_ > IdleFirstMs) {
    // Taking off only the repeat time leaves the count just short of the limit: 30016 becomes
    // 27816, and the next report follows about 2.2 s later unless a touch sets it to zero.
    idleMs_ -= IdleRepeatMs;
    MsgBus::PostNil(MsgId::NoClicksForLongTime);
    idleReported_ = true;
  }
  return false;
}

}  // namespace pl
