// A window that keeps its picture redraws only what changed: the damage between two frames'
// draw lists, and the picture a partial redraw leaves, pixel for pixel that of a whole frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Resources.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

DrawList List(std::initializer_list<std::pair<std::uint64_t, PixelRect>> calls) {
  DrawList l;
  for (const auto& [k, box] : calls) l.Add(k, box);
  return l;
}

PixelRect Cover(const std::vector<PixelRect>& rects) {
  PixelRect all;
  for (const PixelRect& r : rects) all = Union(all, r);
  return all;
}

bool Covers(const std::vector<PixelRect>& rects, const PixelRect& box) {
  for (int y = box.y; y < box.y + box.h; ++y)
    for (int x = box.x; x < box.x + box.w; ++x) {
      bool in = false;
      for (const PixelRect& r : rects) in = in || (x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h);
      if (!in) return false;
    }
  return true;
}

TEST(DamageTest, ChangedCallsDamageTheirOldAndNewBoxesOnly) {
  const PixelRect bg{0, 0, 100, 100}, a{10, 10, 5, 5}, a2{12, 10, 5, 5}, b{60, 60, 8, 8}, c{40, 0, 4, 4};
  const DrawList before = List({{1, bg}, {2, a}, {3, b}});
  EXPECT_TRUE(Damage(before, before, 4).empty());

  // One call moved: its old and new boxes, nothing of the others.
  auto moved = Damage(before, List({{1, bg}, {22, a2}, {3, b}}), 4);
  EXPECT_TRUE(Covers(moved, a) && Covers(moved, a2));
  EXPECT_EQ(Cover(moved), Union(a, a2));

  // Added and removed calls.
  EXPECT_EQ(Cover(Damage(before, List({{1, bg}, {2, a}, {9, c}, {3, b}}), 4)), c);
  EXPECT_EQ(Cover(Damage(before, List({{1, bg}, {3, b}}), 4)), a);

  // The same calls in another order overlap differently: both boxes.
  const PixelRect over{12, 12, 5, 5};
  auto swapped = Damage(List({{1, bg}, {2, a}, {4, over}}), List({{1, bg}, {4, over}, {2, a}}), 4);
  EXPECT_TRUE(Covers(swapped, a) && Covers(swapped, over));

  // Two far-apart changes stay two small boxes; a limit of one joins them.
  const DrawList far = List({{1, bg}, {22, a2}, {33, b}});
  EXPECT_EQ(Damage(before, far, 4).size(), 2u);
  auto one = Damage(before, far, 1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_TRUE(Covers(one, a) && Covers(one, a2) && Covers(one, b));
}

// A scene whose parts move with `t`: panels, pictures, text, a turned image and a clip.
void Scene(Renderer& r, TextureId tex, float t) {
  const Affine id{};
  const DrawStyle plain{};
  r.FillRoundRect({4, 4, 232, 312}, 12, {0.9f, 0.8f, 0.6f, 1}, {0.5f, 0.3f, 0.7f, 1}, id, plain);
  for (int i = 0; i < 6; ++i)
    r.DrawImage(tex, {}, {16.0f + 36.0f * static_cast<float>(i), 40, 32, 32}, id, plain);
  r.DrawImage(tex, {}, {20 + t, 90, 48, 48}, id, DrawStyle{{1, 1, 1, 1}, 0.7f, false, BlendMode::Normal});
  r.FillCircle(150, 120 + t, 14, {0.1f, 0.6f, 0.9f, 1}, id, plain);
  TextStyle text;
  text.size = 20;
  text.color = {0.1f, 0.1f, 0.2f, 1};
  r.DrawText(t < 10 ? "Time 0:59" : "Time 0:58", text, {20, 180, 200, 30}, TextAlign::Left, VAlign::Middle, false, id, plain);
  const Affine turned = Affine::Translate(180, 250).Multiply(Affine::Rotate(15 + t)).Multiply(Affine::Translate(-20, -20));
  r.DrawImage(tex, {}, {0, 0, 40, 40}, turned, plain);
  r.PushClip({10, 230, 100, 40});
  r.FillRect({t * 3, 240, 60, 20}, {0.8f, 0.2f, 0.2f, 1}, id, plain);
  r.PopClip();
  r.StrokeRoundRect({8, 280, 120 + t, 30}, 8, 3, {0.2f, 0.7f, 0.3f, 1}, id, plain);
}

TextureId Pattern(Renderer& r) {
  std::vector<std::uint32_t> px(16 * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      px[static_cast<std::size_t>(y * 16 + x)] = ((x / 4 + y / 4) % 2) ? 0xE04040FFu : 0x40A0E0C0u;
  return r.CreateTexture(16, 16, px.data());
}

TEST(DamageTest, RedrawingTheDamageLeavesTheWholeFramesPicture) {
  Resources resources{PAIRLINK_ASSET_DIR};
  const Color clear{0.1f, 0.1f, 0.2f, 1};
  auto kept = Renderer::CreateOffscreen(240, 320, resources);
  ASSERT_NE(kept, nullptr);
  const TextureId tex = Pattern(*kept);
  DrawList shown, next;
  kept->BeginRecord(shown);
  Scene(*kept, tex, 0);
  kept->EndRecord();
  kept->Begin(clear);
  Scene(*kept, tex, 0);
  kept->End();
  ASSERT_TRUE(kept->HasPicture());

  // A picture gliding 2 pixels over 40 frames changes the list only when it reaches another
  // whole pixel.
  {
    DrawList last, now;
    int frames = 0;
    kept->BeginRecord(last);
    kept->DrawImage(tex, {}, {20, 20, 32, 32}, Affine{}, DrawStyle{});
    kept->EndRecord();
    for (int i = 1; i <= 40; ++i) {
      kept->BeginRecord(now);
      kept->DrawImage(tex, {}, {20 + 0.05f * static_cast<float>(i), 20, 32, 32}, Affine{}, DrawStyle{});
      kept->EndRecord();
      if (!Damage(last, now, 4).empty()) ++frames;
      std::swap(last, now);
    }
    EXPECT_EQ(frames, 2);
  }

  for (const float t : {1.0f, 5.0f, 12.0f, 30.0f}) {
    SCOPED_TRACE(t);
    kept->BeginRecord(next);
    Scene(*kept, tex, t);
    kept->EndRecord();
    const auto areas = Damage(shown, next, 4);
    ASSERT_FALSE(areas.empty());
    long area = 0;
    for (const PixelRect& a : areas) {
      area += static_cast<long>(a.w) * a.h;
      kept->BeginArea(clear, a);
      Scene(*kept, tex, t);
    }
    kept->End();
    std::swap(shown, next);
    EXPECT_LT(area, 240L * 320 / 2) << "a few moving parts redraw a small part of the frame";

    auto whole = Renderer::CreateOffscreen(240, 320, resources);
    const TextureId wtex = Pattern(*whole);
    ASSERT_EQ(wtex, tex);
    whole->Begin(clear);
    Scene(*whole, wtex, t);
    whole->End();
    int differ = 0;
    for (int y = 0; y < 320; ++y)
      for (int x = 0; x < 240; ++x)
        if (kept->ReadPixel(x, y) != whole->ReadPixel(x, y)) ++differ;
    EXPECT_EQ(differ, 0);
  }
}

}  // namespace
}  // namespace engine
