// Definition loading: every fault is one log line and an empty effect; the shipped files load.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/effects/particles/ParticleDef.h"
#include "framework/tables/EffectTableMgr.h"
#include "tests/framework/tables/DataTestSupport.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl {
namespace {

using engine::LogLevel;

// The fault is a fragment that is looked up in the logged text, so the rest of a message may
// change without breaking the test.
struct BadCase {
  const char* json;
  const char* fault;
};

TEST(ParticleDef, BadDefinitionsAreEmptyWithTheFaultLogged) {
  // Each row isolates one fault. Rows about other keys give a rate of 5, or a burst, so that the
  // "emits nothing" check does not answer in their place. Misspelt keys such as "lifetim" must be
  // refused, not skipped, or a typing error would silently leave a default in force.
  const BadCase cases[] = {
      {"{", "not valid JSON"},
      {"[1,2]", "top level is not an object"},
      {R"({"emitters": []})", "no emitter and no trail"},
      {R"({"emitter": []})", "unknown key \"emitter\""},
      {R"({"emitters": [{"rate": 5, "lifetim": 1}]})", "unknown key \"lifetim\""},
      {R"({"emitters": [{"duration": 1}]})", "emits nothing"},
      {R"({"emitters": [{"rate": 5, "lifetime": [2, 1]}]})", "min above max"},
      {R"({"emitters": [{"rate": 5, "maxParticles": 0}]})", "\"maxParticles\" out of range"},
      {R"({"emitters": [{"rate": 5, "maxParticles": 1.5}]})", "\"maxParticles\" is not an integer"},
      {R"({"emitters": [{"rate": 5, "startColor": "red"}]})", "is not #rrggbb"},
      {R"({"emitters": [{"rate": 5, "startColor": []}]})", "list is empty"},
      {R"({"emitters": [{"rate": 5, "blend": "screen"}]})", "\"blend\" must be"},
      {R"({"emitters": [{"duration": 1, "bursts": [{"time": 2, "count": 3}]}]})", "after the end of the cycle"},
      {R"({"emitters": [{"bursts": [{"time": 0}]}]})", "\"count\" missing"},
      {R"({"emitters": [{"rate": 5, "gravity": [0]}]})", "\"gravity\" must be [x, y]"},
      {R"({"emitters": [{"rate": -1}]})", "\"rate\" out of range"},
      {R"({"emitters": [{"rate": 5, "shape": "cone"}]})", "\"shape\" must be"},
      {R"({"emitters": [], "trail": {"startWidth": "wide"}})", "\"startWidth\" is not a number"},
  };
  for (const auto& c : cases) {
    // A new capture for each row keeps a line logged for one case from satisfying the next.
    test::LogCapture log;
    EffectDef def = ParseEffectDef(c.json, "Effect/test.json");
    EXPECT_TRUE(def.Empty()) << c.json;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.fault)) << c.json << " should log: " << c.fault;
    // The second argument of ParseEffectDef serves as the source name in the log, which tells a
    // reader which definition to mend.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Effect/test.json")) << c.json;
  }
}

TEST(ParticleDef, ReadsEveryField) {
  test::LogCapture log;
  // Neighbouring values differ, as in gravity [1, 2], position [4, 5] and size [8, 9], so a
  // swapped pair shows up in the checks below.
  EffectDef def = ParseEffectDef(R"({
    "trail": {"time": 0.5, "maxPoints": 10, "startWidth": 6, "endWidth": 1, "blend": "normal"},
    "emitters": [{"name": "a", "texture": "Effect/tex/dot.png", "blend": "additive", "space": "world",
      "maxParticles": 12, "delay": 0.1, "duration": 2, "loop": true, "rate": 3,
      "bursts": [{"time": 0.5, "count": 4}], "lifetime": [0.2, 0.4], "speed": 7, "angle": 45, "spread": 90,
      "gravity": [1, 2], "drag": 0.5, "startSize": [1, 2], "endSize": 3, "rotation": [0, 10], "spin": [-5, 5],
      "startColor": ["#ff0000", "#00ff0080"], "endColor": "#0000ff00", "position": [4, 5],
      "shape": "rect", "size": [8, 9], "stretch": 0.1}]})",
                                 "t.json");
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  // Stops the test here if the emitter is absent, because the next line takes a reference to
  // element 0.
  ASSERT_EQ(def.emitters.size(), 1u);
  const EmitterDef& e = def.emitters[0];
  EXPECT_EQ(e.blend, engine::BlendMode::Additive);
  EXPECT_EQ(e.space, ParticleSpace::World);
  EXPECT_EQ(e.maxParticles, 12);
  EXPECT_TRUE(e.loop);
  ASSERT_EQ(e.bursts.size(), 1u);
  EXPECT_EQ(e.bursts[0].count, 4);
  EXPECT_FLOAT_EQ(e.lifetime.max, 0.4f);
  // A single number stands for a range: "speed": 7 is read into a min and max pair, just like the
  // two-element lifetime.
  EXPECT_FLOAT_EQ(e.speed.min, 7);
  EXPECT_FLOAT_EQ(e.gravityY, 2);
  ASSERT_EQ(e.startColors.size(), 2u);
  // The last two of eight hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(e.startColors[1].a, 128.0 / 255, 1e-3);
  EXPECT_TRUE(e.hasEndColor);
  EXPECT_EQ(e.shape, EmitShape::Rect);
  EXPECT_FLOAT_EQ(e.height, 9);
  EXPECT_FLOAT_EQ(e.offsetY, 5);
  // No key in the JSON sets this flag; giving a trail object is what turns the trail on.
  EXPECT_TRUE(def.trail.enabled);
  EXPECT_EQ(def.trail.maxPoints, 10);
  EXPECT_FLOAT_EQ(def.trail.endWidth, 1);
  EXPECT_EQ(def.trail.blend, engine::BlendMode::Normal);
}

// The shipped effect files are the content the game plays: all must load clean, and every
// texture they name must exist.
TEST(ParticleDef, ShippedDefinitionsLoadClean) {
  // LoadEffectDef takes just a path, so the asset root has to be set through this GRoot, which
  // must live as long as the loads.
  ui::GRoot root;
  root.Packages().SetAssetRoot(PAIRLINK_ASSET_DIR);
  const char* paths[] = {"Effect/flareStar", "Effect/firework", "effect/fire_work", "Effect/ribbon_left",
                         "Effect/ribbon_right", "Effect/coin_sparkle", "Effect/Bom", "Effect/BoxBom",
                         "Effect/Block", "Effect/star_spark", "Effect/Smallstar_tx"};
  for (const char* path : paths) {
    test::LogCapture log;
    EffectDef def = LoadEffectDef(path);
    EXPECT_FALSE(def.Empty()) << path;
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << path;
    for (const auto& e : def.emitters) {
      // An emitter may go without a texture. Unskipped, the empty name would join to the asset
      // directory itself, which exists, and the check would pass without testing anything.
      if (e.texture.empty()) continue;
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(PAIRLINK_ASSET_DIR) / e.texture)) << e.texture;
    }
  }
}

TEST(ParticleDef, EveryEffectsTableEntryHasALoadableDefinition) {
  engine::AppConfig config;
  config.assetRoot = PAIRLINK_ASSET_DIR;
  config.prefsFile = ":memory:";
  engine::App app(config, std::make_unique<engine::HeadlessBackend>(), std::make_unique<engine::FakeDevice>("/tmp"));
  // The table manager is a singleton, so it is cleared to make the rows load through this App and
  // not carry over from another test.
  EffectTableMgr::Instance().Clear();
  const auto* rows = EffectTableMgr::Instance().GetAll();
  // The loop below dereferences the pointer, so a table that failed to load has to end the test
  // here.
  ASSERT_NE(rows, nullptr);
  // These rows are looked up by name, so renaming one in the table must fail here, even if its
  // definition still loads.
  for (const char* name : {"通用-喷彩带-左", "通用-喷彩带-右", "通用-金币上闪烁星星"})
    EXPECT_TRUE(EffectTableMgr::Instance().LoadEffect(name)) << name;
  for (const Effect& row : *rows) {
    test::LogCapture log;
    EXPECT_FALSE(LoadEffectDef(row.URL).Empty()) << row.Name;
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << row.Name;
  }
  // Clearing comes last because rows points at the manager's own data, which must not be read
  // afterwards.
  EffectTableMgr::Instance().Clear();
}

TEST(ParticleDef, MissingFileIsLoggedAndEmpty) {
  ui::GRoot root;
  root.Packages().SetAssetRoot(PAIRLINK_ASSET_DIR);
  test::LogCapture log;
  // The path is given without an extension; the loader adds ".json", as the logged name shows. A
  // missing file ends like a faulty one, in an empty definition and an error line.
  EXPECT_TRUE(LoadEffectDef("Effect/nothing_here").Empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Effect/nothing_here.json: not found"));
}

}  // namespace
}  // namespace pl
