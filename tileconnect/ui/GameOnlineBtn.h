// The board's video gift button ("_LookAdsBtn" of the board window): after two minutes of play
// it shows ("Show") for twenty seconds with the time left on its "title", then hides ("Hide")
// and waits again. A watched video flies coins to the window's coin icon, with the coin display
// ("_ShowCoin") on until a second after they landed, and pays the free-coins amount.
#pragma once
#include <memory>

#include "framework/core/Vec2.h"
#include "framework/time/CountdownText.h"

namespace ui {
class Controller;
class GButton;
class GObject;
class Transition;
}  // namespace ui

namespace pl {

class GameOnlineBtn {
public:
  static constexpr float WaitMs = 120000;
  static constexpr float ShowingMs = 20000;

  // The window's button, its coin icon with that icon's position and the coin-display controller.
  GameOnlineBtn(ui::GButton* btn, ui::GObject* icon, Vec2 pos, ui::Controller* showCoin);
  GameOnlineBtn(const GameOnlineBtn&) = delete;
  GameOnlineBtn& operator=(const GameOnlineBtn&) = delete;

  // One play tick of `tick` ms.
  void OnUpdate(float tick);
  // The button's click: a rewarded video, then the coin gift.
  void OnGetReward();

  float ShowTime() const { return _ShowTime; }
  float ShowingTime() const { return _ShowingTime; }

private:
  ui::GButton* _Btn = nullptr;
  ui::Transition* _Show = nullptr;
  ui::Transition* _Hide = nullptr;
  float _ShowTime = WaitMs;
  float _ShowingTime = ShowingMs;
  ui::GObject* _CoinIcon = nullptr;
  Vec2 _CoinBtnPos{};
  ui::Controller* _ShowCoin = nullptr;
  CountdownText _TimeUI;
  ui::GObject* _TimeTitle = nullptr;
  // Video and flight callbacks hold this weakly: the board view may go first.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
