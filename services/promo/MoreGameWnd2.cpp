/*
 * Builds the window's rows from the ready apps of CrossPromoModule and turns taps into counted
 * store visits. OnOpen connects the list and buttons and then calls Init, which refills ShowGames
 * and Order and sets the number of rows. Drawing and tapping both go from the row through Order to
 * ShowGames, so the two vectors have to change together. The entries belong to the promotion
 * module, so a click counted here is the one its install check reads.
 */
#include "services/promo/MoreGameWnd2.h"

#include "economy/TaskType.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/config/Settings.h"
#include "framework/core/ScreenInfo.h"
#include "framework/ui/MText.h"
#include "framework/ui/WndMgr.h"
#include "services/bridge/ISDKUtils.h"
#include "services/bridge/SDKUtils.h"
#include "services/promo/CrossPromoModule.h"
#include "ui/Event.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GList.h"

namespace pl {
namespace {

// Without an App the answer is 0, which keeps the first app of each group and leaves the rows in
// list order.
int RandomBelow(int n) { return engine::App::Exists() ? engine::App::Current().random().Range(0, n) : 0; }

std::string OwnPackage() {
  return SDKUtils::_inst ? SDKUtils::_inst->GetPkgName() : Settings::Current().GetString("packageName");
}

bool Installed(const std::string& pkg) { return SDKUtils::_inst && SDKUtils::_inst->CheckAppInstalled(pkg); }

}  // namespace

MoreGameWnd2::~MoreGameWnd2() {
  // These statics outlive the window, so the borrowed pointers are dropped with it.
  ShowGames.clear();
  Order.clear();
}

std::string MoreGameWnd2::MakeReferrer(const std::string& packageName) {
  std::string id = packageName;
  for (char& c : id)
    if (c == '.') c = '_';
  return "&referrer=utm_source=" + id + "&utm_medium=" + id + "&utm_term=" + id + "&utm_content=" + id +
         "&utm_campaign=" + id;
}

void MoreGameWnd2::OnOpen() {
  BaseWnd::OnOpen();
  UnblockTouch();
  Referrer = MakeReferrer(OwnPackage());
  ui::GComponent* view = GetView();
  SetTitle("我们的其他游戏!");
  if (auto* list = view->GetChildAs<ui::GList>("_List2")) {
    list->SetItemRenderer([this](int index, ui::GObject& item) { RenderItem(index, item); });
    // A child's position in the list need not be its item index, so it is converted before the row
    // is looked up.
    list->On(ui::EventType::ClickItem, [this, list](ui::EventContext& ctx) {
      if (ctx.item) OnItemClick(list->ChildIndexToItemIndex(list->GetChildIndex(ctx.item)));
    });
  } else {
    engine::Log::Error("MoreGameWnd2 缺少子对象：_List2");
  }
  if (ui::GObject* start = view->GetChild("_StartBtn"))
    start->OnClick([](ui::EventContext&) { MsgBus::PostNil(MsgId::OnYoutube); });
  if (ui::GObject* more = view->GetChild("_MoreBtn")) {
    more->SetVisible(ScreenInfo::HasStorePage());
    more->OnClick([](ui::EventContext&) {
      if (SDKUtils::_inst) SDKUtils::_inst->JumpAppStore();
    });
  }
  descLab_ = view->GetChild("_DescLab");
  // The label may sit in the window itself or in its bottom panel; without either, SetDescription
  // does nothing.
  if (!descLab_)
    if (ui::GComponent* panel = BottomPanel()) descLab_ = panel->GetChild("_DescLab");
  if (descLab_)
    descLab_->OnClick([this](ui::EventContext&) {
      // Set before Close, because OnClose reads it to decide whether the task window follows.
      goToTasks_ = true;
      Close();
      MsgBus::UmengLog("JumpTask", "MoreGameToTaskWnd");
    });
  RefreshLanguage();
  // Runs after the renderer and descLab_ are in place, since it sets the row count and the
  // description.
  Init();
}

void MoreGameWnd2::RefreshLanguage() {
  if (!IsCreated()) return;
  BaseWnd::RefreshLanguage();
  ui::GComponent* view = GetView();
  if (ui::GObject* start = view->GetChild("_StartBtn")) _MText(*start, "关注我们[大]");
  if (ui::GObject* more = view->GetChild("_MoreBtn")) _MText(*more, "更多游戏");
  SetDescription();
}

void MoreGameWnd2::Init() {
  if (!IsCreated()) return;
  ShowGames.clear();
  InstalledCount = 0;
  int newInstalls = 0;
  for (MoreGame* g : CrossPromoModule::ReadyGames) {
    if (Installed(g->pkg_name)) {
      ++InstalledCount;
      if (g->_ClickNum > 0) {
        // Cleared as in the module's own install check, so whichever sees the install first counts
        // it and the other does not.
        g->_ClickNum = 0;
        MsgBus::PostTaskType(MsgId::CompleteTask, static_cast<int>(TaskType::Download), 1, 1);
        ++newInstalls;
      }
      continue;
    }
    auto same = std::find_if(ShowGames.begin(), ShowGames.end(),
                             [g](const MoreGame* s) { return s->game_group == g->game_group; });
    // Each later app of a group replaces the one held on an even draw: of three apps, the last is
    // shown half the time and the other two a quarter each.
    if (same == ShowGames.end()) ShowGames.push_back(g);
    else if (RandomBelow(2) == 1) *same = g;
  }
  SetDescription();
  // The handler also stores the clicks cleared above; a post of 0 gives an unsent total another
  // try.
  MsgBus::PostInt(MsgId::UpdateMatrixGame, newInstalls);
  Order.clear();
  // Draws indexes without repeats: from {0, 1, 2} a pick of 1 puts 1 into Order and leaves {0, 2},
  // so each shown app gets exactly one row.
  std::vector<int> left;
  for (int i = 0; i < static_cast<int>(ShowGames.size()); ++i) left.push_back(i);
  while (!left.empty()) {
    const int pick = RandomBelow(static_cast<int>(left.size()));
    Order.push_back(left[static_cast<std::size_t>(pick)]);
    left.erase(left.begin() + pick);
  }
  // Comes last because the renderer reads Order and ShowGames.
  if (auto* list = GetView()->GetChildAs<ui::GList>("_List2")) list->SetNumItems(static_cast<int>(Order.size()));
}

void MoreGameWnd2::SetDescription() {
  if (!descLab_) return;
  // Counts apps and not rows: with five ready apps, two of them installed, it reads "2/5", even if
  // grouping leaves a single row.
  const std::string count = "[color=#ff0000]" + std::to_string(InstalledCount) + "/" +
                            std::to_string(CrossPromoModule::ReadyGames.size()) + "[/color]";
  MTextFormat(*descLab_, "已经下载了{0}个App,领取奖励", {count});
}

void MoreGameWnd2::RenderItem(int index, ui::GObject& item) {
  if (index < 0 || index >= static_cast<int>(Order.size())) return;
  const MoreGame& g = *ShowGames[static_cast<std::size_t>(Order[static_cast<std::size_t>(index)])];
  item.SetIcon("");
  item.SetIcon("file://" + CrossPromoModule::IconPath(g.GetUrl(0)));
  item.SetText(g.name);
}

void MoreGameWnd2::OnItemClick(int index) {
  if (index < 0 || index >= static_cast<int>(Order.size())) return;
  MoreGame& g = *ShowGames[static_cast<std::size_t>(Order[static_cast<std::size_t>(index)])];
  ++g._ClickNum;
  if (SDKUtils::_inst) SDKUtils::_inst->JumpAppStoreUrl(g.pkg_name + Referrer);
  MsgBus::UmengLog("JumMoreGame", g.pkg_name);
  // Posted after the increment, so the stored list includes this tap and an install found in a
  // later run can still be counted.
  MsgBus::PostNil(MsgId::SaveMoreGame);
}

bool MoreGameWnd2::OnUpdate(float) {
  if (!IsShowing() || !engine::App::Exists() || !engine::App::Current().input().BackPressed()) return false;
  WndMgr* mgr = WndMgr::Instance();
  if (IsCanTouch() && mgr && mgr->TopWindow() == this) Close();
  return false;
}

void MoreGameWnd2::OnClose() {
  BaseWnd::OnClose();
  // The label belongs to the view, so later refreshes must not reach it until OnOpen looks it up
  // again.
  descLab_ = nullptr;
  // The member is emptied before the call, so a callback runs once and may set a new one. The task
  // window is requested after it, and resetting the flag keeps the next ordinary close from
  // opening tasks.
  if (auto cb = std::exchange(closeCallback_, nullptr)) cb(true);
  if (std::exchange(goToTasks_, false)) MsgBus::PostNil(MsgId::OpenTaskWnd);
}

}  // namespace pl
