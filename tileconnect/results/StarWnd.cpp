/*
 * Charges stars for the chest and hands over to the gift window. OnOpen fills in the texts and
 * wires the button. Each press goes through OnOk, which checks the star total again, takes the
 * price and opens a gift whose close callback closes this window. Refresh redraws the button and
 * the bar from the stored total, so it runs on opening and after the stars are taken.
 */
#include "tileconnect/results/StarWnd.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/effects/EffectVisual.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/results/FitTitle.h"
#include "tileconnect/results/OpenStarWnd.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GGraph.h"
#include "ui/GProgressBar.h"

namespace pl {

StarWnd::StarWnd() = default;
StarWnd::~StarWnd() = default;

void StarWnd::OnOpen() {
  BaseWnd::OnOpen();
  ui::GComponent* view = GetView();
  SetTitle("星星宝箱!");
  FitTitle(TitleField());
  if (ui::GObject* desc = view->GetChild("_DescLab"))
    desc->SetTextKeyFormat("收集{0}颗星星可以宝箱", {"[color=#ff0000]" + std::to_string(Price) + "[/color]"});
  for (const char* name : {"imgEffect1", "imgEffect2"})
    effects::AttachTableEffect(view->GetChildAs<ui::GGraph>(name), SparkleEffect);
  auto* ok = view->GetChildAs<ui::GButton>("_OkBtn");
  if (!ok) {
    engine::Log::Error("StarWnd 缺少子对象：_OkBtn");
    return;
  }
  ok->SetTextKey("打开");
  FitTitle(ok);
  // The click handler holds the token weakly, so a click arriving after the window object is
  // destroyed does nothing.
  std::weak_ptr<int> life = life_;
  ok->OnClick([this, life](ui::EventContext&) {
    if (!life.expired()) OnOk();
  });
  Refresh();
}

// With 37 stars the button goes to page 1 and the bar shows 37 of 50; with 64 it goes to page 0
// and the bar stops at 50.
void StarWnd::Refresh() {
  ui::GComponent* view = GetView();
  if (!view) return;
  const int stars = KuvLevelData::TotalStars();
  if (auto* ok = view->GetChildAs<ui::GButton>("_OkBtn"))
    if (ui::Controller* model = ok->GetController("_Model")) model->SetSelectedIndex(stars < Price ? 1 : 0);
  if (auto* bar = view->GetChildAs<ui::GProgressBar>("bar")) {
    bar->SetMax(static_cast<float>(Price));
    bar->SetValue(static_cast<float>(stars < Price ? stars : Price));
  }
}

void StarWnd::OnOk() {
  if (!IsCreated() || KuvLevelData::TotalStars() < Price) return;
  // A gift already on screen is paid from the stars taken for it.
  if (gift_ && gift_->IsCreated()) return;
  KuvLevelData::AddStars(-Price);
  Refresh();
  if (!gift_) gift_ = std::make_unique<OpenStarWnd>(false);
  std::weak_ptr<int> life = life_;
  gift_->Setup([this, life] {
    if (!life.expired()) Close();
  });
  gift_->Open();
}

void StarWnd::OnClose() {
  // Read before the base class closes the window, so OpenMain is posted only when a created window
  // really closes.
  const bool wasOpen = IsCreated();
  BaseWnd::OnClose();
  if (wasOpen) MsgBus::PostNil(MsgId::OpenMain);
}

}  // namespace pl
