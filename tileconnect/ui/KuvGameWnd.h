// The tile-connect board window ("GameWnd" of package "Game"): one pooled "LLLBox" button per
// live tile, laid out per size mode; taps select and match through KuvPlayCtrl, links are drawn
// with line pieces and star sparks, removals burst, shifts glide, hints pulse, the countdown
// bar and its alarm, the star bar, the prop bar with its four props, the video gift button,
// the first-time tip offers and the tutorial pointers. No rule lives here: the controller
// decides and calls back through IKuvBoardView.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bus/MsgId.h"

#include "framework/ui/BaseWnd.h"
#include "tileconnect/BombFuse.h"
#include "tileconnect/IKuvBoardView.h"
#include "tileconnect/PathGrid.h"
#include "tileconnect/ui/CountdownBar.h"
#include "tileconnect/ui/GameOnlineBtn.h"
#include "tileconnect/ui/HintPulse.h"
#include "tileconnect/ui/KuvLinkDrawer.h"
#include "tileconnect/ui/KuvRemovalFx.h"
#include "tileconnect/ui/PropBar.h"
#include "tileconnect/ui/SparkTrail.h"
#include "tileconnect/ui/TutorialPointer.h"

namespace ui {
class GButton;
class GComponent;
class GObject;
class GProgressBar;
}  // namespace ui

namespace pl {

class KuvGameWnd : public BaseWnd, public IKuvBoardView {
public:
  static constexpr int FreeHintMaxLevel = 4;
  static constexpr int RedTipMaxLevel = 5;
  static constexpr int AlarmBelowMs = 29999;

  KuvGameWnd();
  ~KuvGameWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "GameWnd"; }
  bool BlankCloses() const override { return false; }
  void OnOpen() override;
  void OnShow() override;
  void OnClose() override;
  bool OnUpdate(float elapsedMs) override;

  // The tutorial state (the module knows it); off when never set.
  void SetGuideQuery(std::function<bool()> query) { guide_ = std::move(query); }

  // IKuvBoardView
  void Bind(KuvPlayCtrl& ctrl) override;
  void RebuildBoard(const std::vector<LLLBox*>& tiles, int width, int height, bool reshuffle) override;
  bool Tick(int remainingMs) override;
  void TickUfo(int elapsedMs) override;
  void TickOnlineButton(int elapsedMs) override;
  void ShowTitle(const std::string& title) override;
  void TimeBonus(int remainingMs, int bonusStars) override;
  void ShiftDone(bool moved) override;
  void OnUFO(const std::vector<LLLBox*>& tiles) override;
  void Boms(const std::vector<LLLBox*>& tiles) override;
  void OnCuizi(const std::vector<LLLBox*>& tiles, Vec2 hammerPosition) override;
  void ClearHint() override;
  void DropBombFuse() override;
  void SetTouchable(bool touchable) override;
  void PlayFirework() override;
  void ShowStars(int litStars, int barMax, int value) override;

  // Called by the UI (and by tests through real touches).
  void OnTileTap(ui::GButton& button);
  void OnBoardTap(ui::Vec2 rootPoint);
  // Hint from the idle timer (fromProp false) or the hint prop.
  void ShowHint(bool fromProp, bool free);
  // Tutorial step 1..10: locks every tile but the step's two.
  void OnGuide(int step);
  // The prop buttons' states, counts and prices for the current level.
  void RefreshPropBar();
  // The countdown bar "djsBar" (where the time stars fly to); null before the view exists.
  ui::GObject* DjsBar() const;

  // Read access for the module and tests.
  const std::vector<ui::GButton*>& TileButtons() const { return buttons_; }
  ui::GButton* ButtonAt(int x, int y) const;
  ui::GButton* Selected() const { return selected_; }
  const KuvLinkDrawer& Lines() const { return lines_; }
  const BoardGeometry& Geometry() const { return lines_.Geometry(); }
  ui::GComponent* Boxs() const { return boxs_; }
  ui::GComponent* Stars() const { return stars_; }
  int IdleHintTimer() const { return hint_.IdleTimer(); }
  bool HintShown() const { return hint_.Shown(); }
  int SparksInFlight() const { return sparks_.Waiting(); }
  bool HasBombFuse() const { return fuse_.has_value(); }
  const KuvRemovalFx& RemovalFx() const { return fx_; }
  PropBar& Props() { return props_; }
  GameOnlineBtn* OnlineButton() const { return online_.get(); }

private:
  void BindChildren();
  void BuildContainers();
  void ForgetView();
  int CurrentLevel() const;
  bool GuideActive() const { return guide_ && guide_(); }
  ui::GButton* TakeButton();
  void PlaceButton(ui::GButton& button, const LLLBox& tile);
  void EntryAnimation(bool reshuffle);
  void FitBoard();
  void RemoveButton(ui::GButton& button, bool matched);
  void ParkButton(ui::GButton& button);
  void Burst(ui::GButton& button);
  void AfterPair(int horizontal, int vertical);
  void ReshuffleCheck();
  void EffectLine(int horizontal, int vertical);
  void DrawSparks(const CellPath& path);
  ui::GObject* TargetStar() const;
  ui::Vec2 TargetStarRoot() const;
  void BumpTargetStar();
  ui::Vec2 TileCentreRoot(const ui::GButton& button) const;
  void PlayEffect(const char* path, ui::Vec2 rootPos, float scale, float life);
  void ShowDemonstration(const CellPath& path);
  void FlashHintButton();
  // The four prop flows, run by a tap on an unlocked prop button.
  void OnTipProp(PropButton& button);
  void OnRefashProp(PropButton& button);
  void OnBomProp(PropButton& button);
  void OnPassProp(PropButton& button);
  // Posts `open` the first time ever (stored `key` 0, then 1).
  static void OfferTip(std::string_view key, MsgId open);
  void UpdateAlarm(int remainingMs);
  void AdvanceFuse();
  LLLBox* TileOf(const ui::GButton& button) const;

  std::function<bool()> guide_;
  KuvPlayCtrl* ctrl_ = nullptr;
  ui::GComponent* root_ = nullptr;
  ui::GComponent* stars_ = nullptr;
  ui::GComponent* boxs_ = nullptr;
  ui::GComponent* linesLayer_ = nullptr;
  ui::GObject* bigBg_ = nullptr;
  ui::GObject* title_ = nullptr;
  ui::GObject* tipDesc_ = nullptr;
  ui::GObject* tipLab_ = nullptr;
  ui::GObject* tipRed_ = nullptr;
  ui::GObject* faguang_ = nullptr;
  ui::GObject* ufoRoot_ = nullptr;
  ui::GComponent* lvBox_ = nullptr;
  ui::GProgressBar* starBar_ = nullptr;
  std::vector<ui::GButton*> buttons_;
  std::vector<ui::GButton*> spare_;
  KuvLinkDrawer lines_;
  CountdownBar countdown_;
  PropBar props_;
  HintPulse hint_;
  SparkTrail sparks_;
  TutorialPointer pointer_;
  std::unique_ptr<GameOnlineBtn> online_;
  KuvRemovalFx fx_;
  std::unique_ptr<IRandomSource> random_;
  std::optional<BombFuse> fuse_;
  ui::GButton* fuseButton_ = nullptr;
  ui::GButton* selected_ = nullptr;
  bool tutorialPair_ = false;
  int lastShown_ = -1000000;
  // Counts board builds: a flight of an earlier board lands without effect.
  int board_ = 0;
  float frameMs_ = 0;
  float starScale_ = 1;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
