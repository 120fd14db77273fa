// Every sound the game plays by name resolves through the real table and loads as a clip:
// the names listed in tools/sound_names.txt and every literal name the code passes to
// PlayClipSound / PlayLoopSound / PlayBgSound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "engine/App.h"
#include "engine/Device.h"
#include "engine/audio/Audio.h"
#include "engine/headless/HeadlessBackend.h"
#include "framework/tables/SoundTableMgr.h"
#include "framework/tables/TableCaches.h"

namespace pl {
namespace {

namespace fs = std::filesystem;

// Taking the parent of the asset folder makes tools/ and the source folders resolve beside it. A
// trailing slash in the macro would make parent_path return the asset folder itself.
const fs::path kRepo = fs::path(PAIRLINK_ASSET_DIR).parent_path();

std::set<std::string> ListedNames() {
  std::set<std::string> names;
  std::ifstream in(kRepo / "tools" / "sound_names.txt");
  std::string line;
  // A kept line goes in whole, so trailing spaces would become part of the name. A file that can't
  // be opened yields an empty set instead of an error.
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') names.insert(line);
  return names;
}

// Literal first arguments of the sound calls in the game's sources.
std::set<std::string> NamesInCode() {
  // Each pattern ends in the opening quote, so a call that passes a variable isn't matched.
  static const char* kCalls[] = {"PlayClipSound(\"", "PlayLoopSound(\"", "PlayBgSound(\""};
  std::set<std::string> names;
  for (const char* dir : {"framework", "tileconnect", "blockpuzzle", "rewards", "economy", "services", "shell"}) {
    if (!fs::exists(kRepo / dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(kRepo / dir)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string s = text.str();
      for (const char* call : kCalls) {
        for (auto at = s.find(call); at != std::string::npos; at = s.find(call, at + 1)) {
          // For PlayBgSound(" the pattern is 13 characters long, so the name starts at at + 13 and
          // runs up to the next quote.
          const auto start = at + std::char_traits<char>::length(call);
          const auto end = s.find('"', start);
          if (end != std::string::npos) names.insert(s.substr(start, end - start));
        }
      }
    }
  }
  return names;
}

TEST(SoundNames, EveryPlayedNameLoadsAClip) {
  engine::AppConfig config;
  config.assetRoot = PAIRLINK_ASSET_DIR;
  config.prefsFile = ":memory:";
  engine::App app(config, std::make_unique<engine::HeadlessBackend>(), std::make_unique<engine::FakeDevice>());
  ClearTableCaches();
  auto audio = engine::Audio::CreateRecording(app.resources());

  const std::set<std::string> listed = ListedNames();
  // Without this floor an unread list would leave little or nothing to check below.
  ASSERT_GE(listed.size(), 40u) << "tools/sound_names.txt not read";
  std::set<std::string> all = listed;
  for (const auto& name : NamesInCode()) {
    // EXPECT lets one run report every unlisted name, and each is still added to the set loaded
    // below.
    EXPECT_TRUE(listed.count(name)) << "the code plays \"" << name << "\", which tools/sound_names.txt lacks";
    all.insert(name);
  }
  for (const auto& name : all) {
    const auto path = SoundTableMgr::Instance().LoadClip(name);
    // ASSERT is needed because the next line dereferences path.
    ASSERT_TRUE(path.has_value()) << "no Sound row for \"" << name << "\"";
    EXPECT_NE(audio->LoadClip(*path), 0) << name << " -> " << *path << " does not load";
  }
  ClearTableCaches();
}

}  // namespace
}  // namespace pl
