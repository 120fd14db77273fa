/*
 * Times a video gift button and pays its reward. OnUpdate counts the waiting time down below zero,
 * then runs the showing time and resets both for the next round. A click goes through OnGetReward,
 * where the video, the coin flight and the delayed hiding of the coin display follow one another
 * as nested callbacks, each guarded by the life token.
 */
#include "tileconnect/ui/GameOnlineBtn.h"

#include <string>

#include "economy/CoinMgr.h"
#include "economy/RewardFlight.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "ui/Controller.h"
#include "ui/Event.h"
#include "ui/GButton.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/Transition.h"

namespace pl {

GameOnlineBtn::GameOnlineBtn(ui::GButton* btn, ui::GObject* icon, Vec2 pos, ui::Controller* showCoin)
    : _Btn(btn), _CoinIcon(icon), _CoinBtnPos(pos), _ShowCoin(showCoin) {
  if (!_Btn) return;
  _Show = _Btn->GetTransition("Show");
  _Hide = _Btn->GetTransition("Hide");
  _TimeTitle = _Btn->GetChild("title");
  std::weak_ptr<void> alive = life_;
  _Btn->OnClick([this, alive](ui::EventContext& ctx) {
    if (alive.expired()) return;
    ctx.StopPropagation();
    OnGetReward();
  });
}

// Show plays only on the tick that crosses zero: with 10 ms left and a tick of 16 the value goes
// from 10 to -6, and the next tick starts below zero. Without a video ready the method stops
// before the showing time is touched, so that time stands still.
void GameOnlineBtn::OnUpdate(float tick) {
  const float previous = _ShowTime;
  _ShowTime -= tick;
  if (_ShowTime >= 0 || !MsgBus::HasVideo()) return;
  if (previous >= 0 && _Show && !_Show->IsPlaying()) _Show->Play();
  const auto setText = [this](const std::string& text) {
    if (_TimeTitle) _TimeTitle->SetText(text);
  };
  _ShowingTime = static_cast<float>(_TimeUI.Tick(setText, static_cast<std::int64_t>(_ShowingTime), tick));
  if (_ShowingTime > 0) return;
  _ShowTime = WaitMs;
  _ShowingTime = ShowingMs;
  if (_Hide && !_Hide->IsPlaying()) _Hide->Play();
}

void GameOnlineBtn::OnGetReward() {
  std::weak_ptr<void> alive = life_;
  MsgBus::ShowVideo([this, alive](bool ok) {
    if (!ok || alive.expired()) return;
    if (_ShowCoin) _ShowCoin->SetSelectedIndex(1);
    RewardFlight::Play(ScreenInfo::CenterPos(), _CoinBtnPos, _CoinIcon, "", RewardFlight::CoinIcons, [this, alive] {
      // The coins are paid before the token is checked, so a reward already earned is not lost
      // when the board view closes during the flight. Only the display change after it needs this
      // object.
      const int amount = CoinMgr::FreeCoinsAmount();
      MsgBus::InCome(amount, "1010结算面板" + std::to_string(amount));
      ui::GRoot* root = ui::GRoot::Current();
      if (alive.expired() || !root) return;
      root->Tweens().DelayedCall(1).SetLife(alive).OnComplete([this](ui::GTweener&) {
        if (_ShowCoin) _ShowCoin->SetSelectedIndex(0);
      });
    });
  });
}

}  // namespace pl
