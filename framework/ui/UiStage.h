// The UI stage of a run: owns the UI root and the renderer (the window's renderer on a real
// window, an offscreen software renderer when headless), feeds the engine's touches to the
// root, updates it with the scaled frame delta and draws it in the app's render hook.
// An idle stage sleeps: no RequestFrame while nothing animates, and frames that would show
// nothing new are not drawn. A window keeps its picture in the renderer's canvas and redraws
// only the boxes where a frame differs from it (an animation moving less than a pixel draws
// nothing); a window that lost its picture is shown again.
// Lives on its own engine object created before "main", so the root exists before any
// module asks for it; it must outlive every window (destroyed with the app).
#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/render/DrawList.h"

namespace engine {
class App;
class Renderer;
}  // namespace engine

namespace ui {
class GRoot;
}

namespace pl {

class UiStage : public engine::Component {
public:
  static constexpr const char* ObjectName = "UiStage";

  UiStage();
  ~UiStage() override;

  // The stage of the running app, or nullptr.
  static UiStage* Current() { return current_; }

  void Start() override;
  void Update() override;

  ui::GRoot& Root() { return *root_; }
  engine::Renderer* Renderer() const { return renderer_.get(); }
  // Draws the root now and writes the picture as PNG (the frame is drawn whatever changed).
  bool SaveScreenshot(const std::string& path);
  // Offscreen only: draw nothing between screenshots (long headless runs such as bots do
  // not pay for pictures nobody looks at).
  void SetDrawOnlyForScreenshots(bool on) { screenshotsOnly_ = on; }
  // Frames the stage has drawn (tests check that an idle stage draws nothing).
  long DrawnFrames() const { return drawnFrames_; }

private:
  // True when it drew a frame for the window to present.
  bool Render(bool mustDraw);
  void DrawNow();
  // A window's frame: redraws where it changed over the kept picture; false when nothing did
  // and the picture need not be shown again.
  bool DrawChanges(bool mustShow);
  void SyncWindowSize();

  static inline UiStage* current_ = nullptr;
  engine::App* app_ = nullptr;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<ui::GRoot> root_;
  int width_ = 0;
  int height_ = 0;
  long drawnFrames_ = 0;
  bool window_ = false;
  bool screenshotsOnly_ = false;
  engine::DrawList shown_;  // what the window's picture was drawn from
  engine::DrawList next_;
};

}  // namespace pl
