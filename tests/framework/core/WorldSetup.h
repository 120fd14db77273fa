// Set-up steps the headless worlds of the game tests share: the UI stage on the shipped
// packages, and a recording probe module in the analytics slot (those worlds run no analytics).
#pragma once
#include <memory>

#include "framework/core/BootConfig.h"
#include "framework/ui/UiStage.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl::test {

inline UiStage& AddShippedStage(TestApp& t) {
  auto& stage = t.app->CreateObject(UiStage::ObjectName).AddComponent<UiStage>();
  stage.Root().Packages().SetAssetRoot(PAIRLINK_ASSET_DIR);
  stage.SetDrawOnlyForScreenshots(!DrawEveryFrame());
  return stage;
}

// `probe` is set when the boot creates the module; it must outlive the boot.
template <class P>
void SetProbe(BootConfig& boot, P*& probe) {
  boot.modules.Set(ModuleSlot::Analytics, [&probe]() -> std::unique_ptr<IModule> {
    auto p = std::make_unique<P>();
    probe = p.get();
    return p;
  });
}

}  // namespace pl::test
