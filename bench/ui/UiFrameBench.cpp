// One headless UI frame (update + draw on the offscreen renderer) of a 7 x 12 board of
// buttons, each with an icon and a title, while 20 tweens run.
// BM_UiFrameTiles7x12 is the board as the game lays it out: square tile buttons at their own
// size (90 x 90 cells), 20 of them pulsing. BM_UiFrameBoard7x12 is a harder case: a wide
// 220 x 80 button squeezed into every cell with a non-uniform 0.45 x 0.9 scale, so no text or
// shape can be copied at its own size. The first argument is the surface width (450 x 800); at
// 45 x 80 pixel filling hardly counts and the toolkit's own work (tweens, traversal,
// transforms, renderer calls) shows.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "ui/GButton.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace {

void RunBoard(benchmark::State& state, const char* component, float cellScaleX, float cellScaleY) {
  const int width = static_cast<int>(state.range(0));
  const int height = width * 16 / 9;
  const std::string data = UI_BENCH_DATA_DIR;
  engine::Resources resources(data);
  auto renderer = engine::Renderer::CreateOffscreen(width, height, resources);
  ui::GRoot root;
  root.SetWindowSize(width, height);
  root.SetRenderer(renderer.get());
  root.Packages().SetAssetRoot(data);
  root.Packages().AddPackage("UI/Sample");
  auto board = std::make_unique<ui::GComponent>();
  board->SetSize(720, 1280);
  std::vector<ui::GObject*> tiles;
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 7; ++c) {
      auto obj = root.Packages().CreateObject("Sample", component);
      obj->SetScale(cellScaleX, cellScaleY);
      obj->SetXY(10.0f + 100.0f * static_cast<float>(c), 40.0f + 100.0f * static_cast<float>(r));
      obj->SetText(std::to_string(r * 7 + c));
      obj->SetIcon("ui://Sample/star");
      tiles.push_back(board->AddChild(std::move(obj)));
    }
  root.AddChild(std::move(board));
  for (int i = 0; i < 20; ++i)
    tiles[static_cast<std::size_t>(i * 4)]->TweenScale({0.3f, 0.6f}, 0.25f).SetRepeat(-1, true);
  for (auto _ : state) {
    root.Update(1.0f / 60);
    renderer->Begin({0, 0, 0, 1});
    root.Draw(*renderer);
    renderer->End();
  }
  state.counters["tweens"] = static_cast<double>(root.Tweens().Count());
}

void BM_UiFrameTiles7x12(benchmark::State& state) { RunBoard(state, "Tile", 1.0f, 1.0f); }
void BM_UiFrameBoard7x12(benchmark::State& state) { RunBoard(state, "Button", 0.45f, 0.9f); }

BENCHMARK(BM_UiFrameTiles7x12)->Arg(450)->Arg(45)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UiFrameBoard7x12)->Arg(450)->Arg(45)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
