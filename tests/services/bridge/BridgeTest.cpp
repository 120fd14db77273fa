// The native bridge on a desktop: screen start-up, app-open counting, badge, and the
// desktop equivalents.
#include "services/bridge/DesktopUtils.h"

#include <gtest/gtest.h>

#include "framework/core/ScreenInfo.h"
#include "framework/locale/LocaleText.h"
#include "framework/locale/TextFormat.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "services/bridge/DesktopApps.h"
#include "services/bridge/SDKUtils.h"
#include "tests/services/TempXdgFolders.h"
#include "tests/services/ServicesTestSupport.h"

namespace pl {
namespace {

// Counts the "GameMain" messages that reach "main".
class GameMainCounter : public engine::Component {
public:
  // Keeps the arguments in order of arrival, so a test sees both how often the screen was started
  // and with which numbers.
  void OnMessage(const std::string& method, const std::string& argument) override {
    if (method == "GameMain") arguments.push_back(argument);
  }
  std::vector<std::string> arguments;
};

// A plug-in whose notch library never answers.
class SilentNotch : public DesktopUtils {
public:
  // Overridden to do nothing, so no notch height is reported and the screen has to start from the
  // fallback.
  void Fit() override {}
};

// Boots the game with SDKUtils as a service component and, on request, the silent plug-in. The
// counter joins main's object after start-up, and the tests then run frames to let the start
// message arrive.
class BridgeTest : public ::testing::Test {
protected:
  MainScript& Boot(bool silentNotch = false) {
    MainScript& main = h.Boot([silentNotch](BootConfig& c) {
      // The silent plug-in goes on the object before SDKUtils, so it is already there when
      // SDKUtils is added.
      c.serviceComponents.push_back([silentNotch](engine::GameObject& o) {
        if (silentNotch) o.AddComponent<SilentNotch>();
        o.AddComponent<SDKUtils>();
      });
    });
    counter = &main.gameObject()->AddComponent<GameMainCounter>();
    return main;
  }
  // Needs a finished Boot: the cast result is dereferenced at once, so _inst must already point to
  // a DesktopUtils.
  DesktopUtils& Bridge() { return *dynamic_cast<DesktopUtils*>(SDKUtils::_inst); }

  // One frame is a sixtieth of a second, so three frames make 0.05 s.
  test::ServicesHarness h{1.0 / 60.0};
  GameMainCounter* counter = nullptr;
};

TEST_F(BridgeTest, TheNotchAnswerStartsTheScreenAndTheFallbackChangesNothing) {
  // Set before Boot so that the bridge finds the inset when it asks for the notch during start-up.
  h.Device().screen.topInset = 88;
  Boot();
  h.RunSeconds(0.5);
  // The text is width, height and top inset. Half a second is well past the 0.1 s fallback, so a
  // single entry shows that the fallback did not start the screen again.
  EXPECT_EQ(counter->arguments, std::vector<std::string>{"[720,1280,88]"});
  EXPECT_EQ(ScreenInfo::TopInset(), 88);
  EXPECT_EQ(SDKUtils::_inst->_PackageName, "com.pairlink.game");
  EXPECT_EQ(SDKUtils::_inst->_VersionNum, 30);
  // The framework reaches the same bridge as its native link.
  ASSERT_EQ(INativeLink::Current(), static_cast<INativeLink*>(&Bridge()));
  EXPECT_EQ(INativeLink::Current()->VersionNum(), 30);
  EXPECT_EQ(INativeLink::Current()->PackageName(), "com.pairlink.game");
}

TEST_F(BridgeTest, WithoutANotchAnswerTheScreenStartsWithZeroAfterATenthOfASecond) {
  Boot(true);
  h.Frames(3);  // 0.05 s
  EXPECT_TRUE(counter->arguments.empty());
  // Together with the three frames this makes about 0.15 s, just past the fallback time.
  h.RunSeconds(0.1);
  ASSERT_EQ(counter->arguments, std::vector<std::string>{"[720,1280,0]"});
  // The height is the last of the three fields. The screen has already started with zero, so
  // neither a second message nor a new inset may follow.
  SDKUtils::_inst->GetFitHeight("0|0|88");  // too late
  h.Frames(2);
  EXPECT_EQ(counter->arguments.size(), 1u);
  EXPECT_EQ(ScreenInfo::TopInset(), 0);
}

TEST_F(BridgeTest, NativeNumbersThatDoNotParseReadAsZero) {
  Boot();
  struct Case {
    const char* text;
    int version;
  };
  // The order matters: "abc" comes right after 24 and must give 0, so a failed parse replaces the
  // old number instead of keeping it. "12.5" is not cut down to 12, while spaces around a whole
  // number are accepted.
  for (const Case& c : {Case{"33", 33}, Case{" 24 ", 24}, Case{"abc", 0}, Case{"12.5", 0}, Case{"", 0}}) {
    SDKUtils::_inst->ResultOsVersion(c.text);
    EXPECT_EQ(SDKUtils::_inst->_VersionNum, c.version) << c.text;
  }
}

TEST_F(BridgeTest, AppOpenAdsStartFromTheFourthStart) {
  Boot();
  // Each SetAbOpen(true) counts as one start and raises the stored OpenScreenNum by one. Starts 1
  // to 3 send "false" to the native side and start 4 sends "true".
  for (int start = 1; start <= 4; ++start) {
    SCOPED_TRACE(start);
    Bridge().SetAbOpen(true);
    const NativeCall* call = Bridge().LastCall("SetAdOpen");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args, std::vector<std::string>{start < 4 ? "false" : "true"});
    EXPECT_EQ(PlayerPrefsMgr::GetInt("OpenScreenNum", 0), start);
    Bridge().ShowOpenAd();
    // The count runs over the whole loop: ShowOpenAd is held back three times and passed on once,
    // at the fourth start.
    EXPECT_EQ(Bridge().CountCalls("ShowOpenAd"), start < 4 ? 0u : 1u);
  }
  Bridge().ReLoadOpenAds();
  EXPECT_TRUE(Bridge().IsOpenAdAvailable());
  // Removing ads overrides a loaded ad: the same query was true just before.
  RXUtilsAds::SetRemoveAds(true);
  EXPECT_FALSE(Bridge().IsOpenAdAvailable());
}

TEST_F(BridgeTest, TheBadgeIsSentOncePerCountAndOnlyFromVersion24) {
  Boot();
  h.Frames(2);
  SDKUtils::_inst->_VersionNum = 23;
  // Nothing is sent below version 24, yet the count 1 is remembered. That is why the same count on
  // version 24 is still skipped, and 2 is the first to go out.
  Bridge().SetBadger(1);
  EXPECT_EQ(Bridge().CountCalls("SetBadger"), 0u);
  SDKUtils::_inst->_VersionNum = 24;
  Bridge().SetBadger(1);  // remembered from before
  EXPECT_EQ(Bridge().CountCalls("SetBadger"), 0u);
  Bridge().SetBadger(2);
  Bridge().SetBadger(2);
  ASSERT_EQ(Bridge().CountCalls("SetBadger"), 1u);
  const auto& args = Bridge().LastCall("SetBadger")->args;
  // Checked before the indexing below, which needs four arguments.
  ASSERT_EQ(args.size(), 4u);
  EXPECT_EQ(args[1], "2");
  // The current language's formats (the source texts when it has none), filled in.
  auto localized = [](const std::string& key, std::vector<std::string> values) {
    // A language without an entry falls back to the key, which is itself a usable format with the
    // same placeholders.
    return FillPlaceholders(LocaleText::Get(key).value_or(key), values);
  };
  EXPECT_EQ(args[2], localized("{0}惊喜{1}", {"👉👉", "💡💡"}));
  // With the source text, {1} becomes "2" and the emoji go to both ends. The check after it makes
  // sure that the count shows in whichever language is current.
  EXPECT_EQ(args[3], localized("{0}你可以领取{1}个奖励{2}", {"👉👉", "2", "🎁🎁🎁🎁🎁🎁"}));
  EXPECT_NE(args[3].find('2'), std::string::npos);
}

TEST_F(BridgeTest, DesktopEquivalents) {
  Boot();
  // Only the front of the address comes from the setting; the bridge adds the path and the package
  // name as the id.
  Settings::Current().Set("storePageUrl", "https://store.example.org");
  auto& device = h.Device();
  Bridge().Clipboard("title", "share text");
  EXPECT_EQ(device.clipboard, "share text");
  Bridge().JumpAppStore();
  // The subject holds "&", "=" and "@", which must arrive escaped, or "cc" would turn into a mail
  // field of its own. The fourth argument is added to the body after a line break, written as %0A.
  Bridge().SendEmail("help@example.org", "a&cc=x@evil.org", "line 1\nline 2", "err");
  ASSERT_EQ(device.openedUrls.size(), 2u);
  EXPECT_EQ(device.openedUrls[0], "https://store.example.org/store/apps/details?id=com.pairlink.game");
  EXPECT_EQ(device.openedUrls[1], "mailto:help@example.org?subject=a%26cc%3Dx%40evil.org&body=line%201%0Aline%202%0Aerr");
  EXPECT_EQ(Bridge().GetFreeDiskSpace(), device.freeDisk);
  Bridge().SetApplicationBrightnessTo(0.01f);
  EXPECT_FLOAT_EQ(device.brightness, 0.01f);
  Bridge().SetVibrator(40, 255);
  EXPECT_EQ(Bridge().LastCall("SetVibrator")->args, (std::vector<std::string>{"activity", "40", "255"}));
  const std::string id = Bridge().GetDeviceID();
  EXPECT_EQ(id.size(), 16u);
  // The id has to stay the same from call to call, not be drawn anew.
  EXPECT_EQ(Bridge().GetDeviceID(), id);
}

TEST(DesktopAppsTest, AppIds) {
  for (const char* id : {"org.example.Game", "com.pairlink.game", "io.x-y_z.App2"}) EXPECT_TRUE(IsAppId(id)) << id;
  // An id needs at least two non-empty parts joined by dots. Slashes, backslashes, spaces, "&" and
  // non-ASCII letters are refused.
  for (const char* id : {"", "game", ".com.x", "com..x", "com.x.", "../../etc/passwd", "com/x.y", "com.x y",
                         "com.x&referrer=a", "com.x\\y", "com.\xc3\xa9t\xc3\xa9"})
    EXPECT_FALSE(IsAppId(id)) << id;
  // This has two valid parts but 302 characters, so the length alone rules it out.
  EXPECT_FALSE(IsAppId("a." + std::string(300, 'b')));
  EXPECT_EQ(AppPageAddress("org.example.Game"), "appstream://org.example.Game");
  // Text that is not an app id gives an empty address, so a leading dash never reaches the opener
  // as an option.
  EXPECT_EQ(AppPageAddress("-h"), "");
}

TEST(DesktopAppsTest, FoldersFromTheEnvironmentWithTheirDefaults) {
  test::TempXdgFolders xdg;
  // Relative entries are skipped; a trailing slash is dropped.
  const auto folders = DesktopApplicationFolders();
  ASSERT_EQ(folders.size(), 3u);
  EXPECT_EQ(folders[0], xdg.Home() + "/applications");
  EXPECT_EQ(folders[1], xdg.System() + "/applications");
  // Copied into a string because the pointer from getenv may no longer be valid after the setenv
  // below.
  const std::optional<std::string> home = std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
  unsetenv("XDG_DATA_DIRS");
  // A relative XDG_DATA_HOME is ignored, so the user folder comes from HOME. With XDG_DATA_DIRS
  // unset, the two /usr folders take its place.
  setenv("XDG_DATA_HOME", "relative", 1);
  setenv("HOME", "/home/player", 1);
  // EXPECT rather than ASSERT lets the test go on to restore HOME even when the lists differ.
  EXPECT_EQ(DesktopApplicationFolders(), (std::vector<std::string>{"/home/player/.local/share/applications",
                                                                    "/usr/local/share/applications",
                                                                    "/usr/share/applications"}));
  if (home) setenv("HOME", home->c_str(), 1);
  else unsetenv("HOME");
}

TEST_F(BridgeTest, InstalledAppsByTheirDesktopEntriesAndTheirPagesInTheSoftwareCentre) {
  test::TempXdgFolders xdg;
  Boot();
  // False before the install and true after it within one run, so a lookup must not hold on to an
  // earlier answer.
  EXPECT_FALSE(Bridge().CheckAppInstalled("org.example.Puzzle"));
  xdg.Install("org.example.Puzzle");
  xdg.Install("org.example.System", true);
  // Has a desktop entry like the others but no dot in its name, so it is still reported as not
  // installed.
  xdg.Install("notanid");
  EXPECT_TRUE(Bridge().CheckAppInstalled("org.example.Puzzle"));
  EXPECT_TRUE(Bridge().CheckAppInstalled("org.example.System"));
  EXPECT_FALSE(Bridge().CheckAppInstalled("notanid"));
  EXPECT_FALSE(Bridge().CheckAppInstalled("org.example.puzzle"));  // ids are case-sensitive
  EXPECT_EQ(Bridge().LastCall("CheckAppInstalled")->args, (std::vector<std::string>{"activity", "org.example.puzzle"}));

  auto& device = h.Device();
  // The part before "&" is the app id; the referrer is dropped from the address that opens.
  Bridge().JumpAppStoreUrl("org.example.Puzzle&referrer=utm_source=com_pairlink_game");
  EXPECT_EQ(device.openedUrls, std::vector<std::string>{"appstream://org.example.Puzzle"});
  Bridge().JumpAppStoreUrl("--help&referrer=x");
  // "--help" is not an app id, so nothing new opens, although the call itself is still recorded
  // and counted below.
  EXPECT_EQ(device.openedUrls.size(), 1u);
  EXPECT_EQ(Bridge().CountCalls("JumpAppStoreURL"), 2u);
}

}  // namespace
}  // namespace pl
