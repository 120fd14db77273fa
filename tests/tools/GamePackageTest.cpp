// The shipped "Game" package: every component builds, the shared pieces carry the children,
// controllers and transitions the game code binds by name, the tile sizes fit the boards,
// and the line pieces draw only as far as they have grown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "ui/Controller.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"
#include "ui/Transition.h"

namespace {

// Loads the "Game" UI package and checks it as the game would use it, ending in real pixels.
// GameWorld owns the UI root, loads the package into it and hands out built components; ErrorLog
// gathers error-level log text while it lives. The tests go from building every component, through
// names, types and page counts, to tile measurements and an offscreen drawing. A failed load
// leaves the package pointer null, so a test asserts it before creating anything.
class ErrorLog {
public:
  ErrorLog() {
    handle_ = engine::Log::Subscribe([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) text_ += std::string(text) + "\n";
    });
  }
  // The subscribed callback holds this object's address, so it must be removed before the object
  // dies.
  ~ErrorLog() { engine::Log::Unsubscribe(handle_); }
  // A copy would carry the same handle and unsubscribe it a second time, while the callback went
  // on writing to the original.
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;
  const std::string& Text() const { return text_; }

private:
  int handle_ = 0;
  std::string text_;
};

// Create gives the caller ownership. The tests declare the world before the components they keep,
// so those are destroyed ahead of the root and its packages.
struct GameWorld {
  GameWorld() {
    root.Packages().SetAssetRoot(PAIRLINK_ASSET_DIR);
    package = root.Packages().AddPackage("UI/Game");
  }
  std::unique_ptr<ui::GComponent> Create(std::string_view name) {
    auto obj = root.Packages().CreateObject("Game", name);
    auto* comp = dynamic_cast<ui::GComponent*>(obj.get());
    // Ownership moves only when the cast succeeds. Otherwise obj still owns the object and deletes
    // it on return, and the caller gets null.
    if (comp) obj.release();
    return std::unique_ptr<ui::GComponent>(comp);
  }
  ui::GRoot root;
  ui::Package* package = nullptr;
};

TEST(GamePackageTest, EveryComponentBuildsWithoutErrors) {
  // Declared before the world so that errors logged while the package loads are caught too.
  ErrorLog log;
  GameWorld world;
  ASSERT_TRUE(world.package) << log.Text();
  int components = 0;
  for (const auto& [id, item] : world.package->Items()) {
    if (item->kind != ui::ItemKind::Component) continue;
    ++components;
    EXPECT_TRUE(world.Create(id)) << id;
  }
  // Without this, a package with no components would pass, since the loop would check nothing.
  EXPECT_GT(components, 0);
  // Catches a component that is built but logs an error on the way.
  EXPECT_EQ(log.Text(), "");
}

// What one component must offer. Type and page counts must match exactly; children and transitions
// need only exist, so extra ones, or extra controllers, do not fail the test.
struct Contract {
  std::string component;
  ui::ObjectType type;
  std::vector<std::string> children;
  std::vector<std::pair<std::string, int>> controllers;  // name, page count
  std::vector<std::string> transitions;
};

TEST(GamePackageTest, SharedPiecesHaveTheNamesTheCodeBinds) {
  using T = ui::ObjectType;
  const std::vector<Contract> contracts = {
      {"LLLBox", T::Button, {"bar", "center", "bom", "icon"},
       {{"size", 3}, {"bomStatus", 2}, {"isCuizi", 2}, {"isUFO", 2}, {"IsCanTouch", 2}}, {}},
      {"heng", T::Component, {}, {{"model", 3}}, {}},
      {"shu", T::Component, {}, {{"model", 3}}, {}},
      {"Quan", T::Label, {"title"}, {{"status", 2}}, {}},
      {"YES", T::Component, {}, {}, {}},
      {"NO", T::Component, {}, {}, {}},
      {"UFOCom", T::Component, {}, {}, {"light"}},
      {"hj_box", T::Component, {"_Image"}, {}, {}},
      {"ChuiZi", T::Component, {}, {}, {"show"}},
      {"TimeStar", T::Component, {}, {}, {}},
      {"elsunit", T::Button, {}, {{"Status", 7}, {"color", 7}, {"Tips", 2}}, {"show"}},
      {"lightCom", T::Component, {}, {}, {}},
      {"BtmPanel", T::Component, {"title", "_CloseBtn", "_Blank"}, {}, {}},
      {"BtmPanelS", T::Component, {"title", "_CloseBtn", "_Blank"}, {}, {}},
      {"BtmPanelL", T::Component, {"title", "_CloseBtn", "_Blank"}, {}, {}},
      {"CoinBtn", T::Button, {"icon", "title"}, {}, {}},
      {"BtnPrimary", T::Button, {"icon", "title"}, {}, {}},
      {"BtnSecondary", T::Button, {"icon", "title"}, {}, {}},
      {"BtnVideo", T::Button, {"icon", "title"}, {}, {}},
      {"ProgressBar", T::ProgressBar, {"bar", "title"}, {}, {}},
      {"FuseBar", T::ProgressBar, {"bar"}, {}, {}},
      {"BomMark", T::Component, {}, {{"_Model", 2}}, {}},
      {"PropBtn", T::Button, {"icon", "title", "_IconLabel", "_TipsPanel"}, {{"have", 5}}, {"show", "tipbtnShow"}},
      {"TabBtn", T::Button, {"title"}, {}, {}},
      {"StarPop", T::Component, {}, {}, {"show"}},
  };
  GameWorld world;
  ASSERT_TRUE(world.package);
  for (const Contract& c : contracts) {
    SCOPED_TRACE(c.component);
    auto comp = world.Create(c.component);
    ASSERT_TRUE(comp);
    EXPECT_EQ(comp->Type(), c.type);
    for (const auto& child : c.children) EXPECT_TRUE(comp->GetChild(child)) << "child " << child;
    for (const auto& [name, pages] : c.controllers) {
      const ui::Controller* ctl = comp->GetController(name);
      // Asserted rather than expected, because the next line dereferences the pointer.
      ASSERT_TRUE(ctl) << "controller " << name;
      EXPECT_EQ(ctl->PageCount(), pages) << "controller " << name;
    }
    for (const auto& t : c.transitions) EXPECT_TRUE(comp->GetTransition(t)) << "transition " << t;
  }
  // The tile's bomb badge holds the warning controller the fuse drives.
  auto tile = world.Create("LLLBox");
  auto* bom = tile->GetChildAs<ui::GComponent>("bom");
  ASSERT_TRUE(bom);
  EXPECT_TRUE(bom->GetController("_Model"));
  EXPECT_EQ(tile->GetChild("bar")->Type(), T::ProgressBar);
  // The prop button's tip bubble carries the second line the prop bar fills in.
  auto prop = world.Create("PropBtn");
  auto* tips = prop->GetChildAs<ui::GComponent>("_TipsPanel");
  ASSERT_TRUE(tips);
  EXPECT_EQ(tips->Type(), T::Label);
  EXPECT_TRUE(tips->GetChild("descLab"));
}

// Board widths: columns x tile + gaps + both offsets must fit the 720-unit design width with
// room for the window's side margins, and the picture must stay on the tile face.
TEST(GamePackageTest, TileSizesFitEveryBoard) {
  struct Mode {
    int page, columns, rows, gap, offset;
  };
  // The height limit is the tighter one in all three modes. Page 0: 5w + 42 <= 680 allows a tile
  // of 127.6, but 8w + 57 <= 1000 only 117.8. Page 1 allows 95 and page 2 about 78.6, so a change
  // to a gap or offset has least slack on the largest board.
  const Mode modes[] = {{0, 5, 8, 5, 11}, {1, 6, 10, 4, 7}, {2, 7, 12, 4, 6}};
  GameWorld world;
  ASSERT_TRUE(world.package);
  auto tile = world.Create("LLLBox");
  ASSERT_TRUE(tile);
  // Larger than any real tile, so the first mode passes the shrinking check.
  float previous = 1e9f;
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.page);
    tile->GetController("size")->SetSelectedIndex(m.page);
    const ui::GObject* face = tile->GetChild("bg");
    const ui::GObject* icon = tile->GetChild("icon");
    const ui::GObject* center = tile->GetChild("center");
    float w = face->Width();
    EXPECT_EQ(face->Width(), face->Height());
    EXPECT_LT(w, previous) << "a larger board needs smaller tiles";
    previous = w;
    // n tiles have n - 1 gaps between them, and the offset counts on both sides. The face is
    // checked to be square above, so w serves for the height as well.
    float boardW = static_cast<float>(m.columns) * w + static_cast<float>((m.columns - 1) * m.gap + 2 * m.offset);
    float boardH = static_cast<float>(m.rows) * w + static_cast<float>((m.rows - 1) * m.gap + 2 * m.offset);
    // Leaves 40 of the 720 design units, 20 on either side.
    EXPECT_LE(boardW, 680.f);
    EXPECT_LE(boardH, 1000.f);
    EXPECT_GE(icon->X(), 0.f);
    EXPECT_LE(icon->X() + icon->Width(), w);
    EXPECT_LE(icon->Y() + icon->Height(), w);
    EXPECT_GT(icon->Width(), w * 0.7f) << "the picture is the tile's main content";
    EXPECT_FLOAT_EQ(center->X(), std::floor(w / 2));
    EXPECT_FLOAT_EQ(center->Y(), std::floor(w / 2));
  }
}

// A piece drawn in one frame at its grown length: coloured inside, nothing past its end;
// turned by 180 degrees it runs the other way from the same point.
TEST(GamePackageTest, LinePiecesDrawOnlyTheirGrownLength) {
  // Declaration order matters: the root keeps a plain pointer to the renderer, and being declared
  // later it is destroyed first.
  engine::Resources res(PAIRLINK_ASSET_DIR);
  auto renderer = engine::Renderer::CreateOffscreen(720, 1280, res);
  ASSERT_TRUE(renderer);
  GameWorld world;
  ASSERT_TRUE(world.package);
  world.root.SetWindowSize(720, 1280);
  world.root.SetRenderer(renderer.get());
  // The root takes ownership; the plain pointers stay usable while the world lives.
  auto* right = static_cast<ui::GComponent*>(world.root.AddChild(world.Create("heng")));
  right->SetXY(300, 200);
  // Covers x 300 to 450, so the probe at 440 is lit and the one at 470 is not. The turned piece
  // covers 200 to 300, and the vertical one y 600 to 720.
  right->SetWidth(150);
  auto* left = static_cast<ui::GComponent*>(world.root.AddChild(world.Create("heng")));
  left->SetXY(300, 400);
  left->SetWidth(100);
  left->SetRotation(180);
  auto* down = static_cast<ui::GComponent*>(world.root.AddChild(world.Create("shu")));
  down->SetXY(100, 600);
  down->SetHeight(120);
  down->GetController("model")->SetSelectedIndex(2);
  renderer->Begin({0, 0, 0, 1});
  world.root.Draw(*renderer);
  renderer->End();
  // Pixels are packed with red in the top byte and alpha in the lowest. The mask drops alpha, so
  // against the black background any remaining colour means something was drawn.
  auto lit = [&](int x, int y) { return (renderer->ReadPixel(x, y) & 0xffffff00u) != 0; };
  EXPECT_TRUE(lit(310, 200));
  EXPECT_TRUE(lit(440, 200));
  EXPECT_FALSE(lit(470, 200)) << "past the grown width";
  EXPECT_FALSE(lit(300, 215)) << "the strip is centred on its point, 16 thick";
  EXPECT_TRUE(lit(210, 400)) << "turned: runs toward smaller x";
  EXPECT_FALSE(lit(310, 400));
  EXPECT_TRUE(lit(100, 700));
  EXPECT_FALSE(lit(100, 740));
  std::uint32_t demo = renderer->ReadPixel(100, 700);
  EXPECT_GT((demo >> 24) & 0xff, ((demo >> 16) & 0xff) + 60) << "demonstration line is red";
}

}  // namespace
