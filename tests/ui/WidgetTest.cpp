/*
 * Tests the widgets that show a value, a picture or hosted content: how a progress bar turns its
 * value into a width, how a loader fits and replaces what it loads, and how long a graph keeps its
 * content alive. Time moves only through the root's Update, which drives both the bar's tween and
 * the hosted content. The loader tests also count logged errors, as a failed load reports itself
 * there and leaves the loader empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "ui/GGraph.h"
#include "ui/GLoader.h"
#include "ui/GProgressBar.h"

namespace ui {
namespace {

TEST(ProgressBarTest, BarWidthAndTitleFollowTheValue) {
  test::UiWorld w;
  auto obj = w.root.Packages().CreateObject("Sample", "Bar");
  auto* pb = static_cast<GProgressBar*>(w.root.AddChild(std::move(obj)));
  GObject* bar = pb->GetChild("bar");
  struct Case { float value; float width; const char* title; };
  // The bar is 400 wide at its maximum of 20, so 5 gives 5 / 20 x 400 = 100. The width is held
  // between 0 and 400, while the title shows the value as it was set.
  const Case cases[] = {{0, 0, "0/20"}, {5, 100, "5/20"}, {20, 400, "20/20"}, {30, 400, "30/20"}, {-3, 0, "-3/20"}};
  for (const Case& c : cases) {
    pb->SetValue(c.value);
    EXPECT_FLOAT_EQ(bar->Width(), c.width) << c.value;
    EXPECT_EQ(pb->GetChild("title")->Text(), c.title);
  }
  pb->SetValue(0);
  pb->TweenValue(10, 1);
  w.root.Update(0.5f);
  EXPECT_FLOAT_EQ(pb->Value(), 5);
  pb->TweenValue(20, 1);  // replaces the running tween, starting where the bar is
  // The second tween starts at 5, so half way it stands at 5 + 15 / 2 = 12.5.
  w.root.Update(0.5f);
  EXPECT_FLOAT_EQ(pb->Value(), 12.5f);
  w.root.Update(1);
  EXPECT_FLOAT_EQ(pb->Value(), 20);
  EXPECT_FALSE(w.root.IsAnimating());
}

TEST(LoaderTest, FillModesPlaceTheImage) {
  test::UiWorld w;
  GLoader l;
  l.SetSize(100, 50);
  l.SetURL("ui://Sample/star");  // 24 x 24
  struct Case { FillType fill; engine::RectF rect; };
  // Scale takes the smaller ratio, 50 / 24, and gives 50 x 50. ScaleNoBorder takes the larger, 100
  // / 24, and gives 100 x 100, which overflows the height. ScaleFree stretches each axis by
  // itself.
  const Case cases[] = {
      {FillType::None, {0, 0, 24, 24}},
      {FillType::Scale, {0, 0, 50, 50}},
      {FillType::ScaleMatchWidth, {0, 0, 100, 100}},
      {FillType::ScaleFree, {0, 0, 100, 50}},
      {FillType::ScaleNoBorder, {0, 0, 100, 100}},
  };
  for (const Case& c : cases) {
    l.SetFill(c.fill);
    engine::RectF r = l.ContentRect();
    EXPECT_FLOAT_EQ(r.w, c.rect.w) << static_cast<int>(c.fill);
    EXPECT_FLOAT_EQ(r.h, c.rect.h) << static_cast<int>(c.fill);
  }
  l.SetFill(FillType::Scale);
  l.SetAlign(engine::TextAlign::Center);
  // Centring splits the free width: (100 - 50) / 2 = 25.
  EXPECT_FLOAT_EQ(l.ContentRect().x, 25);

  // A component url makes the component the loader's content.
  l.SetURL("ui://Other/Badge");
  ASSERT_TRUE(l.Content());
  EXPECT_EQ(l.Content()->ResourceURL(), "ui://Other/Badge");
  // Starts here so that only errors of the loads below are counted. The unknown item must also
  // drop the component shown before.
  test::LogCapture log;
  l.SetURL("ui://Sample/none");
  EXPECT_FALSE(l.Content());
  EXPECT_EQ(log.errors.size(), 1u);
  l.SetURL("UI/Other/dot.png");  // a plain resource path
  // The picture is 8 wide by itself; the Scale fill set above enlarges it to 50.
  EXPECT_FLOAT_EQ(l.ContentRect().w, 50);
}

TEST(LoaderTest, SavedFilesByAbsoluteAddressOnly) {
  test::UiWorld w;
  GLoader l;
  l.SetSize(100, 50);
  // The path is made absolute and freed of ".." parts, the form the loader accepts.
  const std::string dot = std::filesystem::absolute(test::DataDir() + "/UI/Other/dot.png").lexically_normal().string();
  l.SetURL("file://" + dot);
  EXPECT_FLOAT_EQ(l.ContentRect().w, 8);  // the dot's own size
  const std::string dir = std::filesystem::path(dot).parent_path().string();
  // The second address leads to the existing dot picture, yet is refused for its ".." part. The
  // others are relative, missing and empty.
  for (const std::string& bad : std::vector<std::string>{"file://UI/Other/dot.png", "file://" + dir + "/../Other/dot.png",
                                 "file://" + dir + "/missing.png", std::string("file://")}) {
    // A fresh capture for each address keeps the count at one error per failed load.
    test::LogCapture log;
    l.SetURL(bad);
    EXPECT_FLOAT_EQ(l.ContentRect().w, 0) << bad;
    EXPECT_EQ(log.errors.size(), 1u) << bad;
  }
}

struct CountingContent : IGraphContent {
  // The counter lives outside because the graph owns and deletes this object; it must outlive the
  // content.
  explicit CountingContent(int& destroyed) : destroyed_(destroyed) {}
  ~CountingContent() override { ++destroyed_; }
  void Update(float dt) override { time += dt; }
  void Draw(engine::Renderer&, const engine::Affine&, const engine::DrawStyle&, float, float) override {}
  float time = 0;
  int& destroyed_;
};

TEST(GraphTest, HostedContentIsUpdatedWhileTheGraphLives) {
  test::UiWorld w;
  auto* g = static_cast<GGraph*>(w.root.AddChild(std::make_unique<GGraph>()));
  int destroyed = 0;
  auto content = std::make_unique<CountingContent>(destroyed);
  // Kept for reading the time after ownership has moved to the graph; it is invalid once the graph
  // has destroyed the content.
  CountingContent* raw = content.get();
  g->SetContent(std::move(content));
  w.root.Update(0.25f);
  w.root.Update(0.25f);
  EXPECT_FLOAT_EQ(raw->time, 0.5f);
  // Hosted content alone keeps the root animating, so its updates go on.
  EXPECT_TRUE(w.root.IsAnimating());
  g->Dispose();
  w.root.Update(0.25f);
  // Exactly one destruction by the end of the Update after Dispose.
  EXPECT_EQ(destroyed, 1);
  w.root.Update(0.25f);
  EXPECT_FALSE(w.root.IsAnimating());
}

}  // namespace
}  // namespace ui
