/*
 * Announces an unlocked board background. OnOpen sets the texts and buttons and OnShow loads the
 * preview for id_, so Setup() has to come before Open(). The confirm button closes the window; the
 * theme button just posts its request and does not itself close anything.
 */
#include "tileconnect/jigsaw/AutoUnlockBgWnd.h"

#include <string>

#include "framework/bus/MsgBus.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GTextField.h"

namespace pl {

AutoUnlockBgWnd::AutoUnlockBgWnd() = default;
AutoUnlockBgWnd::~AutoUnlockBgWnd() = default;

void AutoUnlockBgWnd::OnOpen() {
  BaseWnd::OnOpen();
  ui::GComponent* view = GetView();
  // The shared frame's ribbon is sized for short titles; this one runs long in some languages.
  if (auto* title = dynamic_cast<ui::GTextField*>(TitleField())) title->SetAutoSize(ui::AutoSize::Shrink);
  SetTitle("奖励![大]");
  if (ui::GObject* desc = view->GetChild("_DescLab")) desc->SetTextKey("解锁新背景图");
  std::weak_ptr<int> life = life_;
  if (auto* ok = view->GetChildAs<ui::GButton>("_OkBtn")) {
    ok->SetTextKey("好的");
    ok->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) Close();
    });
  }
  if (auto* theme = view->GetChildAs<ui::GButton>("_ThemeBtn")) {
    theme->SetTextKey("主题");
    // Captures nothing of the window, so it needs no life check.
    theme->OnClick([](ui::EventContext&) { MsgBus::PostInt2Cb(MsgId::OpenKUVThemeWnd, 1, 1, {}); });
  }
}

void AutoUnlockBgWnd::OnShow() {
  // Background 7 loads "zjm_zt_theme_bj_7"; without Setup() the ID would still be 0.
  if (ui::GObject* icon = GetView()->GetChild("icon"))
    icon->SetIcon("ui://Game/zjm_zt_theme_bj_" + std::to_string(id_));
}

}  // namespace pl
