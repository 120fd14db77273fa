// Opens a real window and shows a package component through the toolkit, with the mouse as
// the finger; clicking buttons logs them. Saves what it drew to a PNG and quits after N frames.
//   ui_showcase_window DATA_ROOT [out.png] [frames]   (DATA_ROOT holds UI/Sample)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlBackend.h"
#include "ui/GButton.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

int main(int argc, char** argv) {
  // A usage error exits with 2, a failed setup step below with 1.
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DATA_ROOT [out.png] [frames]\n", argv[0]);
    return 2;
  }
  std::string root = argv[1];
  std::string out = argc > 2 ? argv[2] : "/tmp/ui_window.png";
  // atol gives 0 for text that is not a number, and then the frame loop does not run at all.
  long frames = argc > 3 ? std::atol(argv[3]) : 120;
  auto backend = engine::SdlBackend::Create("ui showcase", 450, 800);
  if (!backend) return 1;
  engine::Resources resources(root);
  auto renderer = engine::Renderer::CreateForWindow(backend->NativeRenderer(), resources);
  if (!renderer) return 1;

  // The ui is handed a plain pointer to the renderer, so it is declared after it: locals are
  // destroyed in reverse order, and the ui goes first.
  ui::GRoot ui;
  ui.SetRenderer(renderer.get());
  ui.SetWindowSize(backend->Width(), backend->Height());
  ui.Packages().SetAssetRoot(root);
  if (!ui.Packages().AddPackage("UI/Sample")) return 1;
  auto* view = static_cast<ui::GComponent*>(ui.AddChild(ui.Packages().CreateObject("Sample", "Showcase")));
  if (!view) return 1;
  // The cast picks out the buttons among the children. Each handler captures b by value, because
  // the loop variable is gone by the time a click arrives.
  for (int i = 0; i < view->NumChildren(); ++i)
    if (auto* b = dynamic_cast<ui::GButton*>(view->GetChildAt(i)))
      b->OnClick([b](ui::EventContext&) { std::printf("click %s selected=%d\n", b->Name().c_str(), b->Selected()); });
  view->GetChild("bar")->SetRotation(0);
  static_cast<ui::GObject*>(view->GetChild("dot"))->TweenScale({1.2f, 1.2f}, 0.5f).SetRepeat(-1, true);

  engine::Input input;
  ui.AttachInput(input);
  std::vector<engine::BackendEvent> events;
  // Read just before the loop, so the first time step does not include the loading above.
  double last = backend->Now();
  for (long f = 0; f < frames; ++f) {
    // The vector keeps its capacity between frames; clearing it stops the last frame's events from
    // being handled twice.
    events.clear();
    backend->PollEvents(events);
    for (const auto& e : events) {
      if (e.kind == engine::BackendEvent::Kind::Quit) f = frames;
      if (e.kind == engine::BackendEvent::Kind::Resized) ui.SetWindowSize(e.width, e.height);
      if (e.kind == engine::BackendEvent::Kind::TouchBegan) input.Push({engine::TouchPhase::Began, e.x, e.y});
      if (e.kind == engine::BackendEvent::Kind::TouchMoved) input.Push({engine::TouchPhase::Moved, e.x, e.y});
      if (e.kind == engine::BackendEvent::Kind::TouchEnded) input.Push({engine::TouchPhase::Ended, e.x, e.y});
    }
    // Touches pushed above are delivered once per frame, before Update and Draw.
    input.Deliver();
    double now = backend->Now();
    // The subtraction is done in double and only the small difference is narrowed to float, so
    // precision does not suffer as the clock grows.
    ui.Update(static_cast<float>(now - last));
    last = now;
    renderer->Begin({0, 0, 0, 1});
    ui.Draw(*renderer);
    // Saved after Draw and before End, on the last pass only: with 120 frames that is f == 119.
    if (f == frames - 1) renderer->SavePng(out);
    renderer->End();
  }
  std::printf("drew %ld frames at %dx%d, factor %.3f, saved %s\n", frames, backend->Width(), backend->Height(),
              ui.ContentScaleFactor(), out.c_str());
  return 0;
}
