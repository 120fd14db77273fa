// Images and filled shapes as triangle lists through SDL_RenderGeometry.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "engine/render/RendererImpl.h"

namespace engine {
namespace {

float OutputScale(const Affine& out) { return std::sqrt(std::fabs(out.a * out.d - out.b * out.c)); }

// Segments for a quarter circle of `radiusPx` output pixels: smooth without waste.
int QuarterSegments(float radiusPx) {
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radiusPx, 0.0f)) * 1.5f)), 1, 24);
}

// Outline of a rounded rectangle, clockwise from the top-left arc, each corner with
// segs + 1 points (so rings built from two outlines line up point for point).
std::vector<SDL_FPoint> RoundRectPath(RectF r, float radius, int segs) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  const float cx[4] = {r.x + radius, r.x + r.w - radius, r.x + r.w - radius, r.x + radius};
  const float cy[4] = {r.y + radius, r.y + radius, r.y + r.h - radius, r.y + r.h - radius};
  std::vector<SDL_FPoint> pts;
  pts.reserve(static_cast<std::size_t>(4 * (segs + 1)));
  for (int corner = 0; corner < 4; ++corner) {
    const double start = std::numbers::pi * (1.0 + 0.5 * corner);  // 180, 270, 0, 90 degrees
    for (int i = 0; i <= segs; ++i) {
      const double ang = start + (std::numbers::pi / 2) * i / segs;
      pts.push_back(SDL_FPoint{cx[corner] + radius * static_cast<float>(std::cos(ang)),
                               cy[corner] + radius * static_cast<float>(std::sin(ang))});
    }
  }
  return pts;
}

Color Lerp(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

SDL_Vertex At(const Affine& out, float x, float y, SDL_Color c, float u = 0, float v = 0) {
  SDL_Vertex vx{};
  out.Apply(x, y, vx.position.x, vx.position.y);
  vx.color = c;
  vx.tex_coord = SDL_FPoint{u, v};
  return vx;
}

// The nine pieces of an unturned nine-slice as rectangle copies: whole texels of the source
// onto the whole pixels of the snapped 4 x 4 grid `v`. Drawn as triangles, the software
// renderer makes the same copies but truncates each texture coordinate back to a texel,
// which can start a piece one texel early or shorten it by one.
void CopyPieces(Renderer::Impl& impl, SDL_Texture* texture, const std::vector<SDL_Vertex>& v, const float sx[4],
                const float sy[4], SDL_Color color) {
  if (impl.clipEmpty || color.a == 0 || !texture) return;
  int ix[4], iy[4];
  for (int i = 0; i < 4; ++i) {
    ix[i] = static_cast<int>(std::lround(sx[i]));
    iy[i] = static_cast<int>(std::lround(sy[i]));
  }
  if (ix[3] <= ix[0] || iy[3] <= iy[0]) return;
  // A slice with no texels left between its borders stretches the texel at its line.
  auto span = [](const int* e, int i, int& start, int& size) {
    start = std::clamp(e[i], e[0], e[3] - 1);
    size = std::max(1, std::min(e[i + 1], e[3]) - start);
  };
  // Copies take their colour from the texture; triangle draws ignore it, so it is not reset.
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const SDL_FPoint p0 = v[static_cast<std::size_t>(row * 4 + col)].position;
      const SDL_FPoint p1 = v[static_cast<std::size_t>(row * 4 + col + 5)].position;
      if (p1.x <= p0.x || p1.y <= p0.y) continue;  // rounded to nothing
      SDL_Rect s{};
      span(ix, col, s.x, s.w);
      span(iy, row, s.y, s.h);
      const SDL_FRect d{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
      SDL_RenderCopyF(impl.renderer, texture, &s, &d);
    }
}

}  // namespace

void Renderer::DrawImage(TextureId id, RectF src, RectF dst, const Affine& xf, const DrawStyle& style) {
  auto it = impl_->textures.find(id);
  if (it == impl_->textures.end()) return;
  TextureEntry& t = it->second;
  if (src.w <= 0 || src.h <= 0) src = RectF{0, 0, static_cast<float>(t.w), static_cast<float>(t.h)};
  if (impl_->recording) {
    DrawKey key(1);
    key.Add(static_cast<std::uint64_t>(id));
    for (float v : {src.x, src.y, src.w, src.h}) key.Add(v, 16.0f);
    impl_->AddStyle(key, style);
    impl_->Record(key, dst, impl_->Output(xf), 0);
    return;
  }
  const float tw = static_cast<float>(t.w), th = static_cast<float>(t.h);
  if (!style.gray && src.x == 0 && src.y == 0 && src.w == tw && src.h == th &&
      impl_->CopyImage(t, dst, impl_->Output(xf), impl_->VertexColor(Color{}, style), style.blend))
    return;
  impl_->Quad(impl_->TextureFor(t, style.gray), src.x / tw, src.y / th, (src.x + src.w) / tw,
              (src.y + src.h) / th, dst, impl_->Output(xf), impl_->VertexColor(Color{}, style), style.blend,
              false);
}

void Renderer::DrawImage9(TextureId id, RectF src, RectF dst, float l, float t, float r, float b,
                          const Affine& xf, const DrawStyle& style) {
  auto it = impl_->textures.find(id);
  if (it == impl_->textures.end()) return;
  TextureEntry& tex = it->second;
  if (src.w <= 0 || src.h <= 0) src = RectF{0, 0, static_cast<float>(tex.w), static_cast<float>(tex.h)};
  if (impl_->recording) {
    DrawKey key(2);
    key.Add(static_cast<std::uint64_t>(id));
    for (float v : {src.x, src.y, src.w, src.h, l, t, r, b}) key.Add(v, 16.0f);
    impl_->AddStyle(key, style);
    impl_->Record(key, dst, impl_->Output(xf), 0);
    return;
  }
  l = std::clamp(l, 0.0f, src.w);
  r = std::clamp(r, 0.0f, src.w - l);
  t = std::clamp(t, 0.0f, src.h);
  b = std::clamp(b, 0.0f, src.h - t);
  // Borders keep their size unless the target is too small for both; then they shrink together.
  const float fx = (l + r) > dst.w && l + r > 0 ? dst.w / (l + r) : 1.0f;
  const float fy = (t + b) > dst.h && t + b > 0 ? dst.h / (t + b) : 1.0f;
  const float xs[4] = {dst.x, dst.x + l * fx, dst.x + dst.w - r * fx, dst.x + dst.w};
  const float ys[4] = {dst.y, dst.y + t * fy, dst.y + dst.h - b * fy, dst.y + dst.h};
  const float tw = static_cast<float>(tex.w), th = static_cast<float>(tex.h);
  const float us[4] = {src.x / tw, (src.x + l) / tw, (src.x + src.w - r) / tw, (src.x + src.w) / tw};
  const float vs[4] = {src.y / th, (src.y + t) / th, (src.y + src.h - b) / th, (src.y + src.h) / th};
  const Affine out = impl_->Output(xf);
  const SDL_Color c = impl_->VertexColor(Color{}, style);
  std::vector<SDL_Vertex> v;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) v.push_back(At(out, xs[col], ys[row], c, us[col], vs[row]));
  // Unturned, each piece may become a rectangle copy placed on whole pixels; rounding every
  // piece on its own would leave a pixel gap or overlap at fractional scales, so each slice
  // line is rounded once and shared by the pieces on both sides of it.
  const bool snap = out.b == 0 && out.c == 0 &&
                    std::all_of(v.begin(), v.end(), [](const SDL_Vertex& p) {
                      return std::fabs(p.position.x) < 1e6f && std::fabs(p.position.y) < 1e6f;
                    });
  if (snap)
    for (SDL_Vertex& p : v) p.position = SDL_FPoint{std::round(p.position.x), std::round(p.position.y)};
  SDL_Texture* texture = impl_->TextureFor(tex, style.gray);
  if (snap && out.a > 0 && out.d > 0 && dst.w > 0 && dst.h > 0 && style.blend == BlendMode::Normal) {
    const float sx[4] = {src.x, src.x + l, src.x + src.w - r, src.x + src.w};
    const float sy[4] = {src.y, src.y + t, src.y + src.h - b, src.y + src.h};
    CopyPieces(*impl_, texture, v, sx, sy, c);
    return;
  }
  std::vector<int> idx;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int i = row * 4 + col;
      const auto& p0 = v[static_cast<std::size_t>(i)].position;
      const auto& p1 = v[static_cast<std::size_t>(i + 5)].position;
      if (snap && (p0.x == p1.x || p0.y == p1.y)) continue;  // rounded to nothing
      idx.insert(idx.end(), {i, i + 1, i + 5, i, i + 5, i + 4});
    }
  if (idx.empty()) return;
  impl_->Submit(texture, v, idx, style.blend);
}

void Renderer::FillRect(RectF dst, Color fill, const Affine& xf, const DrawStyle& style) {
  if (impl_->recording) {
    DrawKey key(3);
    for (float v : {fill.r, fill.g, fill.b, fill.a}) key.Add(v, 255.0f);
    impl_->AddStyle(key, style);
    impl_->Record(key, dst, impl_->Output(xf), 0);
    return;
  }
  impl_->Quad(nullptr, 0, 0, 0, 0, dst, impl_->Output(xf), impl_->VertexColor(fill, style), style.blend, false);
}

void Renderer::FillRoundRect(RectF dst, float radius, Color top, Color bottom, const Affine& xf,
                             const DrawStyle& style) {
  if (dst.w <= 0 || dst.h <= 0) return;
  const Affine out = impl_->Output(xf);
  radius = std::clamp(radius, 0.0f, std::min(dst.w, dst.h) / 2);
  if (impl_->recording) {
    DrawKey key(4);
    for (float v : {radius, top.r, top.g, top.b, top.a, bottom.r, bottom.g, bottom.b, bottom.a}) key.Add(v, 255.0f);
    impl_->AddStyle(key, style);
    impl_->Record(key, dst, out, 0);
    return;
  }
  ShapeInputs inputs;
  for (float value : {1.0f, dst.x, dst.y, dst.w, dst.h, radius, top.r, top.g, top.b, top.a, bottom.r, bottom.g,
                      bottom.b, bottom.a})
    inputs.Add(value);
  if (impl_->DrawKnownShape(inputs, out, style)) return;
  const int segs = QuarterSegments(radius * OutputScale(out));
  // Colours depend linearly on y, so per-vertex colours give an exact vertical gradient.
  auto colorAt = [&](float y) { return impl_->VertexColor(Lerp(top, bottom, (y - dst.y) / dst.h), style); };
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  auto vertex = [&](float x, float y) {
    v.push_back(At(out, x, y, colorAt(y)));
    return static_cast<int>(v.size() - 1);
  };
  // Five rectangles on a 4 x 4 grid plus a small fan in each corner, all sharing whole edges
  // (no T-junctions, so no seams), and every triangle's bounding box stays small, which is
  // what a scanline rasteriser pays for.
  const float xs[4] = {dst.x, dst.x + radius, dst.x + dst.w - radius, dst.x + dst.w};
  const float ys[4] = {dst.y, dst.y + radius, dst.y + dst.h - radius, dst.y + dst.h};
  int g[4][4];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) g[i][j] = vertex(xs[i], ys[j]);
  auto cell = [&](int i, int j) {
    if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) return;
    idx.insert(idx.end(), {g[i][j], g[i + 1][j], g[i + 1][j + 1], g[i][j], g[i + 1][j + 1], g[i][j + 1]});
  };
  cell(1, 0);
  cell(0, 1);
  cell(1, 1);
  cell(2, 1);
  cell(1, 2);
  if (radius > 0) {
    // Corner centre and the grid points where its arc starts and ends (clockwise on screen).
    const int corners[4][6] = {{1, 1, 0, 1, 1, 0}, {2, 1, 2, 0, 3, 1}, {2, 2, 3, 2, 2, 3}, {1, 2, 1, 3, 0, 2}};
    for (int corner = 0; corner < 4; ++corner) {
      const int* c = corners[corner];
      const float cx = xs[c[0]], cy = ys[c[1]];
      const double start = std::numbers::pi * (1.0 + 0.5 * corner);
      int prev = g[c[2]][c[3]];
      for (int i = 1; i <= segs; ++i) {
        const double ang = start + (std::numbers::pi / 2) * i / segs;
        const int p = i == segs ? g[c[4]][c[5]]
                                : vertex(cx + radius * static_cast<float>(std::cos(ang)),
                                         cy + radius * static_cast<float>(std::sin(ang)));
        idx.insert(idx.end(), {g[c[0]][c[1]], prev, p});
        prev = p;
      }
    }
  }
  impl_->SubmitShape(v, idx, style.blend, inputs);
}

void Renderer::StrokeRoundRect(RectF dst, float radius, float width, Color color, const Affine& xf,
                               const DrawStyle& style) {
  if (dst.w <= 0 || dst.h <= 0 || width <= 0) return;
  width = std::min(width, std::min(dst.w, dst.h) / 2);
  const Affine out = impl_->Output(xf);
  radius = std::clamp(radius, 0.0f, std::min(dst.w, dst.h) / 2);
  if (impl_->recording) {
    DrawKey key(5);
    for (float v : {radius, width, color.r, color.g, color.b, color.a}) key.Add(v, 255.0f);
    impl_->AddStyle(key, style);
    impl_->Record(key, dst, out, 0);
    return;
  }
  ShapeInputs inputs;
  for (float value : {2.0f, dst.x, dst.y, dst.w, dst.h, radius, width, color.r, color.g, color.b, color.a})
    inputs.Add(value);
  if (impl_->DrawKnownShape(inputs, out, style)) return;
  const int segs = QuarterSegments(radius * OutputScale(out));
  // The stroke lies inside dst: its outer edge is the rectangle's edge.
  const auto outer = RoundRectPath(dst, radius, segs);
  const RectF in{dst.x + width, dst.y + width, dst.w - 2 * width, dst.h - 2 * width};
  const auto inner = RoundRectPath(in, std::max(0.0f, radius - width), segs);
  const SDL_Color c = impl_->VertexColor(color, style);
  std::vector<SDL_Vertex> v;
  for (std::size_t i = 0; i < outer.size(); ++i) {
    v.push_back(At(out, outer[i].x, outer[i].y, c));
    v.push_back(At(out, inner[i].x, inner[i].y, c));
  }
  std::vector<int> idx;
  const int n = static_cast<int>(outer.size());
  for (int i = 0; i < n; ++i) {
    const int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = 2 * ((i + 1) % n) + 1;
    idx.insert(idx.end(), {o0, o1, i1, o0, i1, i0});
  }
  impl_->SubmitShape(v, idx, style.blend, inputs);
}

void Renderer::FillCircle(float cx, float cy, float r, Color color, const Affine& xf, const DrawStyle& style) {
  if (r <= 0) return;
  const Affine out = impl_->Output(xf);
  if (impl_->recording) {
    DrawKey key(6);
    for (float v : {r, color.r, color.g, color.b, color.a}) key.Add(v, 255.0f);
    impl_->AddStyle(key, style);
    impl_->Record(key, RectF{cx - r, cy - r, 2 * r, 2 * r}, out, 0);
    return;
  }
  ShapeInputs inputs;
  for (float value : {3.0f, cx, cy, r, color.r, color.g, color.b, color.a}) inputs.Add(value);
  if (impl_->DrawKnownShape(inputs, out, style)) return;
  const int n = 4 * QuarterSegments(r * OutputScale(out)) + 4;
  const SDL_Color c = impl_->VertexColor(color, style);
  std::vector<SDL_Vertex> v;
  v.push_back(At(out, cx, cy, c));
  for (int i = 0; i < n; ++i) {
    const double ang = 2 * std::numbers::pi * i / n;
    v.push_back(At(out, cx + r * static_cast<float>(std::cos(ang)), cy + r * static_cast<float>(std::sin(ang)), c));
  }
  std::vector<int> idx;
  for (int i = 0; i < n; ++i) idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
  impl_->SubmitShape(v, idx, style.blend, inputs);
}

}  // namespace engine
