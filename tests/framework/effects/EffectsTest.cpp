// The pooled effects: placement, release times, reuse of the visual, Reset, and the
// floating texts, rocket, flight path and block effect.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/ScreenInfo.h"
#include "framework/effects/BlockEffect.h"
#include "framework/effects/Firework.h"
#include "framework/effects/FlareStar.h"
#include "framework/effects/FlyPath.h"
#include "framework/effects/Lipao.h"
#include "framework/effects/PopTxt.h"
#include "framework/effects/UIRocket.h"
#include "framework/effects/VictoryEffect.h"
#include "framework/pool/ObjectPool.h"
#include "framework/tables/EffectTableMgr.h"
#include "tests/framework/effects/EffectTestSupport.h"
#include "ui/GGraph.h"
#include "ui/GTextField.h"

namespace pl {
namespace {

using engine::LogLevel;

// The inherited root and Advance place the effects and run their time. The helpers below add the
// pool count, a parent for floating texts, and access to a label's text.
class PooledEffects : public test::EffectsFixture {
protected:
  // A type that has no pool yet counts as 0, so a test may take the count before the type's first
  // Play.
  template <typename T>
  int FreeCount() {
    PoolBase* pool = ObjectPool::Instance().FindPool<T>();
    return pool ? pool->FreeCount() : 0;
  }
  // The root takes ownership of the panel; the returned pointer only borrows it and stays valid
  // while the panel remains in the root.
  ui::GComponent* Panel() {
    return static_cast<ui::GComponent*>(root.AddChild(std::make_unique<ui::GComponent>()));
  }
  // The child is not checked for null, so the name must exist in the label.
  static std::string Title(ui::GComponent* label, const char* name) { return label->GetChild(name)->Text(); }
};

TEST_F(PooledEffects, LipaoPlaysAtItsPlaceAndIsReleasedAfterFiveSeconds) {
  // Taken before the play, so free + 1 after the release means that this play added an instance:
  // from 0 idle, one play and its release leave 1. Taking an idle instance and returning it would
  // leave the count unchanged.
  int free = FreeCount<Lipao>();
  Lipao* fx = Lipao::Play(360, 500, 100, 100);
  EffectObject* v = fx->Visual();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Parent(), &root);
  EXPECT_EQ(v->RenderLayer(), 5) << "drawn with the windows, in front of them";
  EXPECT_EQ(root.GetChildIndex(v), root.NumChildren() - 1);
  EXPECT_EQ(v->Position(), (ui::Vec2{360, 500}));
  EXPECT_FLOAT_EQ(v->ScaleX(), 100);
  Advance(0.5f);
  EXPECT_GT(v->Particles().ParticleCount(), 0);
  // 0.5 + 4.4 puts the clock at 4.9 s, just before the release; the next 0.2 s takes it to 5.1 s,
  // just after.
  Advance(4.4f);
  EXPECT_FALSE(fx->_Reseted);
  Advance(0.2f);
  EXPECT_TRUE(fx->_Reseted);
  EXPECT_EQ(FreeCount<Lipao>(), free + 1);
  // Place and scale differ from the first play, so the position check below shows that a reused
  // visual is placed anew and does not keep its old spot.
  Lipao* again = Lipao::Play(10, 20, 50, 50);
  EXPECT_EQ(again, fx) << "the pool hands the same instance back";
  EXPECT_EQ(again->Visual(), v) << "and its visual is reused, not loaded again";
  EXPECT_EQ(v->Position(), (ui::Vec2{10, 20}));
  // Runs the second play past its five seconds too, so its instance is back in the pool when the
  // test ends.
  Advance(5.1f);
}

TEST_F(PooledEffects, FlareStarFliesWithNegatedYAndReleasesOnLanding) {
  FlareStar* fx = FlareStar::Play(100, -200, 500, -900);
  EffectObject* v = fx->Visual();
  ASSERT_NE(v, nullptr);
  // Only y changes sign: the start (100, -200) is shown at (100, 200), and the target (500, -900)
  // is reached at (500, 900).
  EXPECT_EQ(v->Position(), (ui::Vec2{100, 200}));
  EXPECT_FLOAT_EQ(v->ScaleX(), 4);
  Advance(0.5f);
  EXPECT_GT(v->Particles().TrailPointCount(), 1);
  EXPECT_FALSE(fx->_Reseted);
  // At 0.5 s the star was still in flight; 1.05 s is past the landing, which releases it without a
  // call from the test.
  Advance(0.55f);
  EXPECT_TRUE(fx->_Reseted);
  EXPECT_EQ(v->Position(), (ui::Vec2{500, 900}));
  EXPECT_EQ(v->Particles().TrailPointCount(), 0) << "Reset clears the trail";
  EXPECT_FALSE(v->Particles().IsEmitting()) << "and stops the particle systems";
  int trail = v->Particles().TrailPointCount();
  // Further frames on the released visual must not record new trail points, or the next flight
  // would start with a streak from the old place.
  Advance(0.2f);
  EXPECT_EQ(v->Particles().TrailPointCount(), trail) << "the trail stays off after the release";
}

TEST_F(PooledEffects, FireworkStaysUntilItsTakerReleasesIt) {
  Firework* fx = Firework::Play();
  EffectObject* v = fx->Visual();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Position(), (ui::Vec2{360 + 20, 640 + 64}));
  // Ten seconds without a release show that no timer ends this effect; whoever called Play has to
  // call Release.
  Advance(10);
  EXPECT_FALSE(fx->_Reseted);
  EXPECT_TRUE(v->Visible());
  EXPECT_GT(v->Particles().ParticleCount(), 0) << "it loops while shown";
  fx->Release();
  EXPECT_TRUE(fx->_Reseted);
  EXPECT_FALSE(v->Visible());
  // The parking place is counted from (360, 640), not from the shown place with its offset of 20
  // and 64, so it is (5360, -4360).
  EXPECT_EQ(v->Position(), (ui::Vec2{360 + 5000, 640 - 5000}));
  EXPECT_EQ(v->Particles().ParticleCount(), 0);
}

TEST_F(PooledEffects, MissingResourceHasNoVisualButIsReleasedOnTime) {
  // An asset root that does not exist makes the load fail. Play must still return an instance
  // whose release timer runs, or callers would get null and the pool would lose it.
  root.Packages().SetAssetRoot("/nonexistent");
  // Capturing starts before Play because the failed load is logged during that call.
  test::LogCapture log;
  Lipao* fx = Lipao::Play(0, 0, 1, 1);
  EXPECT_EQ(fx->Visual(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Effect/firework.json"));
  Advance(5.1f);
  EXPECT_TRUE(fx->_Reseted);
  log.Lines();
  // The count before the second play is the baseline: an equal count afterwards means that the
  // failed load was remembered and logged nothing new.
  std::size_t errors = log.Count(LogLevel::Error);
  Lipao::Play(0, 0, 1, 1);
  EXPECT_EQ(log.Count(LogLevel::Error), errors) << "a missing resource is not retried on every play";
  Advance(5.1f);
}

TEST_F(PooledEffects, VictoryCannonsComeFromTheEffectsTable) {
  auto device = std::make_unique<engine::FakeDevice>("/tmp");
  engine::AppConfig config;
  config.assetRoot = PAIRLINK_ASSET_DIR;
  config.prefsFile = ":memory:";
  engine::App app(config, std::make_unique<engine::HeadlessBackend>(), std::move(device));
  // The table manager is a singleton and outlives this App, so it is cleared here, before the
  // first lookup, and again at the end. Rows are then neither taken over from another test nor
  // left behind for one.
  EffectTableMgr::Instance().Clear();
  test::LogCapture log;
  Victory_Left* left = Victory_Left::Play(0, 640, 100, 100);
  Victory_Right* right = Victory_Right::Play(720, 640, 100, 100);
  ASSERT_NE(left->Visual(), nullptr);
  ASSERT_NE(right->Visual(), nullptr);
  // The visual is named after its resource path, which shows that each side got its own table row.
  EXPECT_EQ(left->Visual()->Name(), "Effect/ribbon_left");
  EXPECT_EQ(right->Visual()->Name(), "Effect/ribbon_right");
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  // 29.9 s and then 30.1 s bracket the release, so the cannons run for about thirty seconds.
  Advance(29.9f, 0.1f);
  EXPECT_FALSE(left->_Reseted);
  Advance(0.2f, 0.1f);
  EXPECT_TRUE(left->_Reseted);
  EXPECT_TRUE(right->_Reseted);
  EXPECT_FALSE(left->Visual()->Visible());

  ui::GGraph graph;
  // The effect is found by its table name, becomes the graph's content and is also returned. An
  // unknown name gives null and an error line that carries the name.
  ParticleContent* sparkle = effects::AttachTableEffect(&graph, "通用-金币上闪烁星星");
  ASSERT_NE(sparkle, nullptr);
  EXPECT_EQ(graph.Content(), sparkle);
  EXPECT_EQ(sparkle->System().Def().source, "Effect/coin_sparkle.json");
  EXPECT_EQ(effects::AttachTableEffect(&graph, "no such effect"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "没查到：no such effect"));
  EffectTableMgr::Instance().Clear();
}

TEST_F(PooledEffects, PopTxtStyleChoosesTheTextAndDirectionTheDrift) {
  struct Case {
    int style;
    const char* title;
    int direction;
    float endY;
  };
  // Each text starts at y 300, so endY 230 is a rise of 70 and 370 a drop of 70: directions 1, 3
  // and -1 rise, 2 and 0 drop. Style 9 is outside 0 to 3 and uses title4, as style 0 does.
  const Case cases[] = {{0, "title4", 1, 230}, {1, "title1", 2, 370}, {2, "title2", 3, 230},
                        {3, "title3", 0, 370}, {9, "title4", -1, 230}};
  for (const Case& c : cases) {
    ui::GComponent* panel = Panel();
    PopTxt* fx = PopTxt::Play(200, 300, "+30", 0.5f, c.style, panel, c.direction);
    ui::GComponent* label = fx->Visual();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Parent(), panel);
    EXPECT_EQ(label->RenderLayer(), 9);
    EXPECT_FALSE(label->Touchable());
    EXPECT_TRUE(label->PivotAsAnchor());
    // The label starts at scale 0 and has grown to 1 by the check at 1.7 s.
    EXPECT_FLOAT_EQ(label->ScaleX(), 0);
    EXPECT_EQ(Title(label, c.title), "+30") << "style " << c.style;
    // At 1.7 s the drift and the fade are over but the hold is not, so the text is invisible yet
    // still out of the pool; 2.25 s is past the hold.
    Advance(1.7f);
    EXPECT_FLOAT_EQ(label->Y(), c.endY) << "direction " << c.direction;
    EXPECT_FLOAT_EQ(label->ScaleX(), 1);
    EXPECT_FLOAT_EQ(label->Alpha(), 0);
    EXPECT_FALSE(fx->_Reseted);
    Advance(0.55f);
    EXPECT_TRUE(fx->_Reseted) << "released after the fade plus the hold";
    EXPECT_EQ(label->Parent(), nullptr);
    EXPECT_EQ(label->Position(), (ui::Vec2{-5000, -5000}));
    // Each style writes to its own title, so a title left filled would show its old text when the
    // label is reused for another style.
    EXPECT_EQ(Title(label, c.title), "");
  }
}

TEST_F(PooledEffects, Pop2TxtRisesByItsHeightIndex) {
  // The rise peaks in the middle, at 80 for index 2, and falls off evenly to 60 at 0 and 4. An
  // index outside 0 to 4, negative ones included, does not rise.
  const std::pair<int, float> rises[] = {{0, 60}, {1, 70}, {2, 80}, {3, 70}, {4, 60}, {5, 0}, {7, 0}, {-1, 0}};
  for (auto [index, rise] : rises) {
    ui::GComponent* panel = Panel();
    Pop2Txt* fx = Pop2Txt::Play(300, 500, "no video", 0.5f, panel, index);
    // Red has green 0, so the check for green 1 after the release can pass only if Reset restored
    // the colour.
    fx->SetColor({1, 0, 0, 1});
    ui::GComponent* label = fx->Visual();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Title(label, "title1"), "no video");
    EXPECT_GT(label->RenderLayer(), ScreenInfo::WndLayer) << "above the open windows";
    Advance(0.96f);
    EXPECT_FLOAT_EQ(label->Y(), 500 - rise) << "index " << index;
    // 0.96 + 1.5 = 2.46 s is still within the hold; the next half second, up to 2.96 s, ends it.
    Advance(1.5f);
    EXPECT_FALSE(fx->_Reseted);
    Advance(0.5f);
    EXPECT_TRUE(fx->_Reseted);
    EXPECT_EQ(Title(label, "title1"), "");
    EXPECT_FLOAT_EQ(label->GetChild("title1")->GetColor()->g, 1) << "Reset makes the text white again";
  }
}

TEST_F(PooledEffects, FloatingTextWhoseParentDiesIsStillReleased) {
  // The panel is not put under the root, so this pointer is its sole owner and reset() below
  // destroys it, together with the label inside.
  auto panel = std::make_unique<ui::GComponent>();
  PopTxt* fx = PopTxt::Play(0, 0, "x", 0, 1, panel.get(), 1);
  ASSERT_NE(fx->Visual(), nullptr);
  panel.reset();
  // The instance outlives its label, so Visual must answer null here and not a pointer to the
  // destroyed label.
  EXPECT_EQ(fx->Visual(), nullptr);
  Advance(1.8f);
  EXPECT_TRUE(fx->_Reseted);
  PopTxt* again = PopTxt::Play(0, 0, "y", 0, 1, Panel(), 1);
  EXPECT_NE(again->Visual(), nullptr) << "a new label is made for the next play";
  Advance(1.8f);
}

TEST_F(PooledEffects, RocketFliesTheCurveAndCallsBackAtTheEnd) {
  int calls = 0;
  UIRocket* rocket = UIRocket::Play({100, 1000}, {500, 300}, [&] { ++calls; });
  ui::GComponent* box = rocket->Visual();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->Visible());
  Vec2 target = UIRocket::Target({500, 300}, {60, 100});
  // The target moves the box by half its size so that its centre lands on the end point: 500 -
  // 60/2 = 470 and 300 - 100/2 = 250.
  EXPECT_EQ(target, (Vec2{470, 250}));
  Vec2 control = UIRocket::ControlPoint({100, 1000}, target);
  // u = (370, -750) / |.|, p = (u.y, -u.x): the bend goes 150 to the side.
  float len = std::hypot(370.0f, -750.0f);
  // From the midpoint (285, 625) the control point goes 10 along the flight and 150 across it.
  // With len about 836.3 this gives roughly (154.9, 549.7).
  EXPECT_NEAR(control.x, 285 + 10 * 370 / len + 150 * (-750 / len), 1e-3);
  EXPECT_NEAR(control.y, 625 + 10 * -750 / len + 150 * (-370 / len), 1e-3);
  Advance(0.1f);
  float heading = box->GetChild("_Image")->Rotation();
  // atan2 gives radians; 57.29578 turns them into degrees, and 45 is the fixed offset between the
  // flight's heading and the image's rotation.
  float expected = std::atan2(target.y - box->Y(), target.x - box->X()) * 57.29578f + 45;
  EXPECT_NEAR(heading, expected, 8) << "the image turns toward the target as it flies";
  // A segment ends at the earliest on the next frame: 60 segments take 60 frames.
  Advance(0.85f);
  EXPECT_EQ(calls, 0);
  Advance(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(rocket->_Reseted);
  EXPECT_FALSE(box->Visible());
  EXPECT_NEAR(box->X(), 470, 1e-3);
}

TEST_F(PooledEffects, RocketWithStartOnTargetHasNoBend) {
  Vec2 target = UIRocket::Target({430, 350}, {60, 100});
  EXPECT_EQ(target, (Vec2{400, 300}));
  // Start and target coincide, so the direction has length 0 and cannot be normalised. The control
  // point must then be the start itself, not a NaN from a division by zero.
  EXPECT_EQ(UIRocket::ControlPoint({400, 300}, target), (Vec2{400, 300}));
  int calls = 0;
  UIRocket* rocket = UIRocket::Play({400, 300}, {430, 350}, [&] { ++calls; });
  Advance(0.5f);
  EXPECT_EQ(rocket->Visual()->Position(), (ui::Vec2{400, 300})) << "every point of the path is the start";
  // Even a flight that goes nowhere takes its full time, and its callback comes at the end as
  // usual.
  Advance(0.6f);
  EXPECT_EQ(calls, 1);
}

TEST_F(PooledEffects, FlyPathStepsEverySegmentThenFinishes) {
  ui::GObject* obj = root.AddChild(std::make_unique<ui::GGraph>());
  std::vector<int> steps;
  int done = 0;
  // Three points at 0.1 s a segment take about 0.3 s, so the 0.5 s below leaves room for frame
  // rounding.
  FlyPath::FlySigleCbv(obj, {{10, 0}, {20, 0}, {20, 30}}, 0, [&] { ++done; },
                       [&](int i) {
                         // The step callback may report one segment on several frames, so an index
                         // is recorded only when it changes; the list then shows the order of the
                         // segments.
                         if (steps.empty() || steps.back() != i) steps.push_back(i);
                       },
                       0.1f);
  Advance(0.5f);
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(obj->Position(), (ui::Vec2{20, 30}));
  test::LogCapture log;
  // Index 3 lies past the single point, and the next call has no object. Each adds one callback to
  // the one already counted, which makes 3.
  FlyPath::FlySigleCbv(obj, {{1, 1}}, 3, [&] { ++done; }, nullptr, 0.1f);
  FlyPath::FlySigleCbv(nullptr, {{1, 1}}, 0, [&] { ++done; }, nullptr, 0.1f);
  Advance(0.3f);
  EXPECT_EQ(done, 3) << "a flight that cannot start still ends with its callback";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "FlyPath: point index out of range"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "FlyPath: the object is gone"));
}

// A rocket whose flight breaks off (its visual gone mid-air, or its tween killed) still goes
// back to the pool and calls back, once.
TEST_F(PooledEffects, RocketWhoseFlightFailsStillReturnsAndCallsBack) {
  for (bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "tween killed" : "visual disposed");
    int calls = 0;
    UIRocket* rocket = UIRocket::Play({100, 1000}, {500, 300}, [&] { ++calls; });
    // Taken after Play, so free + 1 below is the return of this very rocket, whether or not others
    // lie idle in the pool.
    const int free = FreeCount<UIRocket>();  // the rocket is out
    ui::GComponent* box = rocket->Visual();
    ASSERT_NE(box, nullptr);
    Advance(0.1f);
    if (killed)
      root.Tweens().Kill(box);
    else
      box->Dispose();
    // Well past the one-second flight, so a second callback or a second return to the pool would
    // show in the counts.
    Advance(1.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(rocket->_Reseted);
    EXPECT_EQ(FreeCount<UIRocket>(), free + 1);
  }
}

TEST_F(PooledEffects, BlockEffectFillsBothGraphsOnlyWhenTheFirstExists) {
  // Builds a component that has the second graph in both variants and the first only on request,
  // which leaves the first as the sole difference.
  auto make = [](bool withFirst) {
    auto comp = std::make_unique<ui::GComponent>();
    if (withFirst) comp->AddChild(std::make_unique<ui::GGraph>())->SetName("imgEffect1");
    comp->AddChild(std::make_unique<ui::GGraph>())->SetName("imgEffect2");
    return comp;
  };
  auto with = make(true), without = make(false);
  // Attach returns the number of graphs it filled. A missing first graph gives 0 and leaves the
  // second empty, and a null component gives 0 as well.
  EXPECT_EQ(BlockEffect::Attach(with.get()), 2);
  EXPECT_NE(with->GetChildAs<ui::GGraph>("imgEffect1")->Content(), nullptr);
  EXPECT_NE(with->GetChildAs<ui::GGraph>("imgEffect2")->Content(), nullptr);
  // Each graph gets a content object of its own; one shared object could not belong to both.
  EXPECT_NE(with->GetChildAs<ui::GGraph>("imgEffect1")->Content(), with->GetChildAs<ui::GGraph>("imgEffect2")->Content());
  EXPECT_EQ(BlockEffect::Attach(without.get()), 0);
  EXPECT_EQ(without->GetChildAs<ui::GGraph>("imgEffect2")->Content(), nullptr);
  EXPECT_EQ(BlockEffect::Attach(nullptr), 0);
}

}  // namespace
}  // namespace pl
