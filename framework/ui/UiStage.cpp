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
  const bool wanted = window_ ? (mustDraw || root_->NeedsFrame()) : (!screenshotsOnly_ && root_->NeedsFrame());
  if (!wanted) return false;
  DrawNow();
  return true;
}

void UiStage::DrawNow() {
  renderer_->SetViewScale(root_->ContentScaleFactor());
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
