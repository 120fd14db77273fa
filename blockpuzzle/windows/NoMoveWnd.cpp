/*
 * Shows a notice that lasts as long as one transition. Setup stores the title, the action and the
 * panel alpha; OnOpen applies them, so Setup has to come before opening. The end of the transition
 * closes the window, and closing runs the action.
 */
#include "blockpuzzle/windows/NoMoveWnd.h"

#include <utility>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "ui/GComponent.h"
#include "ui/Transition.h"

namespace pl {

void NoMoveWnd::Setup(std::string title, std::function<void()> onClose, float panelAlpha) {
  title_ = std::move(title);
  onClose_ = std::move(onClose);
  panelAlpha_ = panelAlpha;
}

void NoMoveWnd::OnOpen() {
  BaseWnd::OnOpen();
  ui::GComponent* view = GetView();
  auto* panel = view->GetChildAs<ui::GComponent>("panel");
  if (panel) {
    panel->SetAlpha(panelAlpha_);
    if (ui::GObject* title = panel->GetChild("_Title")) title->SetTextKey(title_);
  } else {
    engine::Log::Error("NoMoveWnd 缺少子对象：panel");
  }
  MsgBus::PlayClipSound(Sound, 1);
  std::weak_ptr<int> life = life_;
  auto done = [this, life] {
    if (!life.expired() && IsCreated()) Close();
  };
  // Without the transition done is called directly, so the notice does not wait for an end that
  // would not come.
  if (ui::Transition* show = view->GetTransition("show"))
    show->Play(done);
  else
    done();
}

void NoMoveWnd::OnClose() {
  BaseWnd::OnClose();
  std::function<void()> done = std::move(onClose_);
  // Cleared before the call, so the action may call Setup for a next notice.
  onClose_ = nullptr;
  if (done) done();
}

}  // namespace pl
