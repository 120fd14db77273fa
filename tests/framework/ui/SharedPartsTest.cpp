// The shared parts of "UtilsPkg" build from the shipped assets with the children and
// transitions their users look up by name, and draw something.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "tests/framework/ui/WndTestSupport.h"
#include "ui/GLoader.h"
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
  EXPECT_NE(packages.CreateObject("UtilsPkg", "iconfly_Nolight")->IsComponent(), false);
}

TEST(SharedParts, FloatingTextAndHandDraw) {
  WndWorld w;
  auto& packages = w.Root().Packages();
  packages.SetAssetRoot(PAIRLINK_ASSET_DIR);
  packages.AddPackage("UI/UtilsPkg");
  const std::string shot = w.t.dir.path() + "/parts.png";
  ASSERT_TRUE(w.stage->SaveScreenshot(shot));
  const std::uint32_t empty = w.stage->Renderer()->ReadPixel(360, 300);
  auto text = packages.CreateObject("UtilsPkg", "HitTxt");
  auto* label = dynamic_cast<ui::GComponent*>(text.get());
  ASSERT_NE(label, nullptr);
  label->GetChild("title4")->SetText("+120");
  label->SetXY(360, 300);
  auto hand = packages.CreateObject("UtilsPkg", "Guide");
  hand->SetXY(360, 700);
  w.Root().AddChild(std::move(text));
  w.Root().AddChild(std::move(hand));
  ASSERT_TRUE(w.stage->SaveScreenshot(shot));
  int lit = 0;
  for (int x = 300; x < 420; x += 4) lit += w.stage->Renderer()->ReadPixel(x, 300) != empty ? 1 : 0;
  EXPECT_GT(lit, 5);
  int hand_lit = 0;
  for (int y = 690; y < 820; y += 4) hand_lit += w.stage->Renderer()->ReadPixel(370, y) != empty ? 1 : 0;
  EXPECT_GT(hand_lit, 5);
}

}  // namespace
}  // namespace pl::test
