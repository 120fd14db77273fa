// The feature module of the tile-connect game, a GameCore of kind 0. It answers the game's
// messages (open, next, close, the tip, prop and jigsaw windows, the tutorial, the UFO sweep,
// the win window's task dot, Play), builds the play controller, the board window and the
// tutorial once on the first OpenKUV, owns the game's windows (made on first use and kept)
// and ticks the controller while the game is played and the buy-props window is not up.
// Handlers are registered when the module is made, and the game's stored data loaded then.
#pragma once
#include <array>
#include <functional>
#include <memory>

#include "framework/core/GameCore.h"
#include "tileconnect/module/TipWnd.h"

namespace pl {

class BuyToolsWnd;
class ChallengeTargetWnd;
class ChallengeWinWnd;
class ContinueBomWnd;
class ContinueWnd;
class GameOverFailWnd;
class GameOverWinWnd;
class Guide;
class JigsawWnd;
class IRandomSource;
class KuvGameWnd;
class KuvPlayCtrl;
class KuvPlayHost;

class KuvModule : public GameCore {
public:
  static constexpr int ChallengeLevelMin = 100;
  static constexpr int ChallengeLevelMax = 199;

  KuvModule();
  ~KuvModule() override;

  bool OnUpdate(float elapsedMs) override;
  bool ResumeGame() override;
  // Settles a win the app ended on before it was paid.
  void InitMgr() override;

  // The app passes the analytics SDK's level-start report here.
  void SetLevelStartReport(std::function<void(int)> report);

  // Null before the first OpenKUV.
  KuvPlayCtrl* PlayCtrl() const { return ctrl_.get(); }
  KuvGameWnd* GameWnd() const { return gameWnd_.get(); }
  Guide* GetGuide() const { return guide_.get(); }
  bool IsGuideActive() const;
  int GuideStep() const;

  // Windows, null until first opened.
  TipWnd* Tip(TipKind kind) const { return tips_[static_cast<std::size_t>(kind)].get(); }
  ContinueWnd* TimeContinue() const;
  ContinueBomWnd* BombContinue() const;
  GameOverWinWnd* LevelWin() const;
  GameOverFailWnd* LevelFail() const;
  JigsawWnd* Jigsaw() const { return jigsaw_.get(); }
  BuyToolsWnd* BuyTools() const { return buyTools_.get(); }
  ChallengeWinWnd* ChallengeWin() const;
  ChallengeTargetWnd* ChallengeTarget() const { return challengeTarget_.get(); }

  // After a challenge stage's win window: the board goes and the game is over.
  void EndChallengeBoard();

private:
  void RegisterHandlers();
  // Builds the tutorial, the controller and the board window, once.
  void Init();
  void OpenKUV(IMsg* msg, int v);
  void HideBoard();
  void OpenTip(TipKind kind);
  void OpenBuyTools(int kind);

  std::unique_ptr<KuvPlayHost> host_;
  std::unique_ptr<IRandomSource> random_;
  std::unique_ptr<Guide> guide_;
  std::unique_ptr<KuvPlayCtrl> ctrl_;
  // Declared after the controller: the window goes first, while the tiles it shows still exist.
  std::unique_ptr<KuvGameWnd> gameWnd_;
  std::array<std::unique_ptr<TipWnd>, TipWnd::KindCount> tips_;
  std::unique_ptr<JigsawWnd> jigsaw_;
  std::unique_ptr<BuyToolsWnd> buyTools_;
  std::unique_ptr<ChallengeTargetWnd> challengeTarget_;
};

}  // namespace pl
