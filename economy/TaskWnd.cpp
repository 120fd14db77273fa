/*
 * Draws the task records as two list pages and pays out their rewards. Refresh rebuilds the
 * current page from the records, and the row buttons keep pointers to the record they were drawn
 * for. A claim marks the record first, then starts a coin flight that posts the income through its
 * callback, so a second click pays nothing. Callbacks that use the window test life_ before
 * touching it, as they may run after it is destroyed.
 */
#include "economy/TaskWnd.h"

#include <algorithm>
#include <map>
#include <string>

#include "economy/CoinMgr.h"
#include "economy/RewardFlight.h"
#include "economy/TaskData.h"
#include "economy/TaskDataMgr.h"
#include "economy/TaskType.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/ScreenInfo.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GList.h"
#include "ui/GProgressBar.h"
#include "ui/Transition.h"

namespace pl {
namespace {

constexpr int kTaskPage = 0;
constexpr int kCjPage = 1;

// The flight's start point; a missing object falls back to the screen centre.
Vec2 CentreOnRoot(const ui::GObject* obj) {
  if (!obj) return ScreenInfo::CenterPos();
  const ui::Vec2 p = obj->LocalToRoot({obj->Width() / 2, obj->Height() / 2});
  return {p.x, p.y};
}

ui::GButton* Button(ui::GComponent* row, const char* name) {
  auto* b = row ? row->GetChildAs<ui::GButton>(name) : nullptr;
  // Rows come from a pool and may still carry the handler of the task they showed before; without
  // this, one click could act on two tasks.
  if (b) b->ClearListeners(ui::EventType::Click);
  return b;
}

void SetDesc(ui::GComponent* row, const Task& t) {
  // The text takes the numeric target, or StrParams when the target is 0.
  if (ui::GObject* desc = row->GetChild("desc"))
    desc->SetTextKeyFormat(t.Desc, {t.IntParams != 0 ? std::to_string(t.IntParams) : t.StrParams});
}

void SetBar(ui::GComponent* row, float max, float value) {
  if (auto* bar = row->GetChildAs<ui::GProgressBar>("bar")) {
    bar->SetMax(max);
    bar->SetValue(value);
  }
}

ui::GList* ListOf(ui::GComponent* view, const char* name) {
  auto* list = view ? view->GetChildAs<ui::GList>(name) : nullptr;
  // Only a view that lacks the list is logged; having no view at all passes silently.
  if (view && !list) engine::Log::Error(std::string("TaskWnd 缺少子对象：") + name);
  return list;
}

}  // namespace

TaskWnd::TaskWnd(TaskDataMgr& data) : data_(data) {}
TaskWnd::~TaskWnd() = default;

void TaskWnd::OnOpen() {
  BaseWnd::OnOpen();
  closedByPlayer_ = false;
  SetTitle("任务！");
  ui::GComponent* view = GetView();
  if (auto* tab1 = view->GetChildAs<ui::GButton>("_Tab1")) tab1->SetTextKey("日常");
  if (auto* tab2 = view->GetChildAs<ui::GButton>("_Tab2")) tab2->SetTextKey("成就");
  if (ui::Controller* page = view->GetController("_Page")) {
    std::weak_ptr<int> life = life_;
    page->OnChanged([this, life](ui::Controller&) {
      if (!life.expired()) Refresh();
    });
  } else {
    engine::Log::Error("TaskWnd 缺少控制器：_Page");
  }
}

void TaskWnd::OnCloseClick(ui::EventContext&) { CloseByPlayer(); }

void TaskWnd::OnBlankClick() { CloseByPlayer(); }

void TaskWnd::CloseByPlayer() {
  // Must be set before Close, because OnClose reads it to tell the player's closing from one asked
  // for by message.
  closedByPlayer_ = true;
  Close();
}

void TaskWnd::OnClose() {
  // Worked out before the flag is cleared for the next opening; the main window is asked for only
  // after the base class has closed this one.
  const bool backToMain = closedByPlayer_ && !noReturn_;
  closedByPlayer_ = false;
  BaseWnd::OnClose();
  if (backToMain) MsgBus::PostNil(MsgId::OpenMain);
}

int TaskWnd::Page() const {
  ui::GComponent* view = GetView();
  ui::Controller* c = view ? view->GetController("_Page") : nullptr;
  return c ? c->SelectedIndex() : kTaskPage;
}

void TaskWnd::SetPage(int page) {
  ui::GComponent* view = GetView();
  if (ui::Controller* c = view ? view->GetController("_Page") : nullptr) c->SetSelectedIndex(page);
}

void TaskWnd::Refresh() {
  if (!IsCreated()) return;
  if (Page() == kCjPage) {
    RefashCj();
    return;
  }
  // No answer counts as no, which leaves the Download tasks out.
  const bool downloads = [] {
    IMsgResult* r = MsgBus::PostNil(MsgId::MoreGameCanOpen);
    return r && r->AsBool();
  }();
  // Copied, because GetShowData refills the same vector on its next call.
  shown_ = data_.GetShowData(-1, downloads);
  ui::GList* list = ListOf(GetView(), "_List");
  if (!list) return;
  list->RemoveChildrenToPool();
  for (TaskData* task : shown_)
    if (ui::GObject* row = list->AddItemFromPool()) RenderTask(*task, *row);
}

void TaskWnd::RenderTask(TaskData& task, ui::GObject& item) {
  auto* row = dynamic_cast<ui::GComponent*>(&item);
  if (!row) return;
  const Task& t = task.Row();
  // A pooled row keeps what was last done to it, so the opacity is put back before reuse.
  row->SetAlpha(1);
  SetDesc(row, t);
  const bool complete = task.IsComplete();
  // A task without a target is complete at any progress above 0. Progress 3 would be drawn as 3 of
  // 0, so the bar is set to 1 of 1.
  if (complete && t.IntParams == 0)
    SetBar(row, 1, 1);
  else
    SetBar(row, static_cast<float>(t.IntParams), static_cast<float>(task._Progress));
  if (ui::GObject* coin = row->GetChild("coinLab")) coin->SetText("x" + std::to_string(t.Reward));
  std::weak_ptr<int> life = life_;
  // Points into the list owned by data_, so that list must not be reloaded while rows are on
  // screen.
  TaskData* p = &task;
  if (ui::GButton* claim = Button(row, "_ClaimBtn")) {
    claim->SetVisible(complete);
    claim->SetTextKey("领取");
    claim->OnClick([this, life, p, row](ui::EventContext&) {
      if (!life.expired()) Claim(*p, row);
    });
  }
  if (ui::GButton* go = Button(row, "_GoToBtn")) {
    go->SetVisible(!complete);
    go->SetTextKey("前往");
    go->OnClick([this, life, p](ui::EventContext&) {
      if (!life.expired()) GoTo(*p);
    });
  }
}

void TaskWnd::Claim(TaskData& task, ui::GObject* row) {
  if (task._Claimed) return;
  task._Claimed = true;
  data_.Dirty = true;
  auto* comp = dynamic_cast<ui::GComponent*>(row);
  // Copied into the flight's callback, which therefore needs neither the window nor the record
  // when it runs.
  const int reward = task.Row().Reward;
  // Started before any Refresh, while the row still holds this task and its icon gives the right
  // start point.
  RewardFlight::Play(CentreOnRoot(comp ? comp->GetChild("icon") : nullptr), CoinIconPos, CoinIcon(), "",
                     RewardFlight::CoinIcons, [reward] { MsgBus::PostInt(MsgId::InCome, reward); });
  std::weak_ptr<int> life = life_;
  ui::Transition* hidden = comp ? comp->GetTransition("Hidden") : nullptr;
  if (!hidden) {
    Refresh();
    return;
  }
  // Touches stay blocked until the row's transition ends, so no other row is pressed before
  // Refresh rebuilds the list. Each block needs its unblock in the callback.
  BlockTouch();
  hidden->Play([this, life] {
    if (life.expired()) return;
    UnblockTouch();
    Refresh();
  });
}

void TaskWnd::GoTo(TaskData& task) {
  switch (static_cast<TaskType>(task.Row().bType)) {
    case TaskType::Daily_Ads:
    case TaskType::LJ_LookAds: {
      std::weak_ptr<int> life = life_;
      MsgBus::ShowVideo([this, life](bool ok) {
        // The video's result can come after the window is gone. The life test must stand before
        // IsCreated, which already uses the window.
        if (!ok || life.expired() || !IsCreated()) return;
        RewardFlight::Play(ScreenInfo::CenterPos(), CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons,
                           [] { MsgBus::PostInt(MsgId::InCome, CoinMgr::FreeCoinsAmount()); });
      });
      break;
    }
    case TaskType::Daily_Share: MsgBus::PostNil(MsgId::OnShare); break;
    case TaskType::Youtube: MsgBus::PostNil(MsgId::OnYoutube); break;
    case TaskType::Download:
      MsgBus::PostCallBackBool(MsgId::MoreGameOpen, {});
      MsgBus::UmengLog("OtherGame", "task jump");
      break;
    // Other kinds have no place to jump to. Closing as the player would opens the main window,
    // unless the no-return mark is set.
    default: CloseByPlayer(); break;
  }
}

// Keeps one record per achievement name, so kinds that share a name share a row. The first record
// found stands until a claimed one of higher lv replaces it: with lv 0 and 1 claimed and lv 2
// open, the row shows lv 1.
void TaskWnd::RefashCj() {
  std::vector<TaskData*> all;
  if (IMsgResult* r = MsgBus::PostNil(MsgId::TaskList))
    if (auto* list = dynamic_cast<MsgRstListTaskData*>(r)) all = list->_Result;
  const TaskFamilies& families = data_.Families();
  std::map<std::string, TaskData*> kept;
  std::vector<std::string> order;
  for (TaskData* t : all) {
    const std::string& name = families.AchievementName(t->Row().bType);
    if (name.empty()) continue;
    auto it = kept.find(name);
    if (it == kept.end()) {
      kept.emplace(name, t);
      order.push_back(name);
    } else if (t->_Claimed && t->Row().lv > it->second->Row().lv) {
      it->second = t;
    }
  }
  cj_.clear();
  for (const std::string& name : order) cj_.push_back(kept[name]);
  std::stable_sort(cj_.begin(), cj_.end(), [](const TaskData* a, const TaskData* b) {
    if (a->_ClaimedCj != b->_ClaimedCj) return a->_ClaimedCj;
    return a->_TaskID < b->_TaskID;
  });
  ui::GList* list = ListOf(GetView(), "_CjList");
  if (!list) return;
  list->RemoveChildrenToPool();
  for (TaskData* task : cj_)
    if (ui::GObject* row = list->AddItemFromPool()) RenderCj(*task, *row);
}

void TaskWnd::RenderCj(TaskData& task, ui::GObject& item) {
  auto* row = dynamic_cast<ui::GComponent*>(&item);
  if (!row) return;
  const Task& t = task.Row();
  const TaskFamilies& families = data_.Families();
  if (ui::GObject* coin = row->GetChild("coinLab")) coin->SetText("+" + std::to_string(families.TopReward(t.bType)));
  if (ui::GObject* big = row->GetChild("_BigIcon")) big->SetIcon("ui://Game/" + families.AchievementName(t.bType));
  SetDesc(row, t);
  // The bar counts finished tiers, numbered from 0. With a top lv of 2 the maximum is 3: a claimed
  // lv 1 record shows 2 of 3, a claimed lv 2 record shows 3 of 3 and makes the achievement
  // claimable.
  const int max = families.MaxLv(t.bType) + 1;
  const int value = (task.IsComplete() || task._Claimed) ? t.lv + 1 : t.lv;
  SetBar(row, static_cast<float>(max), static_cast<float>(value));
  const bool claimable = value >= max && !task._ClaimedCj;
  std::weak_ptr<int> life = life_;
  TaskData* p = &task;
  if (ui::GButton* go = Button(row, "_GoToBtn")) {
    go->SetTextKey("前往");
    // Both buttons stay in place here and only swap which one is enabled, unlike the task rows,
    // which hide one of them.
    go->SetEnabled(!claimable);
    go->OnClick([](ui::EventContext&) { MsgBus::PostNil(MsgId::OpenCj); });
  }
  if (ui::GButton* claim = Button(row, "_ClaimBtn")) {
    claim->SetTextKey("领取");
    claim->SetEnabled(claimable);
    claim->OnClick([this, life, p, row](ui::EventContext&) {
      if (!life.expired()) ClaimAchievement(*p, row);
    });
  }
}

void TaskWnd::ClaimAchievement(TaskData& task, ui::GObject* row) {
  if (task._ClaimedCj) return;
  task._ClaimedCj = true;
  data_.Dirty = true;
  auto* comp = dynamic_cast<ui::GComponent*>(row);
  // Read before RefashCj returns the rows to the pool, after which this row may show another
  // family.
  const Vec2 from = CentreOnRoot(comp ? comp->GetChild("icon") : nullptr);
  const int reward = data_.Families().TopReward(task.Row().bType);
  RefashCj();
  RewardFlight::Play(from, CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons,
                     [reward] { MsgBus::PostInt(MsgId::InCome, reward); });
}

}  // namespace pl
