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
  app_->SetRenderHook([this] { Render(); });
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

void UiStage::Render() {
  if (!renderer_) return;
  // Modules tick after the stage's Update and may have started an animation since.
  if (root_->IsAnimating()) app_->RequestFrame();
  if (!window_ && (screenshotsOnly_ || !root_->NeedsFrame())) return;
  DrawNow();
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
  return renderer_->SavePng(path);
}

}  // namespace pl
