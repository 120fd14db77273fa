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
#include "tileconnect/ui/KuvLinkDrawer.h"
#include "tileconnect/ui/KuvRemovalFx.h"
#include "tileconnect/ui/PropBar.h"

namespace ui {
class GButton;
class GComponent;
class GObject;
class GProgressBar;
class GTweener;
}  // namespace ui

namespace pl {

class KuvGameWnd : public BaseWnd, public IKuvBoardView {
public:
  static constexpr int IdleHintStart = 7000;
  static constexpr int IdleHintStep = 16;
  static constexpr int FreeHintMaxLevel = 4;
  static constexpr int RedTipMaxLevel = 5;
  static constexpr int AlarmBelowMs = 29999;
  static constexpr int Gap[3] = {5, 4, 4};
  static constexpr int Offset[3] = {11, 7, 6};
  static constexpr float ParkPos = 50000;

  KuvGameWnd();
  ~KuvGameWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "GameWnd"; }
  bool BlankCloses() const override { return false; }
  void OnOpen() override;
  void OnShow() override;
  void OnClose() override;
  bool OnUpdate(float elapsedMs) override;
  static constexpr int StarSoundQueue = 3;
  static constexpr const char* StarSound = "KUV_星星收获";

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
  int IdleHintTimer() const { return idleHintTimer_; }
  bool HintShown() const { return hintShown_; }
  int SparksInFlight() const { return static_cast<int>(sparks_.size()); }
  bool HasBombFuse() const { return fuse_.has_value(); }
  const KuvRemovalFx& RemovalFx() const { return fx_; }
  PropBar& Props() { return props_; }
  GameOnlineBtn* OnlineButton() const { return online_.get(); }

private:
  struct Spark {
    ui::GObject* obj = nullptr;
    std::weak_ptr<void> life;
  };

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
  void FlySpark(ui::GObject& spark, ui::Vec2 to, bool last, int horizontal, int vertical);
  ui::GObject* TargetStar() const;
  ui::Vec2 TargetStarRoot() const;
  void BumpTargetStar();
  // The star-collect sound: at most StarSoundQueue wait; one plays once the last has ended,
  // and only with the sound on.
  void QueueStarSound();
  void PlayQueuedStarSound(float elapsedMs);
  ui::Vec2 TileCentreRoot(const ui::GButton& button) const;
  void PlayEffect(const char* path, ui::Vec2 rootPos, float scale, float life);
  void ShowDemonstration(const CellPath& path);
  void Pulse(ui::GButton* button);
  void StopPulse(ui::GButton* button);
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
  int idleHintTimer_ = IdleHintStart;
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
  std::vector<Spark> sparks_;
  std::vector<Spark> sparePool_;
  KuvLinkDrawer lines_;
  CountdownBar countdown_;
  PropBar props_;
  std::unique_ptr<GameOnlineBtn> online_;
  KuvRemovalFx fx_;
  std::unique_ptr<IRandomSource> random_;
  std::optional<BombFuse> fuse_;
  ui::GButton* fuseButton_ = nullptr;
  ui::GButton* selected_ = nullptr;
  ui::GButton* hintA_ = nullptr;
  ui::GButton* hintB_ = nullptr;
  bool hintShown_ = false;
  bool tutorialPair_ = false;
  int boardWidth_ = 0;
  int boardHeight_ = 0;
  int sizeMode_ = 0;
  int lastShown_ = -1000000;
  int guideStep_ = 0;
  // Counts board builds: a flight of an earlier board lands without effect.
  int board_ = 0;
  int starSounds_ = 0;
  float starSoundBusyMs_ = 0;
  float frameMs_ = 0;
  float starScale_ = 1;
  ui::GTweener* handStop_ = nullptr;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
