/*
 * Runs the main window: it wires the menu buttons to bus messages and draws their state from the
 * level, jigsaw, pig and challenge data. OnOpen builds the helpers for the online button and the
 * bottom bar, and OnShow redraws through Refresh(). While the window is showing, OnUpdate ticks
 * the online button and asks again whether the cross-promotion entry may appear. The refresh
 * methods return early without a created view, so they can be called at other times too.
 */
#include "tileconnect/main/KuvMainWnd.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/ui/BottomBar.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/challenge/DailyChallengeData.h"
#include "tileconnect/main/OnlineInAppBtn.h"
#include "tileconnect/main/PigWnd.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GProgressBar.h"

namespace pl {
namespace {

constexpr const char* kChildren[] = {"LoginBtn",     "_StarBtn",    "_ImageBtn",  "_PhbBtn",  "_PigBtn",
                                     "_MoreGameBtn", "_OnlineBtn", "_SettingBtn", "_ExitBtn", "_BottomBtn"};

// Accepts a null button or one without the controller, so callers can pass a lookup result
// directly.
void SetModel(ui::GComponent* button, bool on) {
  if (ui::Controller* model = button ? button->GetController("_Model") : nullptr) model->SetSelectedIndex(on ? 1 : 0);
}

}  // namespace

// Progress for the leaderboard mark is measured from the level at construction.
KuvMainWnd::KuvMainWnd() { LastPhbLevel = KuvLevelData::CurrentLevel(); }

KuvMainWnd::~KuvMainWnd() = default;

void KuvMainWnd::OnOpen() {
  ui::GComponent* view = GetView();
  for (const char* name : kChildren)
    if (!view->GetChild(name)) engine::Log::Error(std::string("MainWnd 缺少子对象：") + name);
  // The helper is tied to this view's button, so it is rebuilt on each open, or dropped when the
  // button is absent.
  if (auto* online = view->GetChildAs<ui::GButton>("_OnlineBtn"))
    online_ = std::make_unique<OnlineInAppBtn>(*online);
  else
    online_.reset();
  if (auto* bar = view->GetChildAs<ui::GComponent>("_BottomBtn")) {
    bottom_ = std::make_unique<BottomBar>(*bar, this);
    bottom_->SetPage(BottomBar::Home);
    bottom_->SetChallengeRedQuery(DailyChallengeData::IsBadgeDue);
  } else {
    bottom_.reset();
  }
  BindButtons();
  BaseWnd::OnOpen();
}

void KuvMainWnd::BindButtons() {
  ui::GComponent* view = GetView();
  std::weak_ptr<int> life = life_;
  // A missing button is skipped quietly here, since OnOpen has already logged it.
  auto bind = [view](const char* name, std::function<void()> action) {
    if (auto* button = view->GetChildAs<ui::GButton>(name))
      button->OnClick([action = std::move(action)](ui::EventContext&) { action(); });
  };
  bind("LoginBtn", [this, life] {
    MsgBus::PostInt(MsgId::OpenKUV, 1);
    // Tested after the post, because the handlers of the message run first and the window may be
    // gone by then.
    if (!life.expired()) Hide();
  });
  bind("_StarBtn", [] { MsgBus::PostNil(MsgId::OpenStarWnd); });
  bind("_ImageBtn", [] { MsgBus::PostInt(MsgId::OpenPtGameWnd, 0); });
  bind("_PhbBtn", [this, life] {
    MsgBus::PostNil(MsgId::OpenSourcePhb);
    // Has to be updated before RefreshPhb(), which compares the current level with it.
    LastPhbLevel = KuvLevelData::CurrentLevel();
    if (!life.expired()) RefreshPhb();
  });
  bind("_PigBtn", [this, life] {
    if (!life.expired()) OnPigClick();
  });
  bind("_MoreGameBtn", [this, life] {
    if (life.expired()) return;
    // The window hides first and comes back through the callback, whichever bool that callback is
    // given.
    Hide();
    MsgBus::PostCallBackBool(MsgId::MoreGameOpen, [this, life](bool) {
      if (!life.expired()) Open();
    });
    MsgBus::UmengLog("OpenMoreGameWnd", "MainWnd");
  });
  bind("_SettingBtn", [] { MsgBus::PostNil(MsgId::OpenSettingWnd); });
  bind("_ExitBtn", [] { MsgBus::PostNil(MsgId::OpenExitWnd); });
}

void KuvMainWnd::OnPigClick() {
  if (!pig_) pig_ = std::make_unique<PigWnd>();
  std::weak_ptr<int> life = life_;
  // The callback redraws the pig button when the pig window reports back. It is handed over before
  // Open(), and the pig window itself is created on the first click and then kept.
  pig_->Setup([this, life] {
    if (!life.expired()) RefreshPig();
  });
  pig_->Open();
}

void KuvMainWnd::OnShow() { Refresh(); }

// The online helper is dropped at the end, so there is nothing to tick until OnOpen builds
// another.
void KuvMainWnd::OnClose() {
  BaseWnd::OnClose();
  // The bottom bar stays: its page switch runs after this close and the next view replaces it.
  online_.reset();
}

bool KuvMainWnd::OnUpdate(float elapsedMs) {
  // A hidden window neither ticks its online button nor polls for the cross-promotion list.
  if (!IsShowing()) return false;
  if (online_) online_->Tick(elapsedMs);
  // The cross-promotion list may arrive while the window is up.
  RefreshMoreGame();
  return false;
}

void KuvMainWnd::Refresh() {
  if (!IsCreated()) return;
  RefreshJigsaw();
  RefreshLevel();
  RefreshStars();
  RefreshRed();
  RefreshPig();
  RefreshPhb();
  RefreshMoreGame();
}

// Sets again the texts this class writes itself, including those with numbers in them, after the
// base class has done its part.
void KuvMainWnd::RefreshLanguage() {
  if (!IsCreated()) return;
  BaseWnd::RefreshLanguage();
  ui::GComponent* view = GetView();
  if (auto* bar = view->GetChildAs<ui::GComponent>("_BottomBtn"))
    if (ui::GObject* home = bar->GetChild("_HomeBtn")) home->SetTextKey("主页[大]");
  if (ui::GObject* phb = view->GetChild("_PhbBtn")) phb->SetTextKey("排行榜");
  RefreshLevel();
  if (online_) online_->SetDiscountText();
  RefreshJigsaw();
}

void KuvMainWnd::RefreshLevel() {
  if (!IsCreated()) return;
  if (ui::GObject* login = GetView()->GetChild("LoginBtn"))
    login->SetTextKeyFormat("Lv.{0}", {std::to_string(KuvLevelData::CurrentLevel())});
}

void KuvMainWnd::RefreshStars() {
  if (!IsCreated()) return;
  auto* star = GetView()->GetChildAs<ui::GComponent>("_StarBtn");
  // The bar is nested in the star button, so either lookup may fail; the stars are then simply not
  // drawn.
  if (auto* bar = star ? star->GetChildAs<ui::GProgressBar>("bar") : nullptr) {
    bar->SetMax(static_cast<float>(StarBoxStars));
    bar->SetValue(static_cast<float>(KuvLevelData::TotalStars()));
  }
}

void KuvMainWnd::RefreshJigsaw() {
  if (!IsCreated()) return;
  auto* image = GetView()->GetChildAs<ui::GButton>("_ImageBtn");
  if (!image) return;
  const auto& units = KuvJigsawData::Units();
  const int index = KuvJigsawData::CurrentUnitIndex();
  // Checked before the cast below, where a negative index would turn into a huge one.
  if (index < 0 || index >= static_cast<int>(units.size())) {
    // No pictures (table missing): the button keeps its authored look.
    engine::Log::Error("MainWnd 没有拼图单元");
    return;
  }
  const PtUnit& unit = units[static_cast<std::size_t>(index)];
  // Index 0 with 12 pieces reads "STAGE1-12"; the icon goes by the unit's _ID instead, not by its
  // position.
  image->SetTextKeyFormat("STAGE{0}", {std::to_string(index + 1) + "-" + std::to_string(unit._CurPtNum())});
  image->SetIcon("ui://Game/zjm_bj_slt_" + std::to_string(unit._ID));
}

void KuvMainWnd::RefreshPhb() {
  if (!IsCreated()) return;
  // The comparison is strict: a lead of exactly PhbLeadLevels leaves the mark off, and one level
  // more turns it on.
  SetModel(GetView()->GetChildAs<ui::GComponent>("_PhbBtn"),
           KuvLevelData::CurrentLevel() > LastPhbLevel + PhbLeadLevels);
}

void KuvMainWnd::RefreshPig() {
  if (!IsCreated()) return;
  auto* pig = GetView()->GetChildAs<ui::GButton>("_PigBtn");
  if (!pig) return;
  const int coins = KuvData::PigCoins();
  pig->SetText(std::to_string(coins) + "/" + std::to_string(KuvData::PigCapacity));
  // The full look starts at the capacity itself, so a count equal to PigCapacity already switches
  // it on.
  SetModel(pig, coins >= KuvData::PigCapacity);
}

void KuvMainWnd::RefreshRed() {
  if (IsCreated() && bottom_) bottom_->RefreshRed();
}

void KuvMainWnd::RefreshMoreGame() {
  if (!IsCreated()) return;
  if (ui::GObject* more = GetView()->GetChild("_MoreGameBtn")) {
    // No answer counts as no, so the button is hidden when nothing replies to the query.
    IMsgResult* r = MsgBus::PostNil(MsgId::MoreGameCanOpen);
    more->SetVisible(r && r->AsBool());
  }
}

}  // namespace pl
