/*
 * Draws a moving band of light over an image by means of an overlay object. ApplyFlash puts an
 * empty graph just above the image in the same parent and gives it a FlashStripe as content. The
 * stripe's Update copies the image's geometry to the overlay and advances the clock; Draw turns
 * that clock into a band position and redraws the image additively through narrow clips. FindFlash
 * recognises the overlay by its name and its place directly after the image, and ClearFlash relies
 * on that.
 */
#include "framework/ui/ButtonFlashModule.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/ui/INativeLink.h"
#include "ui/GComponent.h"
#include "ui/GGraph.h"
#include "ui/GImage.h"
#include "ui/IGraphContent.h"

namespace pl {
namespace {

class FlashStripe : public ui::IGraphContent {
public:
  FlashStripe(ui::GImage& image, ui::GGraph& overlay, int angle, float width, float loopTime, int interval)
      : image_(&image), imageLife_(image.LifeToken()), overlay_(&overlay), angle_(static_cast<float>(angle)),
        width_(std::clamp(width, 0.01f, 1.0f)), loopTime_(std::max(loopTime, 0.1f)),
        interval_(static_cast<float>(std::max(interval, 0))) {}

  void Update(float dt) override {
    // The token is tested before the pointer is touched, since the image can go before its
    // overlay; the overlay then just hides.
    if (imageLife_.expired() || image_->IsDisposed()) {
      overlay_->SetVisible(false);
      return;
    }
    // Follow the image wherever tweens take it.
    overlay_->SetXY(image_->X(), image_->Y());
    overlay_->SetSize(image_->Width(), image_->Height());
    overlay_->SetPivot(image_->Pivot().x, image_->Pivot().y, image_->PivotAsAnchor());
    overlay_->SetScale(image_->ScaleX(), image_->ScaleY());
    overlay_->SetRotation(image_->Rotation());
    overlay_->SetVisible(image_->IsVisible());
    // One cycle is the sweep plus the rest. With a loop of 3.3 and an interval of 3 it lasts 6.3
    // seconds: 6.2 plus a step of 0.2 wraps to 0.1, and Draw shows nothing from 3.3 on.
    elapsed_ = std::fmod(elapsed_ + dt, loopTime_ + interval_);
  }

  void Draw(engine::Renderer& renderer, const engine::Affine& world, const engine::DrawStyle& style, float w,
            float h) override {
    if (imageLife_.expired() || elapsed_ >= loopTime_ || !image_->Item()) return;
    // Band centre travels along the angle's direction across the whole image.
    const float rad = angle_ * 3.14159265f / 180.0f;
    const float dx = std::cos(rad), dy = std::sin(rad);
    // Projections of the corners onto the direction give the sweep's start and end.
    float lo = 0, hi = 0;
    for (auto [cx, cy] : {std::pair{0.f, 0.f}, {w, 0.f}, {0.f, h}, {w, h}}) {
      const float p = cx * dx + cy * dy;
      lo = std::min(lo, p);
      hi = std::max(hi, p);
    }
    // Half the band's thickness extends the sweep at both ends, so the band starts and finishes
    // just outside the image. For a 300 by 400 image, width 0.05 and angle 0, the diagonal is 500,
    // the half is 12.5, and the centre runs from -12.5 to 312.5.
    const float fullHalf = width_ * std::hypot(w, h) * 0.5f;
    const float t = elapsed_ / loopTime_;
    const float centre = lo - fullHalf + (hi - lo + 2 * fullHalf) * t;
    const float scale = renderer.ViewScale();
    float left = 0, top = 0, right = 0, bottom = 0;
    world.Apply(0, 0, left, top);
    world.Apply(w, h, right, bottom);
    // About four output pixels per strip keeps the band's slanted edge smooth.
    const int slices = std::clamp(static_cast<int>(std::fabs(right - left) * scale / 4), 8, 200);
    const float sliceW = w / static_cast<float>(slices);
    // A wide faint band and a narrow bright core make a soft-edged stripe.
    for (auto [halfShare, strength] : {std::pair{1.0f, 0.3f}, {0.45f, 0.4f}}) {
      const float half = fullHalf * halfShare;
      engine::DrawStyle add = style;
      add.blend = engine::BlendMode::Additive;
      add.alpha = style.alpha * strength;
      for (int i = 0; i < slices; ++i) {
        const float x0 = sliceW * static_cast<float>(i);
        const float xm = x0 + sliceW * 0.5f;
        // Where the band crosses this strip: p = x dx + y dy in [centre-half, centre+half].
        float y0 = 0, y1 = h;
        // Solves the band's two edges for y at the strip's middle; a negative dy swaps them. At 90
        // degrees, centre 50 and half 5 give y from 45 to 55. When dy is almost 0 the division
        // would blow up, so the strip is taken at full height or skipped.
        if (std::fabs(dy) > 1e-4f) {
          float a = (centre - half - xm * dx) / dy, b = (centre + half - xm * dx) / dy;
          if (a > b) std::swap(a, b);
          y0 = std::max(a, 0.f);
          y1 = std::min(b, h);
        } else {
          const float p = xm * dx;
          if (p < centre - half || p > centre + half) continue;
        }
        if (y1 <= y0) continue;
        float px0 = 0, py0 = 0, px1 = 0, py1 = 0;
        world.Apply(x0, y0, px0, py0);
        world.Apply(x0 + sliceW, y1, px1, py1);
        // Whole pixels, rounded the same way on both sides of a seam: strips neither gap nor overlap.
        const float cx0 = std::round(std::min(px0, px1) * scale), cx1 = std::round(std::max(px0, px1) * scale);
        const float cy0 = std::round(std::min(py0, py1) * scale), cy1 = std::round(std::max(py0, py1) * scale);
        if (cx1 <= cx0 || cy1 <= cy0) continue;
        // The whole image is drawn again for each strip and the clip keeps only the band's part,
        // so the light follows the image's own shape.
        renderer.PushClip({cx0, cy0, cx1 - cx0, cy1 - cy0});
        ui::DrawItem(*image_->Item(), renderer, {0, 0, w, h}, world, add, {1, 1, 1, 1});
        renderer.PopClip();
      }
    }
  }

private:
  ui::GImage* image_;
  std::weak_ptr<void> imageLife_;
  ui::GGraph* overlay_;
  float angle_;
  float width_;
  float loopTime_;
  float interval_;
  float elapsed_ = 0;
};

}  // namespace

ui::GObject* ButtonFlashModule::FindFlash(const ui::GImage& image) {
  ui::GComponent* parent = image.Parent();
  if (!parent) return nullptr;
  // Only the next sibling is looked at, so an object inserted between image and overlay hides the
  // overlay from this search.
  const int at = parent->GetChildIndex(&image);
  ui::GObject* next = parent->GetChildAt(at + 1);
  return next && next->Name() == OverlayName ? next : nullptr;
}

bool ButtonFlashModule::ApplyFlash(ui::GImage& image, int angle, float width, float loopTime, int interval) {
  const INativeLink* link = INativeLink::Current();
  if (!link || link->VersionNum() < MinVersionNum) return false;
  ui::GComponent* parent = image.Parent();
  if (!parent) return false;
  // Removes an earlier overlay first, so repeated calls replace the flash instead of stacking it.
  ClearFlash(image);
  auto overlay = std::make_unique<ui::GGraph>();
  overlay->SetName(OverlayName);
  overlay->SetTouchable(false);
  overlay->SetShape(ui::ShapeType::Empty);
  ui::GGraph& g = *overlay;
  g.SetRenderLayer(image.RenderLayer(), false);
  parent->AddChildAt(std::move(overlay), parent->GetChildIndex(&image) + 1);
  auto stripe = std::make_unique<FlashStripe>(image, g, angle, width, loopTime, interval);
  // A zero step places and sizes the overlay at once, without advancing the sweep.
  stripe->Update(0);
  g.SetContent(std::move(stripe));
  return true;
}

void ButtonFlashModule::ClearFlash(ui::GImage& image) {
  if (ui::GObject* overlay = FindFlash(image)) overlay->Dispose();
}

}  // namespace pl
