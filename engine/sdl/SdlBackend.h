// SDL2 platform: a real, resizable portrait window (default 450 x 800). Mouse is the finger;
// touch-generated mouse events are dropped so a tap counts once. Minimised or hidden = background.
#pragma once
#include <memory>
#include <string>

#include "engine/Backend.h"

namespace engine {

class SdlBackend : public Backend {
public:
  // nullptr (and a logged reason) when SDL or the window cannot be created.
  static std::unique_ptr<SdlBackend> Create(const std::string& title, int width = 450, int height = 800);
  ~SdlBackend() override;
  bool IsHeadless() const override { return false; }
  double Now() const override;
  void PollEvents(std::vector<BackendEvent>& out) override;
  void WaitForEvent(double seconds) override;
  void Wake() override;
  int Width() const override;
  int Height() const override;
  void Present() override;

  // For the render backend: the SDL_Window* and SDL_Renderer* behind this window.
  void* NativeWindow() const;
  void* NativeRenderer() const;

  struct Impl;

private:
  explicit SdlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  std::vector<BackendEvent> pendingFromWait_;
};

}  // namespace engine
