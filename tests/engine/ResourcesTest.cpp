/*
 * Checks how Resources turns a relative path into a file under its root. The fixture builds a
 * small asset tree in a temporary folder, with one file beside the root that must stay out of
 * reach. The tests then look paths up with and without extensions, compare bytes, and expect a
 * warning for each refused path.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/TestSupport.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.File("cfg/locales"));
    Write("cfg/Sound.txt", "sound table");
    Write("cfg/Both", "exact");
    Write("cfg/Both.txt", "with extension");
    Write("cfg/locales/en.json", "{}");
    // The length 6 is given because the data holds a zero byte, at which a plain C string would
    // end.
    Write("img/a.png", std::string("\x89PNG\0\1", 6));
    // The folder name starts with two dots but is not a step to the parent, so it must load.
    Write("..dots/file.txt", "dots");
    std::ofstream(dir.File("secret.txt")) << "outside";  // beside the root
  }
  void Write(const std::string& rel, const std::string& data) {
    const auto p = std::filesystem::path(dir.path()) / "assets" / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << data;
  }
  // Declared before res, whose initializer asks dir for the root path.
  test::TempDir dir;
  Resources res{dir.File("assets")};
};

TEST_F(ResourcesTest, FindsTextByPathAsGivenThenWithExtensions) {
  EXPECT_EQ(res.LoadText("cfg/Sound").value_or("?"), "sound table");
  EXPECT_EQ(res.LoadText("cfg/Sound.txt").value_or("?"), "sound table");
  EXPECT_EQ(res.LoadText("cfg/Both").value_or("?"), "exact");
  EXPECT_EQ(res.LoadText("cfg/locales/en").value_or("?"), "{}");
  EXPECT_EQ(res.LoadText("..dots/file").value_or("?"), "dots");
  EXPECT_FALSE(res.LoadText("cfg/Missing").has_value());
  EXPECT_FALSE(res.LoadText("cfg").has_value()) << "a folder is not a resource";
}

TEST_F(ResourcesTest, LoadsBytesUnchanged) {
  auto bytes = res.LoadBytes("img/a", {".jpg", ".png"});
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->size(), 6u);
  EXPECT_EQ((*bytes)[4], 0);
  EXPECT_FALSE(res.LoadBytes("img/a").has_value());
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefusedAndLogged) {
  for (const char* path : {"../secret", "../secret.txt", "cfg/../../secret", "cfg/..", "..",
                           "cfg\\..\\..\\secret", "/etc/passwd", "\\etc\\passwd", "C:/x", ""}) {
    test::LogCapture log;
    // secret.txt does exist beside the root, so with ".txt" allowed "../secret" can fail only
    // through the refusal.
    EXPECT_FALSE(res.Resolve(path, {".txt"}).has_value()) << path;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "resource path refused")) << path;
  }
}

}  // namespace
}  // namespace engine
