#include "framework/ui/UiStage.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlBackend.h"
#include "framework/ui/MText.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl {
namespace {

// What shows where no window covers the screen (between the splash and the main window).
constexpr engine::Color kClear{0.11f, 0.13f, 0.22f, 1};

}  // namespace

UiStage::UiStage() = default;

UiStage::~UiStage() {
  if (app_) app_->SetRenderHook({});
  if (current_ == this) current_ = nullptr;
}

void UiStage::Start() {
  app_ = &engine::App::Current();
  current_ = this;
  root_ = std::make_unique<ui::GRoot>();
  root_->Packages().SetAssetRoot(app_->config().assetRoot);
  engine::Backend& backend = app_->backend();
  if (auto* sdl = dynamic_cast<engine::SdlBackend*>(&backend)) {
    renderer_ = engine::Renderer::CreateForWindow(sdl->NativeRenderer(), app_->resources());
    window_ = renderer_ != nullptr;
  }
  if (!renderer_) renderer_ = engine::Renderer::CreateOffscreen(backend.Width(), backend.Height(), app_->resources());
  if (!renderer_) engine::Log::Error("UI 渲染器创建失败，界面不绘制");
  root_->SetRenderer(renderer_.get());
  InstallLocaleText();
  root_->AttachInput(app_->input());
  SyncWindowSize();
  app_->SetRenderHook([this](bool mustDraw) { return Render(mustDraw); });
}

void UiStage::SyncWindowSize() {
  const int w = app_->backend().Width();
  const int h = app_->backend().Height();
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  root_->SetWindowSize(w, h);
  root_->MarkDirty();
}

void UiStage::Update() {
  SyncWindowSize();
  root_->Update(static_cast<float>(app_->time().deltaTime()));
  if (root_->IsAnimating()) app_->RequestFrame();
}

bool UiStage::Render(bool mustDraw) {
  if (!renderer_) return false;
  // Modules tick after the stage's Update and may have started an animation since.
  if (root_->IsAnimating()) app_->RequestFrame();
  if (!window_) {
    if (screenshotsOnly_ || !root_->NeedsFrame()) return false;
    DrawNow();
    return true;
  }
  if (!mustDraw && !root_->NeedsFrame()) return false;
  return DrawChanges(mustDraw);
}

bool UiStage::DrawChanges(bool mustShow) {
  // A window keeps its picture: list what this frame would draw, then redraw only the boxes
  // where it differs from the picture shown (nothing when no call moved by a whole pixel).
  renderer_->SetViewScale(root_->ContentScaleFactor());
  renderer_->BeginRecord(next_);
  root_->Draw(*renderer_);
  renderer_->EndRecord();
  if (!renderer_->HasPicture()) {
    DrawNow();
    return true;
  }
  constexpr int kMaxAreas = 4;
  const std::vector<engine::PixelRect> areas = engine::Damage(shown_, next_, kMaxAreas);
  if (areas.empty() && !mustShow) return false;
  for (const engine::PixelRect& area : areas) {
    renderer_->BeginArea(kClear, area);
    root_->Draw(*renderer_);
  }
  renderer_->End();
  std::swap(shown_, next_);
  ++drawnFrames_;
  return true;
}

void UiStage::DrawNow() {
  renderer_->SetViewScale(root_->ContentScaleFactor());
  if (window_) {
    // The list of the picture a whole frame leaves, for the next frame's comparison.
    renderer_->BeginRecord(shown_);
    root_->Draw(*renderer_);
    renderer_->EndRecord();
  }
  renderer_->Begin(kClear);
  root_->Draw(*renderer_);
  renderer_->End();
  ++drawnFrames_;
}

bool UiStage::SaveScreenshot(const std::string& path) {
  if (!renderer_) return false;
  DrawNow();
  const bool saved = renderer_->SavePng(path);
  // That picture is not presented: the window's next frame draws again.
  if (window_) root_->MarkDirty();
  return saved;
}

}  // namespace pl
