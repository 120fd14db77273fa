/*
 * Shows the prizes of one chest and pays them out on the way to closing. OnOpen picks the
 * controller page and wires both claim buttons to Close, which starts the flights and hands each
 * one its grant. The base close runs only from the landing callback of one flight, and life_ tells
 * that callback whether the window still exists. Setup must come before opening, since OnOpen
 * reads chest_ for the page.
 */
#include "tileconnect/challenge/ChallengeRewardWnd.h"

#include <string>

#include "economy/RewardFlight.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvJigsawData.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {
namespace {

constexpr const char* kCells[] = {"item0", "item1", "item2", "item3_0", "item3_1", "item3_2", "item3_3"};

// The centre of a prize cell's picture, where its flight starts.
Vec2 IconPos(ui::GComponent* view, const char* cell) {
  auto* item = view ? view->GetChildAs<ui::GComponent>(cell) : nullptr;
  if (!item) return ScreenInfo::CenterPos();
  // Without a picture the flight starts at the cell's own centre; a 100 by 80 cell gives the local
  // point (50, 40).
  ui::GObject* icon = item->GetChild("icon");
  const ui::Vec2 p = icon ? icon->LocalToRoot({icon->Width() / 2, icon->Height() / 2})
                          : item->LocalToRoot({item->Width() / 2, item->Height() / 2});
  return {p.x, p.y};
}

}  // namespace

ChallengeRewardWnd::ChallengeRewardWnd() = default;
ChallengeRewardWnd::~ChallengeRewardWnd() = default;

void ChallengeRewardWnd::OnOpen() {
  BaseWnd::OnOpen();
  flying_ = false;
  ui::GComponent* view = GetView();
  SetTitle("奖励![大]");
  if (ui::Controller* model = view->GetController("_Model"))
    model->SetSelectedIndex(chest_);
  else
    engine::Log::Error("ChallengeRewardWnd 缺少控制器：_Model");
  for (const char* cell : kCells) {
    ui::GObject* item = view->GetChild(cell);
    if (!item) {
      engine::Log::Error(std::string("ChallengeRewardWnd 缺少子对象：") + cell);
      continue;
    }
    // The std::string makes this compare text; two const char pointers would compare addresses.
    item->SetText(cell == std::string("item0") ? "x" + std::to_string(Coins) : "x1");
  }
  std::weak_ptr<int> life = life_;
  for (const char* name : {"_ClaimBtn", "_ClaimBtn3"}) {
    auto* claim = view->GetChildAs<ui::GButton>(name);
    if (!claim) {
      engine::Log::Error(std::string("ChallengeRewardWnd 缺少子对象：") + name);
      continue;
    }
    claim->SetTextKey("领取");
    claim->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) Close();
    });
  }
}

void ChallengeRewardWnd::Fly(const char* cell, const char* item, int num, std::function<void()> grant) {
  const std::string url = item[0] ? std::string("ui://Game/") + item : std::string();
  RewardFlight::Play(IconPos(GetView(), cell), CoinIconPos, CoinIcon(), url, num, std::move(grant));
}

void ChallengeRewardWnd::Close(std::function<void()> onClosed) {
  // A second press during the flights would grant the prizes again.
  if (!IsCreated() || flying_) return;
  flying_ = true;
  BlockTouch();
  std::weak_ptr<int> life = life_;
  // The prizes are the player's even when the window went meanwhile.
  auto closing = [this, life, onClosed = std::move(onClosed)](std::function<void()> grant) mutable {
    // Building the callback moves onClosed out, so closing may wrap only one grant per Close.
    return [this, life, grant = std::move(grant), onClosed = std::move(onClosed)]() mutable {
      grant();
      // After the grant nothing may touch this unless the window still lives.
      if (life.expired()) return;
      flying_ = false;
      BaseWnd::Close(std::move(onClosed));
    };
  };
  switch (chest_) {
    case 0:
      Fly("item0", "", RewardFlight::CoinIcons, closing([] {
            MsgBus::InCome(Coins, "挑战礼包1=>" + std::to_string(Coins));
          }));
      break;
    case 1:
      Fly("item2", "zp_daoju_3", 0, [] { KuvData::Grant(PropKind::Bom, 1); });
      // This flight alone carries the close; the bomb's only grants.
      Fly("item1", "zp_daoju_4", 0, closing([] { KuvData::Grant(PropKind::Tip, 1); }));
      break;
    // Any chest number other than 0 and 1 pays this set.
    default:
      Fly("item3_1", "zp_daoju_3", 0, [] { KuvData::Grant(PropKind::Bom, 1); });
      Fly("item3_2", "zp_daoju_2", 0, [] { KuvData::Grant(PropKind::Refash, 1); });
      Fly("item3_3", "zp_daoju_4", 0, [] { KuvData::Grant(PropKind::Tip, 1); });
      Fly("item3_0", "zjm_sp", 0, closing([] { KuvJigsawData::GrantPiece(); }));
      break;
  }
}

}  // namespace pl
