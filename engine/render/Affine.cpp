/*
 * Builds, combines and inverts 2D transforms, where x' = a*x + c*y + tx and y' = b*x + d*y + ty.
 */
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"

namespace engine {

// The result applies o first, then this: Translate(10, 0) times Scale(2, 2) takes x = 3 to 16.
Affine Affine::Multiply(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

Affine Affine::Translate(float x, float y) {
  Affine r;
  r.tx = x;
  r.ty = y;
  return r;
}

Affine Affine::Scale(float sx, float sy) {
  Affine r;
  r.a = sx;
  r.d = sy;
  return r;
}

Affine Affine::Rotate(float degrees) {
  const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  Affine r;
  r.a = static_cast<float>(std::cos(rad));
  r.b = static_cast<float>(std::sin(rad));
  r.c = -r.b;
  r.d = r.a;
  return r;
}

Affine Affine::Invert() const {
  const float det = a * d - b * c;
  // A transform that flattens the plane has no inverse, so a default Affine is returned instead of
  // dividing by almost zero.
  if (std::fabs(det) < 1e-12f) return Affine{};
  Affine r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

void Affine::Apply(float x, float y, float& outX, float& outY) const {
  outX = a * x + c * y + tx;
  outY = b * x + d * y + ty;
}

}  // namespace engine
