/*
 * Keeps one container on the UI root and fills it with a placeholder for each visible banner. Sync
 * reduces the banners to slot names and compares them with the names drawn last, so an unchanged
 * frame costs little. The root owns the container and may destroy it at any time; view_ merely
 * points at it, and View() tells whether that pointer may still be used.
 */
#include "services/ui/BannerView.h"

#include "engine/Log.h"
#include "framework/core/ScreenInfo.h"
#include "framework/ui/UIUtil.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl {
namespace {

std::string SlotName(const SimBanner& b) {
  if (b.size == AdSize::MediumRectangle()) return "big";
  return b.position == AdPosition::Top ? "top" : "bottom";
}

}  // namespace

BannerView::~BannerView() {
  if (ui::GComponent* v = View()) v->Dispose();
}

ui::GComponent* BannerView::View() const {
  // The life token is tested before the pointer is followed: after the container is destroyed,
  // even asking it IsDisposed would read freed memory.
  return view_ && !viewLife_.expired() && !view_->IsDisposed() ? view_ : nullptr;
}

bool BannerView::EnsureView() {
  if (View()) return true;
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return false;
  auto comp = std::make_unique<ui::GComponent>();
  comp->SetName(ViewName);
  comp->SetOpaque(false);  // touches between the slots reach the game
  // The pointer and the token are taken before the move below hands ownership to the root.
  view_ = comp.get();
  viewLife_ = comp->LifeToken();
  root->AddChild(std::move(comp));
  UIUtil::SetLayer(*view_, ScreenInfo::TipLayer);
  return true;
}

void BannerView::Sync(const std::vector<SimBanner>& visible) {
  std::vector<std::string> slots;
  for (const SimBanner& b : visible) slots.push_back(SlotName(b));
  // An empty list needs no container, so none is created before the first banner. With banners to
  // show, the container must also be alive, because slots_ can outlast it.
  if (slots == slots_ && (slots.empty() || View())) return;
  if (!EnsureView()) return;
  ui::GRoot* root = ui::GRoot::Current();
  view_->RemoveChildren();
  // Names return one by one as slots are added. If a Create fails, the list stays shorter than the
  // wanted one, so the next Sync sees a difference and tries again.
  slots_.clear();
  const float width = root->Width();
  const float height = root->Height();
  view_->SetSize(width, height);
  root->Packages().AddPackage("UI/UtilsPkg");
  for (std::size_t i = 0; i < visible.size(); ++i) {
    const SimBanner& b = visible[i];
    std::unique_ptr<ui::GComponent> made = root->Packages().Create<ui::GComponent>("UtilsPkg", "BannerAd");
    if (!made) return;  // the registry logged why
    ui::GComponent* slot = made.get();
    const bool big = slots[i] == "big";
    const float w = big ? static_cast<float>(b.size.width) : width;
    const float h = big ? static_cast<float>(b.size.height) : BannerHeight;
    // On a 720 × 1280 root a bottom strip starts at y = 1280 - 100 = 1180, and a 300-wide
    // rectangle gets x = (720 - 300) / 2 = 210.
    const float y = b.position == AdPosition::Top ? 0.0f : height - h;
    slot->SetName(slots[i]);
    slot->SetSize(w, h);
    slot->SetXY((width - w) / 2, y);
    if (ui::GObject* bg = slot->GetChild("bg")) bg->SetSize(w, h);
    // A tall slot has room for the text under the tag; a strip keeps it beside the tag.
    if (ui::GObject* title = slot->GetChild("title")) {
      if (big) {
        title->SetXY(10, 40);
        title->SetSize(w - 20, h - 80);
      } else {
        title->SetSize(w - 140, h);
      }
    }
    if (ui::GObject* title = slot->GetChild("title"))
      title->SetText("Test banner " + std::to_string(b.size.width) + "x" + std::to_string(b.size.height) + " (" +
                     b.source + ")");
    view_->AddChild(std::move(made));
    slots_.push_back(slots[i]);
  }
  UIUtil::SetLayer(*view_, ScreenInfo::TipLayer);
}

}  // namespace pl
