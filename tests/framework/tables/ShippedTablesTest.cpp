// The tables shipped under assets/cfg/ load through their managers without a logged error,
// with one row per key, and the rows the game looks up by name or sort exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/App.h"
#include "engine/headless/HeadlessBackend.h"
#include "framework/tables/BgImagesManager.h"
#include "framework/tables/EffectTableMgr.h"
#include "framework/tables/ImagesManager.h"
#include "framework/tables/SoundTableMgr.h"
#include "framework/tables/TaskTableMgr.h"
#include "tests/framework/tables/DataTestSupport.h"

namespace pl {
namespace {

using engine::LogLevel;

// Reads the real asset folder, but keeps device data in a temporary folder and prefs in memory.
class ShippedTables : public ::testing::Test {
protected:
  ShippedTables() {
    engine::AppConfig config;
    config.assetRoot = PAIRLINK_ASSET_DIR;
    config.dataPath = dir.File("data");
    config.prefsFile = ":memory:";
    app = std::make_unique<engine::App>(config, std::make_unique<engine::HeadlessBackend>(),
                                        std::make_unique<engine::FakeDevice>(dir.File("data")));
  }
  // Tells whether a table is part of the assets, so that an optional one can be skipped.
  static bool Ships(const char* name) {
    return std::filesystem::exists(std::filesystem::path(PAIRLINK_ASSET_DIR) / "cfg" / (std::string(name) + ".txt"));
  }
  template <typename Mgr>
  void ExpectLoadsClean(Mgr& mgr) {
    // Capturing starts before GetAll, so errors logged while the rows load are counted.
    test::LogCapture log;
    const auto* rows = mgr.GetAll();
    ASSERT_NE(rows, nullptr) << mgr.GetTableName();
    EXPECT_FALSE(rows->empty()) << mgr.GetTableName();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << mgr.GetTableName();
    std::set<std::int32_t> keys;
    // insert reports false for a key already in the set, which is how a repeated ID is found and
    // named.
    for (const auto& row : *rows) EXPECT_TRUE(keys.insert(row.Key()).second) << mgr.GetTableName() << " ID " << row.Key();
  }

  // Declared before the app, whose construction needs its path and which is destroyed first.
  test::TempDir dir;
  std::unique_ptr<engine::App> app;
};

TEST_F(ShippedTables, SoundTableClipsResolve) {
  SoundTableMgr sounds;
  ExpectLoadsClean(sounds);
  // Looking a clip up by name must lead back to the same row, so two rows sharing a name but not a
  // URL would fail here.
  for (const Sound& row : *sounds.GetAll()) EXPECT_EQ(sounds.LoadClip(row.Name), row.URL) << row.Name;
}

TEST_F(ShippedTables, PictureSetsAndBackgrounds) {
  ImagesManager images;
  ExpectLoadsClean(images);
  for (const Images& row : *images.GetAll()) EXPECT_NE(images.GetDataForSort(row.Sort), nullptr) << row.ID;
  BgImagesManager backgrounds;
  ExpectLoadsClean(backgrounds);
  EXPECT_FALSE(backgrounds.GetPtDatas().empty());  // some backgrounds are jigsaw pictures
}

TEST_F(ShippedTables, TasksAndEffectsWhenShipped) {
  // A table that is not shipped is no failure, but one that is must load cleanly.
  if (Ships("Task")) {
    TaskTableMgr tasks;
    ExpectLoadsClean(tasks);
  }
  if (Ships("effects")) {
    EffectTableMgr effects;
    ExpectLoadsClean(effects);
  }
}

}  // namespace
}  // namespace pl
