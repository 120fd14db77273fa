/*
 * Drives the clock button of the board window. Bind must come first, because it looks up the
 * buttons and records the resting place the intro flies back to. Show then writes the time and
 * picks the colour, while FlyIn hides or shows the bar by level and plays the intro on one level
 * only. Forget drops the pointers and replaces the life token, which cuts off tweens that are
 * still running on the old view.
 */
#include "tileconnect/ui/CountdownBar.h"

#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "ui/Controller.h"
#include "ui/Event.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"

namespace pl {

// Milliseconds are cut off, not rounded: 65900 gives 65 seconds, so 1 minute and 5 seconds, shown
// as "01:05". The fixed zero in front fits times below ten minutes.
std::string CountdownBar::Text(int ms) {
  const int seconds = ms / 1000;
  const int s = seconds % 60;
  return "0" + std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

void CountdownBar::Bind(ui::GComponent* view, std::function<void()> onPause) {
  Forget();
  if (!view) return;
  bar_ = view->GetChildAs<ui::GButton>("djsBar");
  pause_ = view->GetChildAs<ui::GButton>("pauseBtn");
  if (bar_) {
    // Taken before any intro moves the bar, since FlyIn uses it as the end point of the flight
    // home.
    home_ = {bar_->X(), bar_->Y()};
    // The countdown only reads out the time: a tap on it goes to what lies beneath.
    bar_->SetTouchable(false);
  }
  if (pause_)
    pause_->OnClick([onPause = std::move(onPause)](ui::EventContext&) {
      if (onPause) onPause();
    });
}

void CountdownBar::Forget() {
  bar_ = nullptr;
  pause_ = nullptr;
  // Tweens hold the old token weakly, so replacing it ends them before they can touch a bar that
  // is gone.
  alive_ = std::make_shared<int>(0);
}

void CountdownBar::Show(int ms) {
  if (!bar_) return;
  bar_->SetText(Text(ms));
  if (ui::Controller* c = bar_->GetController("_LastTimeColor")) c->SetSelectedIndex(ms <= RedBelowMs ? 1 : 0);
}

void CountdownBar::FlyIn(int level) {
  if (!bar_) return;
  bar_->SetVisible(level >= FirstLevel);
  if (level != FirstLevel) return;
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return;
  root->SetTouchable(false);
  // Ends tweens left from an earlier intro, which would otherwise fight over position and scale.
  ui::GRoot::Instance().Tweens().Kill(bar_);
  // The bar grows around its centre while it flies.
  const ui::Vec2 size{bar_->Width(), bar_->Height()};
  const Vec2 centre = ScreenInfo::CenterPos();
  const ui::Vec2 local = bar_->Parent() ? bar_->Parent()->RootToLocal({centre.x, centre.y}) : ui::Vec2{centre.x, centre.y};
  // Places the middle of the bar on the screen centre: a bar 100 wide with the centre at x 360
  // gets x 310.
  bar_->SetXY(local.x - size.x / 2, local.y - size.y / 2);
  bar_->SetScale(0, 0);
  MsgBus::PlayClipSound("KUV_闹钟出现", 1);
  std::weak_ptr<void> alive = alive_;
  ui::GButton* bar = bar_;
  const ui::Vec2 home = home_;
  root->Tweens()
      .Scale(*bar, {2, 2}, 1.5f)
      .SetDelay(0.6f)
      .SetEase(ui::EaseType::BackOut)
      .SetTarget(bar)
      .SetLife(alive)
      .OnComplete([bar, home, alive](ui::GTweener&) {
        // Input comes back once the bar has grown to double size; the flight home and the shrink
        // to normal size then run side by side during play.
        ui::GRoot& r = ui::GRoot::Instance();
        r.SetTouchable(true);
        r.Tweens().Move(*bar, home, 1.5f).SetTarget(bar).SetLife(alive);
        r.Tweens().Scale(*bar, {1, 1}, 1.5f).SetTarget(bar).SetLife(alive).OnComplete([](ui::GTweener&) {
          MsgBus::PlayClipSound("KUV_闹钟飞上去", 1);
        });
      });
}

ui::Vec2 CountdownBar::IconRootPos() const {
  if (!bar_) return {};
  ui::GObject* icon = bar_->GetChild("icon");
  if (!icon) return bar_->LocalToRoot({bar_->Width() / 2, bar_->Height() / 2});
  return icon->LocalToRoot({icon->Width() / 2, icon->Height() / 2});
}

}  // namespace pl
