// A machine without a sound device: the game falls back to silence with one line of its own,
// and the sound library's own complaints stay off the player's terminal.
#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/MixerOutput.h"

namespace {

namespace fs = std::filesystem;

// Points the sound library at a card that does not exist, which makes it print its complaint
// on any machine, with or without real sound hardware.
class NoDeviceTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pairlink_nodevice_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "asound.conf") << "pcm.!default { type hw card nosuchcard }\n";
    ::setenv("ALSA_CONFIG_PATH", (dir_ / "asound.conf").c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
  }
  void TearDown() override {
    ::unsetenv("ALSA_CONFIG_PATH");
    ::unsetenv("SDL_AUDIODRIVER");
    fs::remove_all(dir_);
  }

  // Runs `step` with standard error going to a file and returns what was written there.
  template <class F>
  std::string CaptureStderr(F step) {
    const fs::path file = dir_ / "stderr.txt";
    std::fflush(stderr);
    const int saved = ::dup(2);
    FILE* out = std::fopen(file.c_str(), "w");
    ::dup2(::fileno(out), 2);
    step();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(out);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path dir_;
};

TEST_F(NoDeviceTest, FallsBackToSilenceWithOneLineOfItsOwn) {
  std::vector<std::string> warnings;
  const int sub = engine::Log::Subscribe([&](engine::LogLevel level, std::string_view text) {
    if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
  });
  std::unique_ptr<engine::audio::MixerOutput> output;
  const std::string printed = CaptureStderr([&] { output = engine::audio::MixerOutput::Open(); });
  engine::Log::Unsubscribe(sub);

  EXPECT_EQ(output, nullptr);
  EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("audio: no audio", 0), 0u) << warnings[0];
  // The game's own line is the only one printed.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
}

}  // namespace
