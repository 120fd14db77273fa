// Opens the pause window of the game being played on OpenPauseWnd: kind 2 the block-puzzle
// one, any other the tile-connect one. The game modules supply the windows through a factory
// per kind; each window is made on first use and reused.
#pragma once
#include <functional>
#include <memory>

#include "framework/core/GameModule.h"

namespace pl {

class PauseWndBase;

class PauseModule : public GameModule {
public:
  using Factory = std::function<std::unique_ptr<PauseWndBase>()>;

  PauseModule();
  ~PauseModule() override;
  void InitMgr() override;

  // Kind 2 → block puzzle, anything else → tile connect.
  void SetElsFactory(Factory f) { elsFactory_ = std::move(f); }
  void SetKuvFactory(Factory f) { kuvFactory_ = std::move(f); }

  PauseWndBase* ElsWindow() const { return els_.get(); }
  PauseWndBase* KuvWindow() const { return kuv_.get(); }

private:
  void OpenPause(int kind);

  Factory elsFactory_;
  Factory kuvFactory_;
  std::unique_ptr<PauseWndBase> els_;
  std::unique_ptr<PauseWndBase> kuv_;
};

}  // namespace pl
