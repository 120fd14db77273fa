// A headless app with the UI stage, the window manager and the play controller driving the
// real board window; touches go in through the engine's input like a finger's.
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "framework/core/MainScript.h"
#include "framework/core/ScreenInfo.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/tileconnect/KuvTestSupport.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/LLLBox.h"
#include "tileconnect/LevelModel.h"
#include "tileconnect/ui/KuvGameWnd.h"
#include "ui/GButton.h"
#include "ui/GRoot.h"

namespace pl::test {

class BoardWorld {
public:
  BoardWorld() {
    stage = &t.app->CreateObject(UiStage::ObjectName).AddComponent<UiStage>();
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    KuvLevelData::SetNames({"fruit", "sea", "toy", "car", "sport"});
    KuvLevelData::LoadLists();
    KuvData::SetChallenge(false, 0);
    KuvPlayCtrl::SetCurrentSet("");
  }

  // Deals `level` (its normal board) and lets the entry animation finish.
  void Start(int level) {
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level);
    ctrl.Init(NormalModel(level), &wnd, level, false, false);
    Seconds(1.8);
  }
  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { t.Frames(static_cast<int>(s * 60.0 + 0.5)); }

  void Touch(engine::BackendEvent::Kind kind, float x, float y) {
    engine::BackendEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    t.backend().Inject(e);
  }
  // A finger down and up at a screen point (the headless screen is the 720 x 1280 design).
  void TapAt(ui::Vec2 p) {
    Touch(engine::BackendEvent::Kind::TouchBegan, p.x, p.y);
    Frames(1);
    Touch(engine::BackendEvent::Kind::TouchEnded, p.x, p.y);
    Frames(1);
  }
  ui::Vec2 CentreOf(const LLLBox& tile) const {
    ui::GButton* b = wnd.ButtonAt(tile.X, tile.Y);
    const float half = static_cast<float>(wnd.Geometry().Half());
    return b ? b->LocalToRoot({half, half}) : ui::Vec2{-1, -1};
  }
  void TapTile(const LLLBox& tile) { TapAt(CentreOf(tile)); }

  TestApp t;
  UiStage* stage = nullptr;
  FakeHost host;
  SeededRandom random{4242};
  KuvGameWnd wnd;
  KuvPlayCtrl ctrl{host, random};
};

}  // namespace pl::test
