/*
 * Trades a rewarded video for coins. OnOpen fills in the texts, effects and button; a press asks
 * for the video, its success starts the coin flight, and the end of the flight pays the coins and
 * closes the window. granting_ is set for the length of the flight, and life_ lets late callbacks
 * notice that the window object is gone.
 */
#include "economy/FreeCoinsWnd.h"

#include <string>

#include "economy/CoinMgr.h"
#include "economy/RewardFlight.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/EffectVisual.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GGraph.h"

namespace pl {

FreeCoinsWnd::FreeCoinsWnd() = default;
FreeCoinsWnd::~FreeCoinsWnd() = default;

void FreeCoinsWnd::OnOpen() {
  BaseWnd::OnOpen();
  // A window closed during the flight leaves the flag set, so each opening clears it.
  granting_ = false;
  ui::GComponent* view = GetView();
  SetTitle("免费金币！");
  const std::string amount = std::to_string(CoinMgr::FreeCoinsAmount());
  if (ui::GObject* desc = view->GetChild("_DescLab")) desc->SetTextKeyFormat("观看视频并免费获得{0}个金币！", {amount});
  if (ui::GObject* coins = view->GetChild("_CoinLab")) coins->SetTextKeyFormat("{0}金币", {amount});
  for (const char* name : {"imgEffect1", "imgEffect2"})
    effects::AttachTableEffect(view->GetChildAs<ui::GGraph>(name), SparkleEffect);
  auto* look = view->GetChildAs<ui::GButton>("_LookAdsBtn");
  if (!look) {
    engine::Log::Error("FreeCoinsWnd 缺少子对象：_LookAdsBtn");
    return;
  }
  look->SetTextKey("免费[大]");
  std::weak_ptr<int> life = life_;
  look->OnClick([this, life](ui::EventContext&) {
    if (!life.expired()) OnLookAds();
  });
}

void FreeCoinsWnd::OnLookAds() {
  // One video per offer: a second press while the coins fly would show another.
  if (granting_) return;
  std::weak_ptr<int> life = life_;
  MsgBus::ShowVideo([this, life](bool ok) {
    // granting_ is tested again because it is set only on success: two presses can both ask for a
    // video before the first one reports back.
    if (!ok || life.expired() || !IsCreated() || granting_) return;
    granting_ = true;
    BlockTouch();
    RewardFlight::Play(ScreenInfo::CenterPos(), CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons, [this, life] {
      // Paid before the window is checked, so closing it during the flight does not cost the
      // player the coins.
      MsgBus::PostInt(MsgId::InCome, CoinMgr::FreeCoinsAmount());
      if (life.expired() || !IsCreated()) return;
      granting_ = false;
      Close();
    });
  });
}

}  // namespace pl
