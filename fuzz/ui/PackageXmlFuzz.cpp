// Feeds arbitrary bytes to the package and component XML readers: as a package.xml, then as
// a component (building every object it describes) against the loaded sample package.
// Bad input must only ever give logged errors and null results.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "ui/GObject.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ui::GRoot* root = [] {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    auto* r = new ui::GRoot();  // lives for the whole run
    r->Packages().SetAssetRoot(UI_FUZZ_DATA_DIR);
    r->Packages().AddPackage("UI/Sample");
    return r;
  }();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (ui::Package* p = root->Packages().AddPackageFromText("UI/Sample", text)) {
    std::string name = p->Name();
    if (name != "Sample") root->Packages().RemovePackage(name);
  }
  if (auto obj = root->Packages().CreateObjectFromText("fuzz.xml", text)) {
    root->AddChild(std::move(obj))->Dispose();
    root->Update(0.1f);
  }
  return 0;
}
