// What the play controller asks of the board window. The window implements it; the rules
// never see a widget. Tiles passed in stay owned by the controller's pool: the window hands
// a tile back (KuvPlayCtrl::ReleaseTile) when its button is gone.
#pragma once
#include <string>
#include <vector>

#include "framework/core/Vec2.h"
#include "tileconnect/StarMeter.h"

namespace pl {

class KuvPlayCtrl;
class LLLBox;

class IKuvBoardView : public IStarBarView {
public:
  // Binds the controller and the star bar.
  virtual void Bind(KuvPlayCtrl& ctrl) = 0;
  // All tile buttons anew for the live list (after removing the old ones).
  virtual void RebuildBoard(const std::vector<LLLBox*>& tiles, int width, int height, bool reshuffle) = 0;
  // One play tick with the remaining time before the tick; answers whether the bomb exploded.
  virtual bool Tick(int remainingMs) = 0;
  virtual void TickUfo(int elapsedMs) = 0;
  virtual void TickOnlineButton(int elapsedMs) = 0;
  virtual void ShowTitle(const std::string& title) = 0;
  // Win: the "LevelUp" look and, when bonusStars > 0, that many stars flying from the clock.
  virtual void TimeBonus(int remainingMs, int bonusStars) = 0;
  // After a pair: whether tiles moved (then they glide to their new cells).
  virtual void ShiftDone(bool moved) = 0;
  // Removals shown by the window; each collected tile bursts later (KuvPlayCtrl::BomStar).
  virtual void OnUFO(const std::vector<LLLBox*>& tiles) = 0;
  virtual void Boms(const std::vector<LLLBox*>& tiles) = 0;
  virtual void OnCuizi(const std::vector<LLLBox*>& tiles, Vec2 hammerPosition) = 0;
  virtual void ClearHint() = 0;
  // The bomb's fuse leaves the board (continue after an explosion).
  virtual void DropBombFuse() = 0;
  // The whole UI takes touches or not.
  virtual void SetTouchable(bool touchable) = 0;
  // The win firework at the window.
  virtual void PlayFirework() = 0;
};

}  // namespace pl
