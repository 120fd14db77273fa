// Audio in recording mode and on SDL_mixer's dummy device, and clip lengths from headers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/ClipInfo.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the lowest byte first, as both RIFF and Ogg store numbers: 0x01020304 becomes 04 03 02
// 01.
void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Copies exactly four characters and no terminator, so t must hold at least four.
void PutTag(Bytes& b, const char* t) { b.insert(b.end(), t, t + 4); }

// 16-bit mono PCM of `frames` samples at `rate`, optionally with an odd-sized chunk before "fmt ".
Bytes Wav(std::uint32_t rate, std::uint32_t frames, bool extraChunk = false, bool unsetSize = false) {
  Bytes b;
  PutTag(b, "RIFF");
  // A placeholder for the RIFF size, filled in at the end once the total length is known.
  Put32(b, 0);
  PutTag(b, "WAVE");
  if (extraChunk) {
    PutTag(b, "LIST");
    // The size says 3 although four bytes follow, because RIFF does not count the pad byte. A
    // reader that skips only 3 would miss the start of "fmt ".
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // padded to even
  }
  PutTag(b, "fmt ");
  Put32(b, 16);
  // Format 1 is PCM, and the 1 after it is the channel count.
  Put16(b, 1);
  Put16(b, 1);
  Put32(b, rate);
  // Bytes per second: one channel of two-byte samples, so 8000 Hz gives 16000.
  Put32(b, rate * 2);
  Put16(b, 2);
  Put16(b, 16);
  PutTag(b, "data");
  // With the size unset, the length has to come from the bytes present: 800 frames are 1600 bytes,
  // or 0.1 s at 16000 bytes a second.
  Put32(b, unsetSize ? 0xFFFFFFFFu : frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i) Put16(b, static_cast<std::uint16_t>((i % 40) * 800));
  // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
  const auto riff = static_cast<std::uint32_t>(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(riff >> (8 * i));
  return b;
}

// Writes one Ogg page with a single segment. The sequence number and checksum stay 0, so a reader
// that verified them would reject these pages. The body must be shorter than 255 bytes, since a
// segment length of 255 means that the packet continues.
void OggPage(Bytes& b, std::uint64_t granule, std::uint32_t serial, const Bytes& body) {
  PutTag(b, "OggS");
  b.push_back(0);
  b.push_back(0);
  Put32(b, static_cast<std::uint32_t>(granule));
  Put32(b, static_cast<std::uint32_t>(granule >> 32));
  Put32(b, serial);
  Put32(b, 0);
  Put32(b, 0);
  b.push_back(1);
  b.push_back(static_cast<std::uint8_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
}

// Builds just enough of a Vorbis stream to read a length: an identification header with the rate,
// then pages whose granule position counts samples. The length is lastGranule / rate, so 88200 at
// 44100 gives 2.0 s.
Bytes Ogg(std::uint32_t rate, std::uint64_t lastGranule, bool trailingUnfinished = false) {
  Bytes id = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  Put32(id, 0);
  id.push_back(2);
  Put32(id, rate);
  id.resize(30, 0);
  Bytes b;
  OggPage(b, 0, 7, id);
  // A page halfway through, so that taking the first audio page instead of the last would give
  // half the length.
  OggPage(b, lastGranule / 2, 7, Bytes(20, 0x55));
  OggPage(b, lastGranule, 7, Bytes(20, 0x55));
  // A granule position with all bits set marks a page on which no packet ends; it must not be
  // taken for the length.
  if (trailingUnfinished) OggPage(b, ~0ull, 7, Bytes(5, 0));
  OggPage(b, 999999999, 8, Bytes(5, 0));  // another logical stream: not ours
  return b;
}

TEST(ClipInfoTest, LengthsFromHeaders) {
  struct Case { const char* name; Bytes bytes; std::optional<double> length; };
  Bytes noFmt;
  PutTag(noFmt, "RIFF");
  Put32(noFmt, 12);
  PutTag(noFmt, "WAVE");
  PutTag(noFmt, "data");
  Put32(noFmt, 4);
  Put32(noFmt, 0);
  Bytes truncated = Wav(8000, 4000);
  // The fmt data covers bytes 20 to 35, so a cut at 30 leaves 10 of its 16 bytes.
  truncated.resize(30);
  const Case cases[] = {
      {"wav", Wav(8000, 4000), 0.5},
      {"wav with a padded odd chunk", Wav(8000, 2000, true), 0.25},
      {"wav with unset data size", Wav(8000, 800, false, true), 0.1},
      {"wav without fmt", noFmt, std::nullopt},
      {"wav cut inside fmt", truncated, std::nullopt},
      {"ogg", Ogg(44100, 88200), 2.0},
      {"ogg ending in an unfinished page", Ogg(22050, 11025, true), 0.5},
      {"junk", Bytes{'n', 'o', 'p', 'e'}, std::nullopt},
      {"empty", Bytes{}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = audio::ClipLengthFromBytes(c.bytes);
    // Stops the test when only one side has a value, so the expected length is read below only
    // when it exists.
    ASSERT_EQ(got.has_value(), c.length.has_value()) << c.name;
    if (got) {
      EXPECT_NEAR(*got, *c.length, 1e-9) << c.name;
    }
  }
}

// Gives each test a folder with a half-second WAV, a ten-second Ogg and a broken file, plus a
// Resources rooted there. Time is the member now_, which tests move by hand.
class AudioTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Sound");
    Write("Sound/click.wav", Wav(8000, 4000));
    Write("Sound/theme.ogg", Ogg(44100, 441000));
    // Six bytes end in the middle of the RIFF size field, so no length can be read.
    Write("Sound/broken.wav", Bytes{'R', 'I', 'F', 'F', 1, 2});
    resources_ = std::make_unique<Resources>(dir_.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& rel, const Bytes& b) {
    std::ofstream(dir_ / rel, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                      static_cast<std::streamsize>(b.size()));
  }
  std::filesystem::path dir_;
  std::unique_ptr<Resources> resources_;
  double now_ = 0;
};

TEST_F(AudioTest, RecordingKeepsPlaysInOrderWithTheirTimes) {
  auto a = Audio::CreateRecording(*resources_, [this] { return now_; });
  EXPECT_TRUE(a->IsRecording());
  const ClipId click = a->LoadClip("Sound/click");
  const ClipId theme = a->LoadClip("Sound/theme");
  ASSERT_NE(click, 0);
  ASSERT_NE(theme, 0);
  // Loading the same path again must return the id already given.
  EXPECT_EQ(a->LoadClip("Sound/click"), click);
  EXPECT_NEAR(a->ClipLength(click), 0.5, 1e-9);
  EXPECT_NEAR(a->ClipLength(theme), 10.0, 1e-9);

  a->PlayMusic(theme, true, 0.22f);
  now_ = 1.5;
  a->PlayOneShot(click, 1);
  now_ = 2.0;
  // Played before the effects volume changes, so it is the entry after it, log[3], that shows the
  // scaling: 1 * 0.5.
  a->PlayLoop("alarm", click, 0.5f);
  a->SetEffectsVolume(0.5f);
  now_ = 2.5;
  a->PlayOneShot(click, 1);

  const auto& log = a->PlayedLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].path, "Sound/theme");
  EXPECT_EQ(log[0].kind, Audio::Kind::Music);
  EXPECT_TRUE(log[0].loop);
  EXPECT_FLOAT_EQ(log[0].volume, 0.22f);
  EXPECT_EQ(log[1].path, "Sound/click");
  EXPECT_DOUBLE_EQ(log[1].time, 1.5);
  EXPECT_FALSE(log[1].loop);
  EXPECT_EQ(log[2].kind, Audio::Kind::Loop);
  EXPECT_TRUE(log[2].loop);
  EXPECT_DOUBLE_EQ(log[2].time, 2.0);
  EXPECT_FLOAT_EQ(log[3].volume, 0.5f);  // the effects volume scales what follows
  EXPECT_DOUBLE_EQ(log[3].time, 2.5);
  a->ClearPlayed();
  EXPECT_TRUE(a->PlayedLog().empty());
}

TEST_F(AudioTest, MissingOrBrokenClipLogsAndPlaysNothing) {
  auto a = Audio::CreateRecording(*resources_);
  std::vector<std::string> lines;
  // The callback writes into the local lines, so it is unsubscribed before the test goes on.
  const int h = Log::Subscribe([&](LogLevel, std::string_view t) { lines.emplace_back(t); });
  EXPECT_EQ(a->LoadClip("Sound/none"), 0);
  EXPECT_EQ(a->LoadClip("Sound/broken"), 0);
  EXPECT_EQ(a->LoadClip("../outside"), 0);
  Log::Unsubscribe(h);
  EXPECT_GE(lines.size(), 3u);
  EXPECT_NE(lines[0].find("Sound/none"), std::string::npos);
  // LoadClip returns 0 on failure, so playing clip 0 has to be harmless and leave no entry; 42
  // below is an id never handed out here.
  a->PlayOneShot(0, 1);
  a->PlayLoop("x", 0, 1);
  a->PlayMusic(0);
  a->PlayOneShot(42, 1);
  EXPECT_TRUE(a->PlayedLog().empty());
  EXPECT_FALSE(a->IsLoopPlaying("x"));
  EXPECT_EQ(a->CurrentMusic(), 0);
  EXPECT_EQ(a->ClipLength(0), 0);
}

TEST_F(AudioTest, LoopsByNameAndMusicVolumeWithoutRestart) {
  auto a = Audio::CreateRecording(*resources_);
  const ClipId click = a->LoadClip("Sound/click.wav");
  const ClipId theme = a->LoadClip("Sound/theme.ogg");
  a->PlayLoop("fuse", click, 1);
  a->PlayLoop("fuse", theme, 1);  // replaces
  EXPECT_TRUE(a->IsLoopPlaying("fuse"));
  a->StopLoop("other");
  EXPECT_TRUE(a->IsLoopPlaying("fuse"));
  a->StopLoop("fuse");
  EXPECT_FALSE(a->IsLoopPlaying("fuse"));

  a->PlayMusic(theme, true, 0.22f);
  // Counted after PlayMusic, so a restart caused by a volume change would show up as an additional
  // entry.
  const std::size_t plays = a->PlayedLog().size();
  a->SetMusicVolume(0);
  a->SetMusicVolume(0.22f);
  EXPECT_EQ(a->PlayedLog().size(), plays);  // muting did not stop or restart the music
  EXPECT_EQ(a->CurrentMusic(), theme);
  EXPECT_FLOAT_EQ(a->MusicVolume(), 0.22f);
  // A volume above the range is cut to 1.0 rather than refused.
  a->SetMusicVolume(7);
  EXPECT_FLOAT_EQ(a->MusicVolume(), 1.0f);
  a->StopMusic();
  EXPECT_EQ(a->CurrentMusic(), 0);
}

TEST_F(AudioTest, SdlMixerOnTheDummyDeviceAndFallbackWithoutOne) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    // SDL picks its driver from SDL_AUDIODRIVER when audio is opened, so the variable is set
    // before this call.
    auto a = Audio::CreateSdl(*resources_, [this] { return now_; });
    ASSERT_FALSE(a->IsRecording());
    const ClipId click = a->LoadClip("Sound/click");
    ASSERT_NE(click, 0);
    EXPECT_NEAR(a->ClipLength(click), 0.5, 1e-9);
    a->PlayOneShot(click, 1);
    a->PlayLoop("tick", click, 0.3f);
    a->PlayMusic(click, false, 0.5f);
    EXPECT_EQ(a->CurrentMusic(), click);
    a->StopLoop("tick");
    // One shot, one loop and one music play make three; stopping the loop does not change the log.
    EXPECT_EQ(a->PlayedLog().size(), 3u);
    // A clip whose header reads well but whose data the mixer refuses plays nothing.
    Write("Sound/bad.wav", [] {
      Bytes b = Wav(8000, 100);
      // Byte 20 is the low byte of the format field, after 12 bytes of RIFF header and 8 of chunk
      // header. The rate and sizes stay readable, so LoadClip still returns an id and the refusal
      // comes only on playing.
      b[20] = 0x55;  // an unknown sample format
      return b;
    }());
    const ClipId bad = a->LoadClip("Sound/bad");
    ASSERT_NE(bad, 0);
    a->PlayOneShot(bad, 1);
    a->PlayLoop("bad", bad, 1);
    EXPECT_EQ(a->PlayedLog().size(), 3u);
    EXPECT_FALSE(a->IsLoopPlaying("bad"));
  }
  ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  std::vector<std::string> lines;
  // Subscribed before CreateSdl because the fallback message is logged during that call.
  const int h = Log::Subscribe([&](LogLevel, std::string_view t) { lines.emplace_back(t); });
  auto b = Audio::CreateSdl(*resources_);
  Log::Unsubscribe(h);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(b->IsRecording());
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("recording only"), std::string::npos);
  // Even without a device, this object loads clips and records plays as one made by
  // CreateRecording does.
  const ClipId click = b->LoadClip("Sound/click");
  b->PlayOneShot(click, 1);
  EXPECT_EQ(b->PlayedLog().size(), 1u);
}

}  // namespace
}  // namespace engine
