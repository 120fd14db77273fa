// Costs of a frame's drawing on the offscreen software renderer: cached text, fresh text
// (layout and shaping), gradient panels, a board of buttons with and without cached copies,
// and nine-slice panels.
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

// Fifty overlapping 200 x 120 shapes a frame on a portrait target; `draw` draws one at `box`.
template <typename Draw>
void FiftyShapesAFrame(benchmark::State& state, Draw draw) {
  Resources res(PAIRLINK_ASSET_DIR);
  auto r = Renderer::CreateOffscreen(720, 1280, res);
  for (auto _ : state) {
    r->Begin(Color{1, 1, 1, 1});
    for (int i = 0; i < 50; ++i) draw(*r, RectF{static_cast<float>(i * 10), static_cast<float>(i * 20), 200, 120});
    r->End();
  }
  state.SetItemsProcessed(state.iterations() * 50);
}

void BM_GradientPanels(benchmark::State& state) {
  FiftyShapesAFrame(state, [](Renderer& r, RectF box) {
    r.FillRoundRect(box, 24, Color{1, 0.8f, 0.3f, 1}, Color{0.9f, 0.4f, 0.1f, 1}, Affine{}, DrawStyle{});
  });
}
BENCHMARK(BM_GradientPanels)->Unit(benchmark::kMillisecond);

void BM_PlainRects(benchmark::State& state) {
  FiftyShapesAFrame(state, [](Renderer& r, RectF box) {
    r.FillRect(box, Color{1, 0.8f, 0.3f, 0.9f}, Affine{}, DrawStyle{});
  });
}
BENCHMARK(BM_PlainRects)->Unit(benchmark::kMillisecond);

void BM_UniformRoundRects(benchmark::State& state) {
  FiftyShapesAFrame(state, [](Renderer& r, RectF box) {
    r.FillRoundRect(box, 24, Color{1, 0.8f, 0.3f, 1}, Color{1, 0.8f, 0.3f, 1}, Affine{}, DrawStyle{});
  });
}
BENCHMARK(BM_UniformRoundRects)->Unit(benchmark::kMillisecond);

// A board of 84 small buttons (gradient, outline, outlined label), drawn as triangles and
// quads (0) or from cached copies (1): what the copies save on the software renderer.
void BM_ButtonBoard(benchmark::State& state) {
  Resources res(PAIRLINK_ASSET_DIR);
  auto r = Renderer::CreateOffscreen(450, 800, res);
  r->SetCachedCopies(state.range(0) != 0);
  TextStyle t;
  t.size = 30;
  t.outline = Color{0.1f, 0.25f, 0.45f, 1};
  t.outlineWidth = 2;
  const Affine scale = Affine::Scale(0.2f, 0.6f);
  for (auto _ : state) {
    r->Begin(Color{0, 0, 0, 1});
    for (int i = 0; i < 84; ++i) {
      const Affine at = Affine::Translate(6.25f + 62.5f * static_cast<float>(i % 7),
                                          25 + 62.5f * static_cast<float>(i / 7)).Multiply(scale);
      r->FillRoundRect(RectF{0, 0, 220, 80}, 18, Color{0.35f, 0.63f, 0.94f, 1}, Color{0.18f, 0.42f, 0.75f, 1}, at,
                       DrawStyle{});
      r->StrokeRoundRect(RectF{0, 0, 220, 80}, 18, 3, Color{0.1f, 0.25f, 0.45f, 1}, at, DrawStyle{});
      r->DrawText(std::to_string(i), t, RectF{52, 0, 160, 80}, TextAlign::Center, VAlign::Middle, false, at,
                  DrawStyle{});
    }
    r->End();
  }
  state.SetItemsProcessed(state.iterations() * 84);
}
BENCHMARK(BM_ButtonBoard)->ArgName("copies")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A shop-like window of 24 nine-slice panels from the game's own art, at rest (0) and while a
// show transition scales it (1): the nine pieces go out as copies either way.
void BM_NineSlicePanels(benchmark::State& state) {
  Resources res(PAIRLINK_ASSET_DIR);
  auto r = Renderer::CreateOffscreen(720, 1280, res);
  const TextureId panel = r->LoadTexture("UI/Game/look/look_panel.png");
  const TextureId inset = r->LoadTexture("UI/Game/look/look_inset.png");
  if (!panel || !inset) {
    state.SkipWithError("nine-slice art missing");
    return;
  }
  const float s = state.range(0) != 0 ? 0.9637f : 1.0f;
  const Affine window =
      Affine::Translate(360, 640).Multiply(Affine::Scale(s, s)).Multiply(Affine::Translate(-360, -640));
  for (auto _ : state) {
    r->Begin(Color{0, 0, 0, 1});
    r->DrawImage9(panel, RectF{}, RectF{20, 180, 680, 940}, 44, 44, 44, 48, window, DrawStyle{});
    for (int i = 0; i < 23; ++i) {
      const RectF cell{50 + 210 * static_cast<float>(i % 3), 260 + 110 * static_cast<float>(i / 3), 190, 96};
      r->DrawImage9(inset, RectF{}, cell, 20, 20, 20, 20, window, DrawStyle{});
    }
    r->End();
  }
  state.SetItemsProcessed(state.iterations() * 24);
}
BENCHMARK(BM_NineSlicePanels)->ArgName("scaled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
