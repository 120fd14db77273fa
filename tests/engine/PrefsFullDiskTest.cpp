// The store on a full disk: the last save on disk stays whole, the failure is logged once per
// change of state, and when space returns the next save writes everything that was pending.
#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "tests/engine/FullDisk.h"
#include "tests/engine/TestSupport.h"

namespace engine {
namespace {

TEST(PrefsFullDiskTest, FailedSavesKeepTheDiskIntactLogOnceAndResumeWithNothingLost) {
  test::FullDisk disk;
  test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite");
  {
    auto p = Prefs::Open(path);
    p->SetInt("KUVMaxNum", 3);
    p->SetString("lge", "English");
    ASSERT_TRUE(p->Save());
  }
  auto p = Prefs::Open(path);
  EXPECT_TRUE(p->IsSaving());
  disk.SetFull(true);
  test::LogCapture log;
  p->SetInt("KUVMaxNum", 4);
  p->DeleteKey("lge");
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(p->Save());
  EXPECT_GT(disk.RefusedWrites(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot save"));
  EXPECT_FALSE(p->IsSaving());
  EXPECT_TRUE(p->HasPending());
  EXPECT_EQ(p->GetInt("KUVMaxNum"), 4);
  {
    // Another reader meanwhile finds the last save, whole.
    test::LogCapture otherLog;
    auto other = Prefs::Open(path);
    EXPECT_EQ(other->GetInt("KUVMaxNum"), 3);
    EXPECT_EQ(other->GetString("lge"), "English");
    EXPECT_EQ(otherLog.Count(LogLevel::Error), 0u);
  }

  disk.SetFull(false);
  EXPECT_TRUE(p->Save());
  EXPECT_TRUE(p->IsSaving());
  EXPECT_FALSE(p->HasPending());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "again; nothing was lost"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  p.reset();
  auto reopened = Prefs::Open(path);
  EXPECT_EQ(reopened->GetInt("KUVMaxNum"), 4);
  EXPECT_FALSE(reopened->HasKey("lge"));
}

}  // namespace
}  // namespace engine
