/*
 * Checks the table managers against small tab-separated tables written into a test app. A test
 * writes its assets, builds a manager as a local and queries it; the first query loads the table,
 * so the files must be there by then, except where a failed load is the subject. The rows are
 * chosen for their edges: repeated IDs and names, missing or empty paths, several rows with one
 * sort value. The last test needs no table and checks the readings PtUnit derives from its piece
 * count.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/tables/BgImagesManager.h"
#include "framework/tables/EffectTableMgr.h"
#include "framework/tables/ImagesManager.h"
#include "framework/tables/SoundTableMgr.h"
#include "framework/tables/TaskTableMgr.h"
#include "tests/framework/tables/DataTestSupport.h"

namespace pl {
namespace {

using engine::LogLevel;
using test::LogCapture;

class TableMgrTest : public ::testing::Test {
protected:
  // gtest builds a new fixture for each test, so each one has its own app. Managers are locals of
  // the test bodies and are destroyed before it.
  test::DataApp app;
};

TEST_F(TableMgrTest, FirstKeyLookupLoadsAndLaterDuplicateWins) {
  // Two heading lines come first, remarks and then the field names; data starts at the third. ID 1
  // appears twice, with "click" and then "other".
  app.WriteAsset("cfg/Sound.txt",
                 "编号\t名称\t路径\nID\tName\tURL\n1\tclick\tsounds/a\n2\tclick\tsounds/b\n1\tother\tsounds/c\n");
  app.WriteAsset("sounds/a.wav", "RIFF");
  app.WriteAsset("sounds/b.wav", "RIFF");
  SoundTableMgr sounds;
  const Sound* row = sounds.GetByKey(1);  // no GetAll before: the table loads here
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Name, "other");
  EXPECT_EQ(sounds.GetByKey(2)->URL, "sounds/b");
  EXPECT_EQ(sounds.GetByKey(3), nullptr);
  ASSERT_NE(sounds.GetAll(), nullptr);
  // The repeated ID replaces a row only in the key lookup: the list keeps all three rows, both
  // with ID 1 included.
  EXPECT_EQ(sounds.GetAll()->size(), 3u);
  // Name lookups scan in table order: the first "click" row wins.
  EXPECT_EQ(sounds.LoadClip("click"), "sounds/a");
  EXPECT_EQ(sounds.LoadClip("none"), std::nullopt);
}

TEST_F(TableMgrTest, LoadClipNeedsAnAudioResource) {
  // One row per outcome: sounds/gone has no file, cfg/Sound exists but is this very table and not
  // audio, row 3 has an empty URL, and sfx/x is found as sfx/x.ogg. The answer is the URL as the
  // table has it, without the extension.
  app.WriteAsset("cfg/Sound", "c\nID\tName\tURL\n1\tmissing\tsounds/gone\n2\ttext\tcfg/Sound\n3\tempty\t\n4\togg\tsfx/x\n");
  app.WriteAsset("sfx/x.ogg", "OggS");
  SoundTableMgr sounds;
  EXPECT_EQ(sounds.LoadClip("missing"), std::nullopt);
  EXPECT_EQ(sounds.LoadClip("text"), std::nullopt);
  EXPECT_EQ(sounds.LoadClip("empty"), std::nullopt);
  EXPECT_EQ(sounds.LoadClip("ogg"), "sfx/x");
}

TEST_F(TableMgrTest, FailedLoadIsRetriedAtTheNextCall) {
  EffectTableMgr effects;
  {
    // The capture covers only the calls made while the table is missing. The error must name the
    // table, as the callers get just null or nullopt.
    LogCapture log;
    EXPECT_EQ(effects.GetAll(), nullptr);
    EXPECT_EQ(effects.GetByKey(1), nullptr);
    EXPECT_EQ(effects.LoadEffect("boom"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "effects"));
  }
  // The same manager is asked again, so a failure remembered from the calls above would show here.
  app.WriteAsset("cfg/effects.txt", "c\nID\tName\tURL\n1\tboom\tfx/boom\n2\tboom\tfx/other\n");
  ASSERT_NE(effects.GetAll(), nullptr);
  EXPECT_EQ(effects.LoadEffect("boom"), "fx/boom");
  EXPECT_EQ(effects.GetByKey(2)->URL, "fx/other");
}

// Overrides the table name and nothing else, which leaves the rest of TableMgr at its defaults.
class ClosedMgr : public TableMgr<Sound> {
public:
  std::string GetTableName() const override { return "Sound"; }
};

TEST_F(TableMgrTest, ClosedManagerAnswersNothing) {
  // The table is valid and present, so the null answers below come from the manager and not from a
  // missing file.
  app.WriteAsset("cfg/Sound.txt", "c\nID\tName\tURL\n1\ta\tb\n");
  ClosedMgr closed;
  EXPECT_EQ(closed.GetAll(), nullptr);
  EXPECT_EQ(closed.GetByKey(1), nullptr);
}

TEST_F(TableMgrTest, TaskRowsMapEveryColumn) {
  app.WriteAsset("cfg/Task.txt",
                 "编号\t名\t描述\t类\t星\t日\t奖\t整\t串\t共\t级\t成就\n"
                 "ID\tName\tDesc\tbType\tStarNum\tIsDaily\tReward\tIntParams\tStrParams\tUICoexist\tlv\tachievement\n"
                 "101\t通关\t通过{0}关\t2\t3\t1\t50\t10\ta,b\t1\t5\tach_101\n");
  TaskTableMgr tasks;
  const Task* t = tasks.GetTask(101);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Name, "通关");
  // The {0} stays in the text, and "a,b" below stays one string: loading neither fills in
  // placeholders nor splits lists.
  EXPECT_EQ(t->Desc, "通过{0}关");
  EXPECT_EQ(t->bType, 2);
  EXPECT_EQ(t->StarNum, 3);
  EXPECT_EQ(t->IsDaily, 1);
  EXPECT_EQ(t->Reward, 50);
  EXPECT_EQ(t->IntParams, 10);
  EXPECT_EQ(t->StrParams, "a,b");
  EXPECT_EQ(t->UICoexist, 1);
  EXPECT_EQ(t->lv, 5);
  EXPECT_EQ(t->achievement, "ach_101");
  EXPECT_EQ(tasks.GetTasks()->size(), 1u);
}

TEST_F(TableMgrTest, JigsawUnitsAndSortLookup) {
  app.WriteAsset("cfg/BgImages.txt", "c\nID\t_UnLockType\t_Params\n1\t0\t0\n4\t3\t0\n2\t1\t500\n9\t3\t0\n");
  app.WriteAsset("cfg/Images.txt", "c\nID\tSort\tResName\tImgName\n1\t2\tfruit\tF\n2\t1\tanimal\tA\n3\t1\tsea\tS\n");
  BgImagesManager bg;
  const std::vector<PtUnit> units = bg.GetPtDatas();
  // Only the rows with _UnLockType 3 become units, here IDs 4 and 9, in table order; types 0 and 1
  // are left out.
  EXPECT_EQ(units, (std::vector<PtUnit>{{4, 0}, {9, 0}}));
  EXPECT_EQ(bg.GetSingleData(2)->_Params, 500);
  EXPECT_EQ(bg.GetDatas()->size(), 4u);

  ImagesManager images;
  ASSERT_NE(images.GetDataForSort(1), nullptr);
  // Rows 2 and 3 both have Sort 1; the earlier one in the table is returned.
  EXPECT_EQ(images.GetDataForSort(1)->ResName, "animal");
  EXPECT_EQ(images.GetDataForSort(7), nullptr);
  EXPECT_EQ(images.GetSingleData(3)->ImgName, "S");
}

TEST(PtUnit, DerivedReadings) {
  struct Case {
    int pieces, cur;
    bool opened;
    int bar;
  };
  // The edge is 25 pieces: 24 is not opened, 25 is. _CurPtNum stops at 25, so 30 pieces still read
  // 25, while _RewardBar goes on to 30 and reads 0 at 99.
  const Case cases[] = {{0, 0, false, 0}, {24, 24, false, 24}, {25, 25, true, 25},
                        {30, 25, true, 30}, {99, 25, true, 0}};
  for (const Case& c : cases) {
    const PtUnit u{1, c.pieces};
    EXPECT_EQ(u._CurPtNum(), c.cur) << c.pieces;
    EXPECT_EQ(u._Opend(), c.opened) << c.pieces;
    EXPECT_EQ(u._RewardBar(), c.bar) << c.pieces;
  }
}

}  // namespace
}  // namespace pl
