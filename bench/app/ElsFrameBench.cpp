// A headless frame of the block game in the assembled app while a shape is held over the
// board and moved every frame between two cells where its preview and line preview differ
// (two rows, each completed by the 2 x 2 square at one of them): the drag path of a player.
// Arg 0 runs the logic only (headless runs draw only their screenshots); arg 1 draws every
// frame in the software renderer as well. "median_ms" is the median frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/pairlink/GameProbe.h"
#include "app/pairlink/GameSetup.h"
#include "blockpuzzle/ElsOfferSlots.h"
#include "blockpuzzle/module/ElsGameCore.h"
#include "blockpuzzle/ui/ElsBoard.h"
#include "blockpuzzle/ui/ElsGameWnd.h"
#include "blockpuzzle/ui/ElsGroupUI.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/headless/HeadlessBackend.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/ui/UiStage.h"
#include "ui/GRoot.h"

namespace {

using pl::ElsBoardModel;
using pl::CellStatus;

class DragWorld {
public:
  explicit DragWorld(bool draw) {
    dir_ = std::filesystem::temp_directory_path() / "pairlink_bench_els";
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::AppConfig config;
    config.assetRoot = PAIRLINK_ASSET_DIR;
    config.dataPath = dir_.string();
    config.prefsFile = ":memory:";
    config.seed = 1;
    auto backend = std::make_unique<engine::HeadlessBackend>(720, 1280, 1.0 / 60);
    backend_ = backend.get();
    app_ = std::make_unique<engine::App>(config, std::move(backend), std::make_unique<engine::FakeDevice>(dir_.string()));
    for (const char* key : {"KUV_GUIDE", "FirstLogin", "ElsGuide"}) app_->prefs().SetInt(key, 1);
    main_ = &pl::StartGame(*app_);
    Frames(240);
    pl::MsgBus::PostNil(pl::MsgId::Start1010AddOne);
    pl::MsgBus::PostNil(pl::MsgId::HideMain);
    Frames(120);
    els_ = main_->Hub() ? main_->Hub()->Find<pl::ElsGameCore>() : nullptr;
    if (!els_ || !els_->GameWnd() || !els_->GameWnd()->Board() || !els_->Slots()) return;
    els_->Slots()->SetGuideShapes(std::array<int, 3>{8, 8, 8});
    // Views of the first shapes are spent, so the lay out shows the squares.
    for (int i = 0; i < pl::ElsGameWnd::ShapeSlots; ++i)
      if (pl::ElsGroupUI* v = els_->GameWnd()->View(i)) v->Clear();
    pl::MsgBus::PostNil(pl::MsgId::Refash1010Group);
    ElsBoardModel& board = els_->GameWnd()->Board()->Model();
    for (int c = 2; c < ElsBoardModel::Columns; ++c) {
      board.SetStatus(ElsBoardModel::CellOf(c, 2), CellStatus::FILL, 3);
      board.SetStatus(ElsBoardModel::CellOf(c, 6), CellStatus::FILL, 5);
    }
    Frames(60);
    pl::GameProbe::ElsDragError why{};
    const auto a = pl::GameProbe::ElsDragPlan(0, 0, 1, why);
    const auto b = pl::GameProbe::ElsDragPlan(0, 0, 5, why);
    if (!a || !b) return;
    points_ = {a->to, b->to};
    Touch(engine::BackendEvent::Kind::TouchBegan, a->from);
    for (int i = 0; i < 20; ++i) {
      Touch(engine::BackendEvent::Kind::TouchMoved, a->to);
      app_->Frame();
    }
    if (pl::UiStage* stage = pl::UiStage::Current()) stage->SetDrawOnlyForScreenshots(!draw);
    ready_ = true;
  }
  ~DragWorld() {
    app_.reset();
    std::filesystem::remove_all(dir_);
  }

  bool Ready() const { return ready_; }
  // One frame with the finger over the other cell; true when its line preview shows.
  void Step() {
    next_ ^= 1;
    Touch(engine::BackendEvent::Kind::TouchMoved, points_[static_cast<std::size_t>(next_)]);
    app_->Frame();
  }
  int LinePreviewCells() const {
    int n = 0;
    const ElsBoardModel& board = els_->GameWnd()->Board()->Model();
    for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell) n += board.Cell(cell).status == CellStatus::READY_BOM;
    return n;
  }

private:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app_->Frame();
  }
  void Touch(engine::BackendEvent::Kind kind, ui::Vec2 at) {
    const ui::Vec2 px = ui::GRoot::Current()->UIToPixels(at);
    engine::BackendEvent e;
    e.kind = kind;
    e.x = px.x;
    e.y = px.y;
    backend_->Inject(e);
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::App> app_;
  engine::HeadlessBackend* backend_ = nullptr;
  pl::MainScript* main_ = nullptr;
  pl::ElsGameCore* els_ = nullptr;
  std::array<ui::Vec2, 2> points_{};
  int next_ = 0;
  bool ready_ = false;
};

void BM_ElsDragFrame(benchmark::State& state) {
  DragWorld world(state.range(0) != 0);
  if (!world.Ready()) {
    state.SkipWithError("the block game did not come up");
    return;
  }
  std::vector<double> ms;
  ms.reserve(100000);
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    world.Step();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2), ms.end());
  state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
  state.counters["line_cells"] = world.LinePreviewCells();
}
BENCHMARK(BM_ElsDragFrame)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
