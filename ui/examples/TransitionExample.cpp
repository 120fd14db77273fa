// A transition slides a panel in and fades a hint; Play takes a completion callback.
// The root's Update advances it like the game's frames do (here 10 frames of 0.1 s).
#include <cstdio>

#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"
#include "ui/Transition.h"

namespace {
const char* kWindow = R"(
<component size="720,1280">
  <displayList>
    <graph name="panel" xy="60,-600" size="600,500" type="roundRect" corner="20" fillColor="#ffffff"/>
    <text name="hint" xy="60,700" text="Tap to start" alpha="0"/>
  </displayList>
  <transition name="up_in">
    <item target="panel" type="xy" time="0" duration="0.5" ease="back-out" from="60,-600" to="60,300"/>
    <item target="hint" type="alpha" time="0.5" duration="0.5" ease="Linear" from="0" to="1"/>
  </transition>
</component>)";
}  // namespace

int main() {
  ui::GRoot root;
  auto& packages = root.Packages();
  if (!packages.AddPackageFromText("UI/Demo", R"(<package name="Demo"/>)") ||
      !packages.AddComponentText("Demo", "Window", kWindow))
    return 1;
  auto* window = dynamic_cast<ui::GComponent*>(root.AddChild(packages.CreateObject("Demo", "Window")));
  if (!window) return 1;
  ui::Transition* show = window->GetTransition("up_in");
  int completions = 0;
  show->Play([&] {
    ++completions;
    std::printf("shown: completion callback\n");
  });
  for (int frame = 1; frame <= 12; ++frame) {
    root.Update(0.1f);
    std::printf("t=%.1f panel y=%6.1f hint alpha=%.2f playing=%d\n", frame * 0.1, window->GetChild("panel")->Y(),
                window->GetChild("hint")->Alpha(), show->IsPlaying());
  }
  return completions == 1 && window->GetChild("panel")->Y() == 300 ? 0 : 1;
}
