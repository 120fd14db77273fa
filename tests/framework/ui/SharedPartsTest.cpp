// The shared parts listed in "UtilsPkg" build from the shipped assets with the children and
// transitions their users look up by name.
#include <gtest/gtest.h>

#include "tests/framework/ui/WndTestSupport.h"
#include "ui/Transition.h"

namespace pl::test {
namespace {

TEST(SharedParts, UtilsPkgComponentsHaveTheirNamedParts) {
  struct Case {
    const char* component;
    std::vector<const char*> children;
    std::vector<const char*> transitions;
  };
  const std::vector<Case> cases = {
      {"_Occlude", {}, {}},
      {"iconfly_Nolight", {"icon"}, {}},
      {"HitTxt", {"title1", "title2", "title3", "title4"}, {}},
      {"HitTxt2", {"title1"}, {}},
      {"Guide", {}, {"play1", "play2", "play3"}},
      {"fasan", {}, {"show"}},
  };
  WndWorld w;
  auto& packages = w.Root().Packages();
  packages.SetAssetRoot(PAIRLINK_ASSET_DIR);
  ASSERT_NE(packages.AddPackage("UI/UtilsPkg"), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    std::unique_ptr<ui::GObject> obj = packages.CreateObject("UtilsPkg", c.component);
    auto* comp = dynamic_cast<ui::GComponent*>(obj.get());
    ASSERT_NE(comp, nullptr);
    for (const char* child : c.children) EXPECT_NE(comp->GetChild(child), nullptr) << child;
    for (const char* t : c.transitions) EXPECT_NE(comp->GetTransition(t), nullptr) << t;
  }
}

}  // namespace
}  // namespace pl::test
