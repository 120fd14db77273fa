// Draws a sample screen: a gradient panel with an outline, two buttons, and words in the
// scripts the game ships (Chinese, Arabic, Russian, Vietnamese, Japanese, Korean, emoji).
//   render_showcase [--width W] [out.png]  offscreen software renderer (default /tmp/render_offscreen.png)
//   render_showcase --window [out.png]   a real window (needs a display), read back before present
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Resources.h"
#include "engine/render/Renderer.h"

namespace {

using engine::Affine;
using engine::Color;
using engine::DrawStyle;
using engine::RectF;
using engine::TextAlign;
using engine::TextStyle;
using engine::VAlign;

// Layers are painted back to front: shadow, face, border, label. The label is centred in the same
// box as the face, so text and shape move together. Call it between Begin and End of a frame.
void Button(engine::Renderer& r, RectF box, const char* label, Color top, Color bottom) {
  const DrawStyle plain;
  // Two equal colours turn the gradient into a flat quarter-opaque black; the offset of 3 right
  // and 5 down lets it show from under the face.
  r.FillRoundRect(RectF{box.x + 3, box.y + 5, box.w, box.h}, 24, Color{0, 0, 0, 0.25f}, Color{0, 0, 0, 0.25f},
                  Affine{}, plain);
  r.FillRoundRect(box, 24, top, bottom, Affine{}, plain);
  r.StrokeRoundRect(box, 24, 3, Color{1, 1, 1, 0.9f}, Affine{}, plain);
  TextStyle t;
  t.size = 30;
  t.font = "PoetsenOne-Regular";
  t.color = Color{1, 1, 1, 1};
  t.outline = Color{0.2f, 0.1f, 0, 1};
  t.outlineWidth = 2;
  r.DrawText(label, t, box, TextAlign::Center, VAlign::Middle, false, Affine{}, plain);
}

// Begins the frame but does not end it: the caller calls End before saving or presenting.
void DrawScene(engine::Renderer& r) {
  const DrawStyle plain;
  r.Begin(Color{0.93f, 0.95f, 0.98f, 1});
  // The scene is laid out 720 units wide whatever the output size. A 450 pixel wide target gives a
  // scale of 0.625.
  r.SetViewScale(static_cast<float>(r.Width()) / 720.0f);
  // 40 + 640 = 680, which leaves the same 40 unit margin on the right as on the left.
  const RectF panel{40, 60, 640, 1000};
  r.FillRoundRect(panel, 40, Color{1.0f, 0.86f, 0.55f, 1}, Color{0.96f, 0.55f, 0.25f, 1}, Affine{}, plain);
  r.StrokeRoundRect(panel, 40, 6, Color{0.55f, 0.27f, 0.07f, 1}, Affine{}, plain);

  TextStyle title;
  title.size = 56;
  title.color = Color{0.35f, 0.15f, 0.0f, 1};
  title.bold = true;
  r.DrawText("开始游戏", title, RectF{40, 90, 640, 80}, TextAlign::Center, VAlign::Middle, false, Affine{}, plain);

  TextStyle body;
  body.size = 40;
  body.color = Color{0.15f, 0.1f, 0.1f, 1};
  // The last two samples mix directions: one starts with an Arabic letter and holds a number, the
  // other starts with a Latin letter, so both paragraph directions are exercised.
  const char* lines[] = {"عربي", "Русский язык", "Tiếng Việt", "日本語のテキスト", "한국어 텍스트",
                         "繁體中文 遊戲", "🍎🐶 emoji ❤️☀️1️⃣", "العربية 2026 abc", "ab عربي cd"};
  // Nine lines at a step of 56 put the last one at 176 + 8 * 56 = 624. Its box ends at 684, just
  // above the wrapped paragraph at 690; another sample would run into that paragraph.
  float y = 176;
  for (const char* line : lines) {
    r.DrawText(line, body, RectF{80, y, 560, 60}, TextAlign::Center, VAlign::Middle, false, Affine{}, plain);
    y += 56;
  }
  // Wrapped mixed paragraph, left-aligned.
  TextStyle small;
  small.size = 26;
  small.color = Color{0.2f, 0.12f, 0.05f, 1};
  r.DrawText("Wrapped: the quick brown fox jumps over the lazy dog. 这是一段会自动换行的中文文字。",
             small, RectF{80, 690, 560, 120}, TextAlign::Left, VAlign::Top, true, Affine{}, plain);

  // The buttons span 90 to 340 and 380 to 630, which leaves 50 units to the panel's edge on either
  // side.
  Button(r, RectF{90, 850, 250, 90}, "Play", Color{0.45f, 0.85f, 0.3f, 1}, Color{0.2f, 0.6f, 0.15f, 1});
  Button(r, RectF{380, 850, 250, 90}, "商店", Color{0.35f, 0.7f, 1.0f, 1}, Color{0.15f, 0.4f, 0.85f, 1});
  // A rotated badge with a glow behind it.
  DrawStyle glow;
  glow.blend = engine::BlendMode::Additive;
  // Drawn before the badge and around the same centre, so the badge covers its middle.
  r.FillCircle(620, 90, 50, Color{1, 0.9f, 0.3f, 0.6f}, Affine{}, glow);
  // The badge's rectangle is centred on the local origin (-55 to 55, -22 to 22), so it turns about
  // its own middle, which the translation then puts on the glow's centre. The label uses the same
  // matrix to stay aligned.
  const Affine badge = Affine::Translate(620, 90).Multiply(Affine::Rotate(20));
  r.FillRoundRect(RectF{-55, -22, 110, 44}, 12, Color{0.9f, 0.1f, 0.2f, 1}, Color{0.6f, 0, 0.1f, 1}, badge, plain);
  TextStyle badgeText;
  badgeText.size = 24;
  badgeText.bold = true;
  r.DrawText("NEW", badgeText, RectF{-55, -22, 110, 44}, TextAlign::Center, VAlign::Middle, false, badge, plain);
}

}  // namespace

// Exits with 0 when the picture was saved and 1 otherwise. The width option matters for the
// offscreen picture alone; the window is fixed at 450 x 800.
int main(int argc, char** argv) {
  bool window = false;
  int width = 450;
  std::string out = "/tmp/render_offscreen.png";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--width") == 0 && i + 1 < argc) {
      width = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--window") == 0) {
      window = true;
      // Replaces the output path, so a path of your own has to follow --window on the command
      // line.
      out = "/tmp/render_window.png";
    } else {
      out = argv[i];
    }
  }
  engine::Resources resources(PAIRLINK_ASSET_DIR);
  if (!window) {
    // Integer arithmetic for a 9:16 portrait picture: 450 * 16 / 9 = 800.
    auto r = engine::Renderer::CreateOffscreen(width, width * 16 / 9, resources);
    if (!r) return 1;
    DrawScene(*r);
    r->End();
    const bool ok = r->SavePng(out);
    std::printf("%s %s\n", ok ? "wrote" : "failed", out.c_str());
    return ok ? 0 : 1;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* w = SDL_CreateWindow("render showcase", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800, 0);
  SDL_Renderer* sr = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
  // Stays false when the window or its renderer could not be created, so that case also ends with
  // exit code 1.
  bool ok = false;
  if (sr) {
    auto r = engine::Renderer::CreateForWindow(sr, resources);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sr, &info);
    std::printf("window renderer: %s\n", info.name);
    for (int frame = 0; frame < 3; ++frame) {
      SDL_PumpEvents();
      DrawScene(*r);
      r->End();
      // The last frame is saved between End and present, while its pixels are still in the back
      // buffer.
      if (frame == 2) ok = r->SavePng(out);
      SDL_RenderPresent(sr);  // the app's backend does this in Backend::Present
    }
    // The engine renderer was built on sr, so it has to go before sr is destroyed; leaving it to
    // the end of the block would reverse that order.
    r.reset();
    SDL_DestroyRenderer(sr);
  }
  if (w) SDL_DestroyWindow(w);
  SDL_Quit();
  std::printf("%s %s\n", ok ? "wrote" : "failed", out.c_str());
  return ok ? 0 : 1;
}
