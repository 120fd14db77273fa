/*
 * Describes the whole game to MainScript in one BootConfig and starts it. StartGame first clears
 * the process-wide caches and creates the UI stage, then fills the config with modules by slot,
 * the UI set-up and the components to add, and hands it to the new MainScript. Modules are named
 * by type where nothing has to be passed in, and mostly by a factory lambda where they need
 * arguments, windows or callbacks from other subsystems. The window manager's hooks come last,
 * because they need the hub that MainScript brings.
 */
#include "app/pairlink/GameSetup.h"

#include <memory>
#include <string>

#include "app/pairlink/KuvThemeData.h"
#include "blockpuzzle/module/ElsGameCore.h"
#include "blockpuzzle/windows/ElsPauseWnd.h"
#include "engine/App.h"
#include "economy/AchievementIds.h"
#include "economy/AchievementModule.h"
#include "economy/CoinMgr.h"
#include "economy/TaskModule.h"
#include "engine/GameObject.h"
#include "framework/audio/SoundMgr.h"
#include "framework/audio/VibrateMgr.h"
#include "framework/core/MainScript.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "framework/net/DownloadJson.h"
#include "framework/tables/TableCaches.h"
#include "framework/ui/ButtonFlashModule.h"
#include "framework/ui/PackageModule.h"
#include "framework/ui/SaveNotice.h"
#include "framework/ui/SplashModule.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "rewards/RewardsSetup.h"
#include "rewards/ThemeModule.h"
#include "services/ads/AdsModule.h"
#include "services/analytics/AnalyseUtils.h"
#include "services/analytics/AnalyticsModule.h"
#include "services/analytics/LogCollect.h"
#include "services/bridge/SDKUtils.h"
#include "services/gameservices/GameServicesModule.h"
#include "services/gameservices/LeaderboardModule.h"
#include "services/promo/CrossPromoModule.h"
#include "services/ui/GameServicesWnd.h"
#include "services/ui/ServicesUi.h"
#include "shell/AutoBrightness.h"
#include "shell/AutoOpenModule.h"
#include "shell/GuideHand.h"
#include "shell/MainFlowModule.h"
#include "shell/PauseModule.h"
#include "shell/ReviewModule.h"
#include "shell/SettingsModule.h"
#include "shell/ShareModule.h"
#include "shell/StopModule.h"
#include "tileconnect/challenge/ChallengeModule.h"
#include "tileconnect/main/KuvMainWnd.h"
#include "tileconnect/module/KuvModule.h"
#include "tileconnect/module/KuvPauseWnd.h"
#include "tileconnect/results/StarWnd.h"
#include "ui/GRoot.h"

namespace pl {
namespace {

// Tables, the language and its texts are process-wide caches; a new App (the next scenario
// of a test run, a fresh data folder) starts them over.
void ResetProcessCaches() {
  ClearTableCaches();
  LocaleMgr::Instance().Reset();
  LocaleText::Reset();
}

}  // namespace

// The order matters: the caches are cleared before anything of the new run can read a table or
// text, and the stage exists before the main script starts. The returned reference is to a
// component owned by its game object, not by the caller.
MainScript& StartGame(engine::App& app) {
  ResetProcessCaches();
  // Headless, nobody sees a frame but a screenshot, which draws its own.
  app.CreateObject(UiStage::ObjectName).AddComponent<UiStage>().SetDrawOnlyForScreenshots(true);

  BootConfig boot;
  boot.modules = ModuleList::Framework();
  boot.modules.Set<AnalyticsModule>(ModuleSlot::Analytics);
  boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
  boot.modules.Set<SplashModule>(ModuleSlot::Splash);
  // Promoted apps are fetched only after the start-up has run, and on the first launches only
  // once the first-login window is over.
  boot.modules.Set(ModuleSlot::CrossPromo, [] {
    return std::unique_ptr<IModule>(std::make_unique<CrossPromoModule>([] {
      // Main script and hub are tested first, so the condition simply answers false if it is asked
      // before they exist.
      const bool started = MainScript::iinst && MainScript::iinst->Hub() && MainScript::iinst->Hub()->Phase2Done();
      // On launch 2 the promotion waits for the first-login window to be over; from launch 3 on
      // the count alone is enough and the window is not asked about.
      return started && (AutoOpenModule::LaunchCount >= 3 || CoinMgr::IsFirstLoginWindowOver());
    }));
  });
  boot.modules.Set<TaskModule>(ModuleSlot::Task);
  boot.modules.Set<PackageModule>(ModuleSlot::Package);
  boot.modules.Set<ChallengeModule>(ModuleSlot::Challenge);
  boot.modules.Set(ModuleSlot::Ads, [] {
    // The launch count is passed as a function, so the module reads the current value when it asks
    // rather than the one at set-up.
    return std::unique_ptr<IModule>(std::make_unique<AdsModule>(30, 15000, [] { return AutoOpenModule::LaunchCount; }));
  });
  boot.modules.Set(ModuleSlot::Pause, [] {
    auto pause = std::make_unique<PauseModule>();
    // One factory for each game's pause window. A factory makes a fresh window on each call and
    // gives its ownership to the caller.
    pause->SetKuvFactory([] { return std::unique_ptr<PauseWndBase>(std::make_unique<KuvPauseWnd>()); });
    pause->SetElsFactory([] { return std::unique_ptr<PauseWndBase>(std::make_unique<ElsPauseWnd>()); });
    return std::unique_ptr<IModule>(std::move(pause));
  });
  boot.modules.Set<ButtonFlashModule>(ModuleSlot::ButtonFlash);
  boot.modules.Set<LeaderboardModule>(ModuleSlot::Leaderboard);
  boot.modules.Set(ModuleSlot::Coin, [] {
    auto coins = std::make_unique<CoinMgr>();
    // The star window factory and the reward windows are set while `coins` still owns the module;
    // the move in the return leaves it empty.
    coins->SetStarWndFactory([] { return std::unique_ptr<BaseWnd>(std::make_unique<StarWnd>()); });
    SetUpRewardWindows(*coins);
    return std::unique_ptr<IModule>(std::move(coins));
  });
  boot.modules.Set(ModuleSlot::Sound, [] { return std::unique_ptr<IModule>(std::make_unique<SoundMgr>()); });
  boot.modules.Set<VibrateMgr>(ModuleSlot::Vibrate);
  boot.modules.Set<SettingsModule>(ModuleSlot::Settings);
  boot.modules.Set<ReviewModule>(ModuleSlot::Review);
  boot.modules.Set<ShareModule>(ModuleSlot::Share);
  boot.modules.Set<GameServicesModule>(ModuleSlot::GameServices);
  boot.modules.Set(ModuleSlot::MainFlow, [] {
    auto flow = std::make_unique<MainFlowModule>();
    // The flow module knows its main window only as a BaseWnd, so it gets two callbacks: one that
    // makes the window and one that refreshes its red marks.
    flow->SetMainWndFactory([] { return std::unique_ptr<BaseWnd>(std::make_unique<KuvMainWnd>()); },
                            [](BaseWnd& wnd) {
                              // The cast leaves a window of another type alone instead of calling
                              // RefreshRed on the wrong object.
                              if (auto* main = dynamic_cast<KuvMainWnd*>(&wnd)) main->RefreshRed();
                            });
    return std::unique_ptr<IModule>(std::move(flow));
  });
  boot.modules.Set(ModuleSlot::DayReward, [] { return CreateDayRewardModule(); });
  boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
  boot.modules.Set<StopModule>(ModuleSlot::Stop);
  boot.modules.Set<AchievementModule>(ModuleSlot::Achievement);
  boot.modules.Set(ModuleSlot::Theme, [] {
    // The theme module takes ownership of the adapter, through which it reaches the tile-connect
    // data without including that game's headers here.
    return std::unique_ptr<IModule>(std::make_unique<ThemeModule>(std::make_unique<KuvThemeData>()));
  });
  boot.modules.Set(ModuleSlot::ElsGame, [] {
    // The block game gets the guide hand as two callbacks instead of calling the shell's GuideHand
    // itself. showMove only splits the two points into the four coordinates that ShowMove takes;
    // the struct is then moved into the game core.
    ElsGuideHand hand;
    hand.showMove = [](ui::Vec2 from, ui::Vec2 to, float seconds, int count, bool force, int kind) {
      GuideHand::ShowMove(from.x, from.y, to.x, to.y, seconds, count, force, kind);
    };
    hand.stop = [] { GuideHand::StopGuide(); };
    return std::unique_ptr<IModule>(std::make_unique<ElsGameCore>(std::move(hand)));
  });
  boot.modules.Set(ModuleSlot::KuvGame, [] {
    auto kuv = std::make_unique<KuvModule>();
    kuv->SetLevelStartReport([](int level) {
      // Analytics is looked up at each level start, because AnalyseUtils is a component added by
      // the service list below and may not exist yet. Without it the level starts unreported.
      if (AnalyseUtils* analytics = AnalyseUtils::Instance()) analytics->StartLevel(std::to_string(level));
    });
    return std::unique_ptr<IModule>(std::move(kuv));
  });
  boot.modules.Set<AutoOpenModule>(ModuleSlot::AutoOpen);
  boot.setUpUi = [] {
    if (ui::GRoot* root = ui::GRoot::Current()) root->SetDefaultFont("PoetsenOne-Regular");
  };
  // Downloads must be possible from the first module on.
  boot.startComponents.push_back([](engine::GameObject& o) { o.AddComponent<DownloadJson>(); });
  // The native bridge (it sends "GameMain" with the screen metrics), analytics, remote log.
  boot.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<SDKUtils>(); });
  boot.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<AnalyseUtils>(); });
  boot.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<LogCollect>(); });
  // The window side of the services: ad overlay, banner slots, leaderboard screens.
  boot.serviceComponents.push_back([](engine::GameObject& o) {
    // The service screens hold achievement ids; this callback gives them the names from the
    // economy side.
    o.AddComponent<ServicesUi>().Screens().SetAchievementNamer(
        [](const std::string& id) { return AchievementIds::NameOf(id); });
  });
  // Tells the player once when progress cannot be saved.
  boot.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<SaveNotice>(); });
  // Dims the screen and opens the stop window after a long spell without a touch.
  boot.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<AutoBrightness>(); });

  // Everything has to be in the config by now: it is moved into MainScript, and `boot` must not be
  // used afterwards.
  MainScript& main = app.CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
  // A touch after an idle spell ends the guide hand's hint.
  if (ModuleHub* hub = main.Hub())
    if (auto* wnd = hub->Find<WndMgr>()) {
      // Both hooks capture nothing, so they hold no reference to this call's locals. Without a hub
      // or a window manager they are left out and the game still starts.
      wnd->SetIdleEndHook([] { GuideHand::StopGuide(); });
      // Called with the window that is now on top, so the guide hand can follow the change.
      wnd->SetTopChangedHook([](const IWnd* top) { GuideHand::FollowTop(top); });
    }
  return main;
}

}  // namespace pl
