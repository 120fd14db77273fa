#include "tileconnect/jigsaw/PtRewardWnd.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GTextField.h"

namespace pl {
namespace {

constexpr float kFlightScale = 1.6f;
constexpr int kFlightIcons = 8;  // _Num: nine coins
constexpr int kFlightSideways = 150;

}  // namespace

PtRewardWnd::PtRewardWnd() = default;
PtRewardWnd::~PtRewardWnd() = default;

void PtRewardWnd::OnOpen() {
  BaseWnd::OnOpen();
  flying_ = false;
  ui::GComponent* view = GetView();
  // The shared frame's ribbon is sized for short titles; this one runs long in some languages.
  if (auto* title = dynamic_cast<ui::GTextField*>(TitleField())) title->SetAutoSize(ui::AutoSize::Shrink);
  SetTitle("奖励![大]");
  if (ui::GObject* coins = view->GetChild("_CoinLab")) coins->SetTextKeyFormat("{0}金币", {std::to_string(Coins)});
  auto* claim = view->GetChildAs<ui::GButton>("_ClaimBtn");
  if (!claim) {
    engine::Log::Error("PtRewardWnd 缺少子对象：_ClaimBtn");
    return;
  }
  claim->SetTextKey("领取");
  std::weak_ptr<int> life = life_;
  claim->OnClick([this, life](ui::EventContext&) {
    if (!life.expired()) Close();
  });
}

void PtRewardWnd::Close(std::function<void()> onClosed) {
  if (!IsCreated() || flying_) return;
  flying_ = true;
  BlockTouch();
  std::weak_ptr<int> life = life_;
  auto landed = [this, life, onClosed = std::move(onClosed)]() mutable {
    // The coins are the player's even when the window went meanwhile.
    MsgBus::PostInt(MsgId::InCome, Coins);
    if (life.expired()) return;
    flying_ = false;
    BaseWnd::Close(std::move(onClosed));
  };
  const Vec2 centre = ScreenInfo::CenterPos();
  // Without the flight module the coins land at once, so nothing is lost.
  if (MsgBus::PostCbVec2Img(MsgId::PlayLoopBeizer, centre, CoinIconPos, landed, CoinIcon(), kFlightScale, "",
                            kFlightIcons, kFlightSideways) == nullptr)
    landed();
}

}  // namespace pl
