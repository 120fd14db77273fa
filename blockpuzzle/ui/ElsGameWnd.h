// The block-puzzle window ("1010AddOneWnd", bottom banner; its background is always "zt_bj_1"):
// the board, the three offered shapes in the tray anchors "r0".."r2", the score bar, the guide
// label and the praise. Touches on "_TouchPanel" pick up the shape whose anchor is nearest
// (within the width of "r0") and drag it. After every lay out it tests for the end of play:
// a shape that fits nowhere is grayed, and when none fits the board grays and Over1010 is
// posted. The game module (ElsGameCore) drives it.
#pragma once
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "blockpuzzle/ElsRandom.h"
#include "blockpuzzle/ui/ElsGuideHand.h"
#include "framework/ui/BaseWnd.h"
#include "ui/Types.h"

namespace ui {
class EventContext;
class GComponent;
class GObject;
}  // namespace ui

namespace pl {

class ElsBoard;
class ElsGroupBase;
class ElsGroupUI;
class ElsPraise;
class ElsRotation;
class ElsScoreBar;

class ElsGameWnd : public BaseWnd {
public:
  static constexpr int ShapeSlots = 3;
  static constexpr float GrayDelay = 1;
  static constexpr float OverDelay = 1.3f;
  static constexpr const char* GraySound = "1010-方块变灰";

  ElsGameWnd(IElsRandom& random, ElsGuideHand hand);
  ~ElsGameWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "1010AddOneWnd"; }

  bool OnUpdate(float elapsedMs) override;
  void RefreshBg() override;

  using Slots = std::span<ElsGroupBase* const>;
  // Views for the shapes of slots 0 … 2 (new or spent views are set up, sliding in).
  void LayOut(Slots slots);
  // Grays the shapes that fit nowhere; when none fits, the board grays and Over1010 follows.
  void GameOverTest();
  // The three single blocks of a continue fly in from "p1".."p3"; the board ungrays.
  void ShowContinueSingles(Slots slots);
  void NewBoard(bool guideMode, int views);
  // After a placement: the idle hint starts over, every tip mark off.
  void AfterPlacement();
  void SaveBoard();
  void Praise(int lines);
  void UpdateScoreBar(int score, int best, int cells, int bonus);
  // The idle hint (a forced one shows at once).
  void TickHint(bool force);
  // The guide's label (a text with "{0}" for a line break) and the guide hand from "r1" to
  // the guide target.
  void ShowGuideLabel(std::string_view key);
  void HideGuideLabel(float delay);
  void SetPauseVisible(bool visible);
  void ShowGuideHand();
  void StopGuideHand() { hand_.Stop(); }

  bool IsEnding() const { return ending_; }
  bool IsGuideMode() const { return guideMode_; }
  int HeldSlot() const { return held_; }
  ElsBoard* Board() const { return board_.get(); }
  ElsGroupUI* View(int slot) const;
  ElsScoreBar* ScoreBar() const { return scoreBar_.get(); }
  // Slot anchor (the shape's tray position) in root coordinates.
  ui::Vec2 AnchorRoot(int slot) const;
  ui::GComponent* GamePanel() const { return panel_; }

protected:
  bool UseBatching() const override { return false; }
  void OnOpen() override;

private:
  void Build();
  void OnBegin(ui::EventContext& ctx);
  void OnMove(ui::EventContext& ctx);
  void OnEnd(ui::EventContext& ctx);
  // Rotations of the views still waiting (null for an empty or spent one).
  std::array<const ElsRotation*, ShapeSlots> Waiting() const;
  ui::Vec2 AnchorPanel(int slot) const;

  IElsRandom& random_;
  ElsGuideHand hand_;
  std::array<ui::GObject*, ShapeSlots> anchors_{};
  std::array<ui::GObject*, ShapeSlots> starts_{};
  ui::GObject* touchPanel_ = nullptr;
  ui::Vec2 touchRest_;
  ui::GComponent* panel_ = nullptr;
  float pickRadius_ = 0;
  int held_ = -1;
  bool ending_ = false;
  bool guideMode_ = false;
  std::unique_ptr<ElsScoreBar> scoreBar_;
  std::unique_ptr<ElsPraise> praise_;
  // Declared after the board: the views go first, while the board they preview on exists.
  std::unique_ptr<ElsBoard> board_;
  std::array<std::unique_ptr<ElsGroupUI>, ShapeSlots> views_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
