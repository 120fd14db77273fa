/*
 * Asks for confirmation before a level is left and turns the answer into one message. The buttons
 * only close the window; OnClose reads gaveUp_ and posts, so closing by other means counts as
 * playing on.
 */
#include "tileconnect/module/GiveUpWnd.h"

#include "framework/bus/MsgBus.h"
#include "framework/tables/PtUnit.h"
#include "framework/ui/MText.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvJigsawData.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GProgressBar.h"

namespace pl {
namespace {

// An index outside the list gives an empty bar: with 5 units, both -1 and 5 return 0.
int CurrentRewardBar() {
  const auto& units = KuvJigsawData::Units();
  const int i = KuvJigsawData::CurrentUnitIndex();
  if (i < 0 || i >= static_cast<int>(units.size())) return 0;
  return units[static_cast<std::size_t>(i)]._RewardBar();
}

}  // namespace

void GiveUpWnd::OnOpen() {
  BaseWnd::OnOpen();
  // The window may be opened again, and an old yes must not carry over.
  gaveUp_ = false;
  ui::GComponent* view = GetView();
  SetTitle("放弃!");
  // The challenge's question; an ordinary level asks about the level.
  if (ui::GObject* desc = view->GetChild("_DescLab")) _MText(*desc, KuvData::IsChallenge() ? "放弃挑战?" : "放弃本关?");
  if (auto* ok = view->GetChildAs<ui::GButton>("OKBtn")) {
    _MText(*ok, "是的");
    ok->OnClick([this](ui::EventContext&) {
      // Must be set before Close, because OnClose chooses the message by it.
      gaveUp_ = true;
      Close();
    });
  }
  if (auto* no = view->GetChildAs<ui::GButton>("NOBtn")) {
    _MText(*no, "不要");
    no->OnClick([this](ui::EventContext&) { Close(); });
  }
  if (auto* bar = view->GetChildAs<ui::GProgressBar>("_Bar")) {
    bar->SetMax(static_cast<float>(PtUnit::_MaxNum));
    bar->SetValue(0);
    bar->TweenValue(static_cast<float>(CurrentRewardBar()), BarTweenSeconds);
  }
}

void GiveUpWnd::OnClose() {
  BaseWnd::OnClose();
  if (gaveUp_)
    MsgBus::PostNil(MsgId::CloseKUV);
  else
    MsgBus::PostNil(MsgId::Play);
}

}  // namespace pl
