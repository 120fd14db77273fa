/*
 * Checks that Prefs keeps saved values across a reopen and recovers when the file at its path is
 * unusable. Most tests write through one Prefs object, let it close at the end of a block or by
 * reset, then open the same path again and read what reached the disk. Two parameterized suites
 * put a damaged or foreign file at the path first and expect it to be moved aside. SQLite is also
 * called directly, to build such files and to hold a lock against a save.
 */
#include "engine/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/TestSupport.h"

namespace engine {
namespace {

class PrefsTest : public ::testing::Test {
protected:
  // Must stay declared before path, whose initializer calls dir.File: members are initialized in
  // declaration order. The folder is also destroyed after path.
  test::TempDir dir;
  std::string path = dir.File("prefs.sqlite");
};

TEST_F(PrefsTest, SavedValuesSurviveReopenUnsavedOnesDoNot) {
  {
    auto p = Prefs::Open(path);
    p->SetInt("RXCoin", 250);
    // Spells the smallest int, -2147483648, as an expression because 2147483648 itself does not
    // fit an int.
    p->SetInt("neg", -2147483647 - 1);
    p->SetFloat("_LastVersion", 1.25f);
    p->SetString("lge", "ChineseSimplified");
    p->SetString("empty", "");
    p->SetString("json", "[1,2,\"\\u4e2d\"]\n\t'quote'");
    EXPECT_EQ(p->GetInt("RXCoin"), 250) << "reads see unsaved writes";
    EXPECT_TRUE(p->HasPending());
    ASSERT_TRUE(p->Save());
    EXPECT_FALSE(p->HasPending());
    // These writes follow the save, and the block closes the store without another one, so the
    // reopen must find 250 and no "unsaved" key.
    p->SetInt("RXCoin", 999);
    p->SetInt("unsaved", 1);
  }
  auto p = Prefs::Open(path);
  EXPECT_EQ(p->GetInt("RXCoin"), 250);
  EXPECT_EQ(p->GetInt("neg"), -2147483647 - 1);
  EXPECT_EQ(p->GetFloat("_LastVersion"), 1.25f);
  EXPECT_EQ(p->GetString("lge"), "ChineseSimplified");
  EXPECT_TRUE(p->HasKey("empty"));
  // Passing a default here tells a stored value from a missing key, which would return "default".
  EXPECT_EQ(p->GetString("empty", "default"), "");
  EXPECT_EQ(p->GetString("json"), "[1,2,\"\\u4e2d\"]\n\t'quote'");
  EXPECT_FALSE(p->HasKey("unsaved"));
  EXPECT_FALSE(p->HasPending());
  // Write-ahead logging is recorded in the file header (bytes 18 and 19 are 2).
  std::ifstream f(path, std::ios::binary);
  char header[20] = {};
  f.read(header, sizeof header);
  EXPECT_EQ(header[18], 2);
  EXPECT_EQ(header[19], 2);
}

TEST_F(PrefsTest, DeleteKeyPersistsAfterSaveAndBeatsAPendingWrite) {
  {
    auto p = Prefs::Open(path);
    p->SetString("ZfxDic", "board");
    p->SetInt("keep", 1);
    ASSERT_TRUE(p->Save());
    p->SetString("ZfxDic", "newer board");  // pending, then deleted before the save
    p->DeleteKey("ZfxDic");
    // This key never reached the disk, so the delete has to cancel a write that exists only as
    // pending.
    p->SetInt("gone", 3);
    p->DeleteKey("gone");
    EXPECT_FALSE(p->HasKey("ZfxDic"));
    EXPECT_EQ(p->GetString("ZfxDic"), "");
    ASSERT_TRUE(p->Save());
  }
  auto p = Prefs::Open(path);
  EXPECT_FALSE(p->HasKey("ZfxDic"));
  EXPECT_FALSE(p->HasKey("gone"));
  EXPECT_EQ(p->GetInt("keep"), 1);
}

TEST_F(PrefsTest, EachKeyHasOneTypeOtherGettersGiveTheDefault) {
  {
    auto p = Prefs::Open(path);
    p->SetInt("i", 5);
    p->SetFloat("f", 2.5f);
    p->SetString("s", "7");
    // One key gets two types before a single save. The later type must win, so after the reopen
    // GetInt gives its default and GetString the text.
    p->SetInt("changes", 1);
    p->SetString("changes", "now a string");
    ASSERT_TRUE(p->Save());
  }
  auto p = Prefs::Open(path);
  EXPECT_EQ(p->GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(p->GetString("i", "d"), "d");
  EXPECT_EQ(p->GetInt("f", -1), -1);
  EXPECT_EQ(p->GetInt("s", -1), -1);
  EXPECT_EQ(p->GetInt("changes", -1), -1);
  EXPECT_EQ(p->GetString("changes"), "now a string");
  EXPECT_EQ(p->GetInt("missing", 42), 42);
}

TEST_F(PrefsTest, MemoryStoreWorks) {
  // SQLite keeps a database of this name in memory, so the fixture's path stays unused.
  auto p = Prefs::Open(":memory:");
  p->SetInt("a", 1);
  EXPECT_TRUE(p->Save());
  EXPECT_EQ(p->GetInt("a"), 1);
}

// Damage done to a saved store before it is opened again.
struct Damage {
  const char* name;
  void (*apply)(const std::string& path);
};

// Writes a repeatable byte pattern (7, 138, 13, ...) over part of an existing file. Opening for
// both reading and writing keeps the other bytes, where writing alone would truncate the file.
void Overwrite(const std::string& path, std::streamoff at, std::size_t bytes) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(at);
  for (std::size_t i = 0; i < bytes; ++i) f.put(static_cast<char>((i * 131 + 7) & 0xff));
}

// Garbage over the pages of another table: reading the prefs still works, only the
// integrity check notices.
void DamageOtherTable(const std::string& p) {
  sqlite3* db = nullptr;
  sqlite3_open(p.c_str(), &db);
  // 300 rows of 200 random bytes come to about 60000 bytes, far more than the 8192 overwritten
  // below.
  sqlite3_exec(db,
               "CREATE TABLE junk(v);"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
               "INSERT INTO junk SELECT randomblob(200) FROM n;",
               nullptr, nullptr, nullptr);
  // Closing the last connection moves a write-ahead log into the main file, so the size read next
  // includes the new table.
  sqlite3_close(db);
  // Starts three 4096-byte blocks before the end and writes two, leaving the last block and the
  // file size as they were.
  Overwrite(p, static_cast<std::streamoff>(std::filesystem::file_size(p) - 3 * 4096), 2 * 4096);
}

const Damage kDamages[] = {
    {"GarbageOverAnotherTable", DamageOtherTable},
    {"GarbageOverHeader", [](const std::string& p) { Overwrite(p, 0, 4096); }},
    {"GarbageOverPages", [](const std::string& p) { Overwrite(p, 4096, 8192); }},
    {"Truncated", [](const std::string& p) {
       // With 4096-byte pages, half the file is a multiple of 2048, so the extra 100 bytes make
       // the cut fall inside a page.
       std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2 + 100);
     }},
    {"NotADatabase", [](const std::string& p) { std::ofstream(p, std::ios::trunc) << "hello, this is text"; }},
};

// Adds a Damage parameter to the PrefsTest fixture. WithParamInterface is needed because
// TestWithParam would bring in a second ::testing::Test base.
class PrefsDamageTest : public PrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(PrefsDamageTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  {
    auto p = Prefs::Open(path);
    // Enough rows for several pages, so damage past the header hits data.
    for (int i = 0; i < 400; ++i) p->SetString("key" + std::to_string(i), std::string(100, 'x'));
    ASSERT_TRUE(p->Save());
  }
  ASSERT_FALSE(std::filesystem::exists(path + "-wal")) << "a clean close checkpoints the log";
  GetParam().apply(path);

  test::LogCapture log;
  auto p = Prefs::Open(path);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "was damaged; moved aside"));
  EXPECT_FALSE(p->HasKey("key1"));
  int movedAside = 0;
  // Only the start of the name is compared, since the part after "corrupt-" is not fixed here. The
  // new store's own files do not match this prefix and are not counted.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0) ++movedAside;
  EXPECT_EQ(movedAside, 1);

  p->SetInt("fresh", 1);
  ASSERT_TRUE(p->Save());
  // Closes the store first; assigning straight to p would run Open while the old object still
  // holds the file.
  p.reset();
  test::LogCapture reopenLog;
  p = Prefs::Open(path);
  EXPECT_EQ(p->GetInt("fresh"), 1);
  EXPECT_EQ(reopenLog.Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PrefsTest, FailedSaveIsReportedAndKeepsPendingWrites) {
  auto p = Prefs::Open(path);
  p->SetInt("a", 1);
  ASSERT_TRUE(p->Save());

  // Another connection holds the write lock: the save cannot commit.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  p->SetInt("a", 2);
  p->DeleteKey("b");
  {
    test::LogCapture log;
    EXPECT_FALSE(p->Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "save failed"));
  }
  EXPECT_TRUE(p->HasPending());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // No value is set again: the write of 2 that failed under the lock must still be pending and go
  // through now.
  EXPECT_TRUE(p->Save());
  EXPECT_FALSE(p->HasPending());
  p.reset();
  EXPECT_EQ(Prefs::Open(path)->GetInt("a"), 2);
}

// Something at the store's path that is not a store: a folder, another program's database,
// a table of our name with other columns. It is moved aside, kept, and a fresh store saves.
struct Stranger {
  const char* name;
  void (*make)(const std::string& path);
};

// sqlite3_exec runs all statements in sql in turn, so one string can create a table and fill it.
// The connection is closed again before the store opens the path.
void MakeDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

const Stranger kStrangers[] = {
    {"Folder", [](const std::string& p) {
       // The file inside makes the folder non-empty, so a plain remove of the path would fail.
       std::filesystem::create_directories(p);
       std::ofstream(p + "/inside.txt") << "kept";
     }},
    {"OtherSchema", [](const std::string& p) {
       MakeDatabase(p, "CREATE TABLE users(name TEXT, mail TEXT); INSERT INTO users VALUES('a', 'b');");
     }},
    {"PrefsWithOtherColumns", [](const std::string& p) {
       // A CREATE TABLE IF NOT EXISTS for prefs would accept this table as it is; the difference
       // shows only in its columns.
       MakeDatabase(p, "CREATE TABLE prefs(id INTEGER, blob BLOB); INSERT INTO prefs VALUES(1, x'00');");
     }},
};

class PrefsStrangerTest : public PrefsTest, public ::testing::WithParamInterface<Stranger> {};

TEST_P(PrefsStrangerTest, NotAStoreIsMovedAsideAndAFreshStoreSaves) {
  GetParam().make(path);
  test::LogCapture log;
  auto p = Prefs::Open(path);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside"));
  // The log must tell of a recovery, not of a store that could not be opened.
  EXPECT_FALSE(log.Contains(LogLevel::Error, "cannot open"));
  int movedAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0) ++movedAside;
  EXPECT_EQ(movedAside, 1);
  p->SetInt("a", 3);
  EXPECT_TRUE(p->Save());
  EXPECT_TRUE(p->IsSaving());
  p.reset();
  EXPECT_EQ(Prefs::Open(path)->GetInt("a"), 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsStrangerTest, ::testing::ValuesIn(kStrangers),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine
