// Every button a window shows leads somewhere: in the real game, each visible, touchable button
// of each window is tapped as a player taps it, on a fresh start, and something must follow —
// a window opens or closes, a page, a look or a text changes, a value is stored, a link opens.
// A button that stays dead is either bound or not shown.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "framework/ui/BaseWnd.h"
#include "tests/app/pairlink/GameBot.h"
#include "tests/engine/TestSupport.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "framework/config/Settings.h"
#include "ui/GComponent.h"
#include "ui/GList.h"
#include "ui/GRoot.h"
#include "ui/Transition.h"

namespace pl::test {
namespace {

using State = std::map<std::string, std::string>;

// What a player could see or the game could keep: the windows, each shown object's look and
// text, every page, every stored value, the links opened.
void Look(const ui::GObject& obj, const std::string& path, State& s) {
  if (!obj.IsVisible()) {
    s[path] = "hidden";
    return;
  }
  std::string v = "shown";
  if (auto* b = dynamic_cast<const ui::GButton*>(&obj))
    v += std::string(b->Selected() ? " selected" : "") + (b->Grayed() ? " gray" : "") + (b->Enabled() ? "" : " off") +
         " [" + b->Title() + "]";
  const std::string text = obj.Text();
  if (!text.empty()) v += " '" + text + "'";
  s[path] = v;
  if (auto* c = dynamic_cast<const ui::GComponent*>(&obj)) {
    for (const auto& ctl : c->Controllers()) s[path + "#" + ctl->Name()] = std::to_string(ctl->SelectedIndex());
    for (int i = 0; i < c->NumChildren(); ++i) Look(*c->GetChildAt(i), path + "/" + std::to_string(i), s);
  }
}

State Snapshot(Bot& bot) {
  State s;
  s["windows"] = bot.Run("windows");
  // The whole stage: flights and floating notices live beside the windows.
  if (ui::GRoot* root = ui::GRoot::Current()) Look(*root, "root", s);
  engine::Prefs& prefs = bot.t.app->prefs();
  for (const std::string& key : prefs.Keys())
    s["pref " + key] = std::to_string(prefs.GetInt(key)) + "|" + std::to_string(prefs.GetFloat(key)) + "|" +
                       prefs.GetString(key);
  s["links"] = std::to_string(bot.t.device().openedUrls.size());
  return s;
}

BaseWnd* Showing(const std::string& name) {
  if (WndMgr* mgr = WndMgr::Instance())
    for (IWnd* w : mgr->Windows())
      if (w->ComponentName() == name && w->IsShowing()) return dynamic_cast<BaseWnd*>(w);
  return nullptr;
}

bool Touchable(const ui::GObject& obj) {
  for (const ui::GObject* o = &obj; o; o = o->Parent())
    if (!o->Touchable() || !o->IsVisible()) return false;
  return true;
}

// Whether the centre of `obj` lies inside the list's view (an item scrolled out is not on screen).
bool InView(const ui::GObject& obj, const ui::GObject& list) {
  const ui::Vec2 centre = obj.LocalToRoot({obj.Width() / 2, obj.Height() / 2});
  const ui::Vec2 low = list.LocalToRoot({0, 0}), high = list.LocalToRoot({list.Width(), list.Height()});
  return centre.x >= low.x && centre.x <= high.x && centre.y >= low.y && centre.y <= high.y;
}

// The buttons of a window a player can touch, as index paths under the window; a list's items
// count while they are in its view. The background holder is the picture behind, not a button.
void Buttons(const ui::GComponent& c, const std::string& path, std::vector<std::string>& out) {
  for (int i = 0; i < c.NumChildren(); ++i) {
    const ui::GObject& child = *c.GetChildAt(i);
    if (!Touchable(child)) continue;
    if (dynamic_cast<const ui::GList*>(&c) && !InView(child, c)) continue;
    const std::string p = path + "/" + std::to_string(i);
    if (dynamic_cast<const ui::GButton*>(&child) && child.Name() != "bg") out.push_back(p);
    if (auto* comp = dynamic_cast<const ui::GComponent*>(&child)) Buttons(*comp, p, out);
  }
}

ui::GObject* At(ui::GComponent& view, const std::string& indexPath) {
  ui::GObject* obj = &view;
  for (const std::string& part : Split(indexPath, "/")) {
    auto* comp = dynamic_cast<ui::GComponent*>(obj);
    obj = comp ? comp->GetChildAt(std::stoi(part)) : nullptr;
  }
  return obj;
}

// The runner's path to `indexPath`: a name where it finds this very child, else the index
// (the runner reads names first: a star called "2" is not the third child).
std::string TapPath(ui::GComponent& view, const std::string& indexPath) {
  std::string path;
  ui::GObject* obj = &view;
  for (const std::string& part : Split(indexPath, "/")) {
    auto* comp = dynamic_cast<ui::GComponent*>(obj);
    obj = comp ? comp->GetChildAt(std::stoi(part)) : nullptr;
    if (!obj) return "";
    if (!obj->Name().empty() && comp->GetChild(obj->Name()) == obj) {
      path += "/" + obj->Name();
    } else if (ui::GObject* named = comp->GetChild(part); !named || named == obj) {
      path += "/" + part;
    } else {
      return "";
    }
  }
  return path;
}

std::string NamePath(ui::GComponent& view, const std::string& indexPath) {
  std::string names;
  ui::GObject* obj = &view;
  for (const std::string& part : Split(indexPath, "/")) {
    auto* comp = dynamic_cast<ui::GComponent*>(obj);
    obj = comp ? comp->GetChildAt(std::stoi(part)) : nullptr;
    if (!obj) return "?";
    names += (names.empty() ? "" : "/") + obj->Name();
  }
  return names;
}

// Long enough for a close (0.2 s), a delayed offer (0.25 s) and a reward flight to land.
constexpr int Settle = 2500;

std::string RootPath(const ui::GObject& obj) {
  std::string path;
  const ui::GObject* o = &obj;
  for (; o->Parent(); o = o->Parent())
    path = "/" + std::to_string(o->Parent()->GetChildIndex(o)) + path;
  return "root" + path;
}

// Stored running times, written as they tick, and the note that the store was asked for (which
// shows the player nothing by itself): no sign of a tap.
const std::set<std::string> Clocks{"pref BoxCurTime", "pref OnlinesBtn", "pref _OpenedStore"};

struct Window {
  const char* name;
  std::vector<std::string> open;  // commands from the main window of a returning player
  std::map<std::string, int> prefs;  // stored before the launch
  // Buttons that rightly do nothing here: the page already shown, an offer whose look (its own
  // page) says it is not ready yet, a button under a modal shade.
  std::set<std::string> idle = {};
};

// The windows around the games: the main window, the shop, the gifts, the settings.
std::vector<Window> ShellWindows() {
  return {
      {"MainWnd", {}, {}, {"_BottomBtn/_HomeBtn"}},
      {"ShopWnd", {"post OpenShop 1"}, {}, {"_CoinBtn"}},  // on the coin page already
      {"ShopWnd", {"post OpenShop 0"}, {}},
      {"SettingWnd", {"post OpenSettingWnd"}, {}},
      {"LanguageWnd", {"post OpenLanguageWnd"}, {}},
      {"ExitWnd", {"post OpenExitWnd"}, {}},
      {"StarWnd", {"post OpenStarWnd"}, {}, {"_OkBtn"}},  // fewer than 50 stars: "_Model" 1
      {"StarWnd", {"post OpenStarWnd"}, {{"KUVMaxStar", 60}}},
      {"OpenStarWnd", {"post OpenStarWnd", "wait 3000", "tap StarWnd/_OkBtn"}, {{"KUVMaxStar", 60}}},
      {"PigWnd", {"tap MainWnd/_PigBtn"}, {{"Mokai.PigParams", 2000}}},
      {"PigWnd", {"tap MainWnd/_PigBtn"}, {}, {"_LookAdsBtn", "_UseCoinBtn"}},  // below 2000: "_Model" 1
      {"PtGameWnd", {"post OpenPtGameWnd 0"}, {}},
      {"OnlineInAppWnd", {"post OpenOnlineInAppWnd"}, {}},
      {"OnlineRewardWnd", {"post OpenOnlineRewardWnd"}, {}},
      {"MoreGameWnd", {"post OpenMoreGameWnd"}, {}},
      {"MoreGameWnd2", {"post MoreGameOpen"}, {}},
      {"DailyChallengeWnd", {"post OpenChallengeWnd"}, {}, {"_BottomBtn/_Challengebtn"}},
      {"TaskWnd", {"post OpenTaskWnd 0"}, {}, {"_Tab1"}},
      {"TaskWnd", {"post OpenTaskWnd 0", "wait 3000", "tap TaskWnd/_Tab2"}, {}, {"_Tab2"}},  // achievements
      // Stages won (the day's page opened first, as a player starts a stage from it): the three
      // chests to claim, and the first chest's window.
      {"DailyChallengeWnd",
       {"post OpenChallengeWnd", "wait 1000", "post OpenChallengeWnd 1", "post OpenChallengeWnd 3",
        "post OpenChallengeWnd 4"},
       {},
       {"_BottomBtn/_Challengebtn"}},
      {"ChallengeRewardWnd",
       {"post OpenChallengeWnd", "wait 1000", "post OpenChallengeWnd 1", "wait 3000", "tap DailyChallengeWnd/_Reward0"},
       {}},
      {"ThemeWnd", {"post OpenKUVThemeWnd 1 0"}, {}, {"_Tab/_Tab1"}},
      {"ThemeWnd", {"post OpenKUVThemeWnd 1 1"}, {}, {"_Tab/_Tab2"}},
      {"SignWnd", {"post OpenSignWnd"}, {}},
      {"SpinWnd", {"post OpenSpinWnd"}, {}},
      // The wheel stopped by a video: the prize and its two claims, the close button dimmed
      // beneath the prize's shade until one is taken.
      {"SpinWnd", {"post OpenSpinWnd", "wait 3000", "tap SpinWnd/_Root/_SpinAdsBtn", "wait 1000", "@ad", "wait 6000"}, {},
       {"_Root/_CloseBtn"}},
      // A set not yet reached, tapped in the theme window.
      {"HandleUnlockWnd2", {"post OpenKUVThemeWnd 1 0", "wait 3000", "tap ThemeWnd/list/3"}, {}},
      {"FreeCoinsWnd", {"post OpenFreeCoins"}, {}},
      {"GoodWnd", {"post OpenGoodWnd 1"}, {}},
      // A player back on a later day: the day's gift over the main window.
      {"DayRewardWnd", {}, {{"FirstLoginGame", 1}}},
      {"StopWnd", {"post OpenStopWnd"}, {}},
      {"ShareFriendWnd", {"post OpenShareFriend"}, {}},
      {"TipsWnd", {"post OpenTipsWnd"}, {}},
      {"BomTipWnd", {"post OpenBomTipWnd"}, {}},
      {"CuiziTipWnd", {"post OpenCuiziTipsWnd"}, {}},
      {"UFOTipWnd", {"post OpenUFOTipsWnd"}, {}},
      {"BuyToolsWnd", {"post OpenBuyToolsWnd 0"}, {}},
      {"BuyToolsWnd", {"post OpenBuyToolsWnd 3"}, {}},
      {"GameServices", {"post OpenSourcePhb"}, {}},
      {"ChallengeTargetWnd", {"post OpenKUV 100"}, {}},
      {"AdOverlay", {"post OpenShop 1", "wait 3000", "tap ShopWnd/_MainPanel/_Content/_LookAdsBtn/_FreeBtn"}, {}},
  };
}

// The two games' boards and the windows over them.
std::vector<Window> PlayWindows() {
  return {
      // The prop bar of a first level is locked.
      {"GameWnd", {"post OpenKUV 1"}, {}, {"passBtn", "refashBtn", "bomBtn", "tipbtn"}},
      {"GameWnd", {"post OpenKUV 1"}, {{"KUVMaxNum", 4}}, {"passBtn", "refashBtn", "bomBtn"}},
      {"GameWnd", {"post OpenKUV 1"}, {{"KUVMaxNum", 12}}},
      {"PauseWnd", {"post OpenKUV 1", "wait 3000", "tap GameWnd/pauseBtn"}, {}},
      {"GiveUpWnd", {"post OpenKUV 1", "wait 3000", "tap GameWnd/pauseBtn", "wait 2000", "tap PauseWnd/_HomeBtn"}, {}},
      {"GameOverWinWnd", {"post OpenKUV 1", "wait 2000", "@win"}, {}},
      {"ContinueWnd", {"post OpenKUV 1", "wait 2000", "@timeup"}, {{"KUVMaxNum", 3}}},
      {"GameOverFailWnd", {"post OpenKUV 1", "wait 2000", "@timeup", "wait 3000", "tap ContinueWnd/_BtmPanel/_CloseBtn"},
       {{"KUVMaxNum", 3}}},
      {"ChallengeWinWnd", {"post OpenKUV 100", "wait 2000", "tap ChallengeTargetWnd/_StartBtn", "wait 1000", "@win"}, {}},
      {"1010AddOneWnd", {"post Start1010AddOne"}, {}},
      {"1010GameOverWnd", {"post Start1010AddOne", "wait 3000", "post Open1010OverWnd"}, {{"ElsGuide", 1}}},
      {"ElsPauseWnd", {"post Start1010AddOne", "wait 3000", "tap 1010AddOneWnd/_PauseBtn"}, {{"ElsGuide", 1}}},
  };
}

// The stored values are written before the launch, as a returning player's save holds them.
std::unique_ptr<Bot> Launch(const Window& w, const engine::test::TempDir& dir) {
  if (w.prefs.empty()) return std::make_unique<Bot>(true);
  const std::string file = dir.File("prefs.sqlite");
  {
    std::unique_ptr<engine::Prefs> store = engine::Prefs::Open(file);
    for (const auto& [key, value] : w.prefs) store->SetInt(key, value);
    store->Save();
  }
  return std::make_unique<Bot>(file, "", true);
}

class Game {
public:
  explicit Game(const Window& w) : bot_(Launch(w, dir_)) {
    // The main window up, whatever the day's gifts put over it.
    for (int i = 0; i < 120 && !Showing("MainWnd"); ++i) bot_->Frames(10);
    ok_ = Showing("MainWnd") != nullptr;
    bot_->Frames(60);
    for (const std::string& c : w.open) Do(c);
    ok_ = ok_ && bot_->WaitForTop(w.name, 5000);
    bot_->Wait(3000);  // every show transition and pop-in over
    wnd_ = Showing(w.name);
    ok_ = ok_ && wnd_ && bot_->Top() == w.name;
  }
  bool ok() const { return ok_; }
  Bot& bot() { return *bot_; }
  BaseWnd& wnd() { return *wnd_; }

private:
  // A runner command; "@win": the open board played to its end as the game bots play it;
  // "@timeup": the clock started by one tap, then left to run out; "@ad": the full-screen ad on
  // the way, if one is up, watched to its end and closed.
  void Do(const std::string& command) {
    if (command == "@win") {
      for (int turn = 0; turn < 600; ++turn) {
        const std::string top = bot_->TopWindow();
        if (top == "TipsWnd" || top == "BomTipWnd" || top == "CuiziTipWnd" || top == "UFOTipWnd") {
          bot_->Run("tap " + top + "/_OkBtn");  // a first-time tip over the board
        } else if (top == "GameWnd") {
          const std::optional<std::vector<int>> move = bot_->NextMove();
          if (move) bot_->TapCells((*move)[0], (*move)[1], (*move)[2], (*move)[3]);
        } else if (turn > 0) {
          return;
        }
        bot_->Frames(45);
      }
    } else if (command == "@timeup") {
      if (const std::optional<std::vector<int>> move = bot_->NextMove())
        bot_->Run("tapcell " + std::to_string((*move)[0]) + " " + std::to_string((*move)[1]));
      for (int s = 0; s < 600 && !Showing("ContinueWnd"); ++s) bot_->Wait(1000);
    } else if (command == "@ad") {
      if (!Showing("AdOverlay")) return;
      for (int i = 0; i < 60 && !bot_->Shows("AdOverlay/closeBtn"); ++i) bot_->Wait(500);
      bot_->Run("tap AdOverlay/closeBtn");
    } else {
      bot_->Run(command);
    }
  }

  engine::test::TempDir dir_;  // declared first: outlives the game on it
  std::unique_ptr<Bot> bot_;
  bool ok_ = false;
  BaseWnd* wnd_ = nullptr;
};

void Audit(const std::vector<Window>& windows) {
  std::string error;
  // The installation's settings, as the game reads them at launch (the privacy page's address).
  ASSERT_TRUE(Settings::Current().LoadFile(std::string(PAIRLINK_ASSET_DIR) + "/cfg/settings.json", error)) << error;
  int checked = 0;
  std::vector<std::string> dead;
  for (const Window& w : windows) {
    std::set<std::string> idleSeen;
    std::vector<std::string> buttons;
    {
      Game g(w);
      ASSERT_TRUE(g.ok()) << w.name << ": " << g.bot().Run("windows");
      Buttons(*g.wnd().GetView(), "", buttons);
    }
    for (const std::string& b : buttons) {
      Game g(w);
      ASSERT_TRUE(g.ok()) << w.name;
      ui::GComponent& view = *g.wnd().GetView();
      const std::string names = NamePath(view, b.substr(1));
      if (names.rfind("root/boxs/", 0) == 0) continue;  // the board's tiles: the game bots play them
      ui::GObject* target = At(view, b.substr(1));
      ASSERT_NE(target, nullptr);
      const std::string own = RootPath(*target);
      int reached = 0;
      target->OnClick([&](ui::EventContext&) { ++reached; });
      const State quiet0 = Snapshot(g.bot());
      g.bot().Wait(Settle);
      const State quiet1 = Snapshot(g.bot());
      std::set<std::string> noise;
      for (const auto& [k, v] : quiet1)
        if (quiet0.count(k) == 0 || quiet0.at(k) != v) noise.insert(k);
      const std::string tap = TapPath(view, b.substr(1));
      ASSERT_FALSE(tap.empty()) << w.name << b << ": no path the runner reads";
      g.bot().Run(std::string("tap ") + w.name + tap);
      g.bot().Wait(Settle);
      const State after = Snapshot(g.bot());
      ++checked;
      std::string effect;
      for (const auto& [k, v] : after) {
        // The button's own look (a check button flips itself) is not an effect.
        if (k.rfind(own, 0) == 0 && (k.size() == own.size() || k[own.size()] == '/' || k[own.size()] == '#')) continue;
        if (Clocks.count(k)) continue;
        if (noise.count(k) || (quiet1.count(k) && quiet1.at(k) == v)) continue;
        effect = k + " -> " + v;
        break;
      }
      if (effect.empty())
        for (const auto& [k, v] : quiet1)
          if (!after.count(k) && !noise.count(k)) {
            effect = k + " gone";
            break;
          }
      const bool idle = w.idle.count(names) != 0;
      if (idle) idleSeen.insert(names);
      std::printf("%-18s %-44s %s%s\n", w.name, names.c_str(), reached ? "" : "(tap missed) ",
                  effect.empty() ? (idle ? "idle by design" : "DEAD") : effect.substr(0, 70).c_str());
      const std::string id = std::string(w.name) + "/" + names;
      if (effect.empty() && !idle) dead.push_back(id);
      // A tap that lands on something else says nothing about this button.
      EXPECT_TRUE(reached || idle) << id << ": the tap at its centre does not reach it";
      EXPECT_FALSE(idle && !effect.empty()) << id << " is listed as idle but leads somewhere: " << effect;
    }
    for (const std::string& name : w.idle)
      EXPECT_TRUE(idleSeen.count(name)) << w.name << "/" << name << " is listed as idle but was not found";
  }
  std::printf("checked %d buttons, %zu dead\n", checked, dead.size());
  for (const std::string& d : dead) ADD_FAILURE() << "shown and touchable, does nothing: " << d;
}

TEST(ButtonAuditScenario, ShellWindows) { Audit(ShellWindows()); }
TEST(ButtonAuditScenario, PlayWindows) { Audit(PlayWindows()); }

}  // namespace
}  // namespace pl::test
