/*
 * Shows the icon of a newly unlocked picture set and passes control back to whoever opened it.
 * Setup must come before opening, since OnOpen reads the set index to build the icon address. The
 * theme button only posts a message and leaves this window open, while the OK button closes it and
 * so leads to the stored callback.
 */
#include "tileconnect/results/AutoUnlockWnd.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/tables/ImagesManager.h"
#include "tileconnect/results/FitTitle.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GLoader.h"

namespace pl {

AutoUnlockWnd::AutoUnlockWnd() = default;
AutoUnlockWnd::~AutoUnlockWnd() = default;

void AutoUnlockWnd::Setup(int setIndex, std::function<void()> onClose) {
  setIndex_ = setIndex;
  onClose_ = std::move(onClose);
}

std::string AutoUnlockWnd::IconUrl(int setIndex) {
  // Table rows start at 1 and sets at 0, so set 0 reads row 1. A missing row or an empty resource
  // name is logged and gives an empty address.
  const Images* row = ImagesManager::instance().GetSingleData(setIndex + 1);
  if (row == nullptr || row->ResName.empty()) {
    engine::Log::Error("没查到：Images " + std::to_string(setIndex + 1));
    return {};
  }
  return "ui://Game/zt_" + row->ResName;
}

void AutoUnlockWnd::OnOpen() {
  BaseWnd::OnOpen();
  ui::GComponent* view = GetView();
  SetTitle("奖励![大]");
  FitTitle(TitleField());
  if (ui::GObject* desc = view->GetChild("_DescLab")) desc->SetTextKey("解锁新元素");
  if (auto* icon = view->GetChildAs<ui::GLoader>("icon")) icon->SetURL(IconUrl(setIndex_));
  std::weak_ptr<int> life = life_;
  if (auto* ok = view->GetChildAs<ui::GButton>("_OkBtn")) {
    ok->SetTextKey("好的");
    FitTitle(ok);
    // The token lives as long as the window object, so a click handler that outlasts it does not
    // touch a dead window.
    ok->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) Close();
    });
  }
  if (auto* theme = view->GetChildAs<ui::GButton>("_ThemeBtn")) {
    theme->SetTextKey("主题");
    FitTitle(theme);
    theme->OnClick([](ui::EventContext&) { MsgBus::PostInt2Cb(MsgId::OpenKUVThemeWnd, 1, 0, nullptr); });
  }
}

void AutoUnlockWnd::OnClose() {
  // Read before the base class closes the view; a close with nothing open must not use up the
  // callback.
  const bool wasOpen = IsCreated();
  BaseWnd::OnClose();
  if (!wasOpen) return;
  std::function<void()> done = std::move(onClose_);
  onClose_ = nullptr;
  if (done) done();
}

}  // namespace pl
