// Costs of a frame's drawing on the offscreen software renderer: cached text, fresh text
// (layout and shaping), and gradient panels.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Resources.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;

const char* const Labels[] = {"开始游戏", "عربي", "Русский язык", "Tiếng Việt", "日本語", "한국어", "🍎🐶",
                              "Coins 12345", "Level 27", "Daily reward"};

void BM_DrawCachedLabels(benchmark::State& state) {
  Resources res(PAIRLINK_ASSET_DIR);
  auto r = Renderer::CreateOffscreen(720, 1280, res);
  TextStyle t;
  t.size = 32;
  for (auto _ : state) {
    r->Begin(Color{1, 1, 1, 1});
    for (int i = 0; i < 40; ++i)
      r->DrawText(Labels[i % 10], t, RectF{0, static_cast<float>(i * 30), 720, 30}, TextAlign::Center,
                  VAlign::Middle, false, Affine{}, DrawStyle{});
    r->End();
  }
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_DrawCachedLabels)->Unit(benchmark::kMillisecond);

void BM_MeasureFreshParagraph(benchmark::State& state) {
  Resources res(PAIRLINK_ASSET_DIR);
  auto r = Renderer::CreateOffscreen(64, 64, res);
  TextStyle t;
  t.size = 24;
  long n = 0;
  for (auto _ : state) {
    // A new text each time: nothing comes from the layout cache.
    const std::string text = "Round " + std::to_string(n++) + ": the quick brown fox 跳过了懒狗 and runs on";
    benchmark::DoNotOptimize(r->MeasureText(text, t, 300));
  }
}
BENCHMARK(BM_MeasureFreshParagraph)->Unit(benchmark::kMicrosecond);

void BM_GradientPanels(benchmark::State& state) {
  Resources res(PAIRLINK_ASSET_DIR);
  auto r = Renderer::CreateOffscreen(720, 1280, res);
  for (auto _ : state) {
    r->Begin(Color{1, 1, 1, 1});
    for (int i = 0; i < 50; ++i)
      r->FillRoundRect(RectF{static_cast<float>(i * 10), static_cast<float>(i * 20), 200, 120}, 24,
                       Color{1, 0.8f, 0.3f, 1}, Color{0.9f, 0.4f, 0.1f, 1}, Affine{}, DrawStyle{});
    r->End();
  }
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_GradientPanels)->Unit(benchmark::kMillisecond);

void BM_PlainRects(benchmark::State& state) {
  Resources res(PAIRLINK_ASSET_DIR);
  auto r = Renderer::CreateOffscreen(720, 1280, res);
  for (auto _ : state) {
    r->Begin(Color{1, 1, 1, 1});
    for (int i = 0; i < 50; ++i)
      r->FillRect(RectF{static_cast<float>(i * 10), static_cast<float>(i * 20), 200, 120}, Color{1, 0.8f, 0.3f, 0.9f},
                  Affine{}, DrawStyle{});
    r->End();
  }
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_PlainRects)->Unit(benchmark::kMillisecond);

void BM_UniformRoundRects(benchmark::State& state) {
  Resources res(PAIRLINK_ASSET_DIR);
  auto r = Renderer::CreateOffscreen(720, 1280, res);
  for (auto _ : state) {
    r->Begin(Color{1, 1, 1, 1});
    for (int i = 0; i < 50; ++i)
      r->FillRoundRect(RectF{static_cast<float>(i * 10), static_cast<float>(i * 20), 200, 120}, 24,
                       Color{1, 0.8f, 0.3f, 1}, Color{1, 0.8f, 0.3f, 1}, Affine{}, DrawStyle{});
    r->End();
  }
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_UniformRoundRects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
