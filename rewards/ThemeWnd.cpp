/*
 * Fills the theme window's two lists from IThemeData and turns taps into changes of that data.
 * OnOpen installs the item renderers and then sets the item counts, and each rendered item gets a
 * click handler bound to its index. A tap reads the current state from data_ again, changes it
 * there and updates the marks from it, so the window keeps no copy of the theme state. Handlers
 * that can outlive the window hold a weak pointer to life_, which expires with it, and test that
 * before touching any member.
 */
#include "rewards/ThemeWnd.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/ui/UIUtil.h"
#include "rewards/HandleUnlockWnd2.h"
#include "rewards/IThemeData.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GList.h"
#include "ui/GTween.h"
#include "ui/Transition.h"

namespace pl {
namespace {

constexpr float kPopDelay = 0.2f;

// A null view gives null silently, while a view without the named list is also logged, so callers
// only need a null check.
ui::GList* ListOf(ui::GComponent* view, const char* name) {
  auto* list = view ? view->GetChildAs<ui::GList>(name) : nullptr;
  if (view && !list) engine::Log::Error(std::string("ThemeWnd 缺少子对象：") + name);
  return list;
}

std::string SetIcon(const std::string& name) { return "ui://Game/zt_" + name; }

// Scale and tilt share one random duration, so they end together, between 0.4 and 1.4 after the
// call with the 0.2 delay. A bit under one item in five also starts tilted.
void PopIn(ui::GObject& item) {
  const float d = UIUtil::RandomFloat(0.2f, 1.2f);
  if (UIUtil::RandomInt(0, 50) > 40) {
    item.SetRotation(static_cast<float>(UIUtil::RandomInt(-90, 90)));
    item.TweenRotate(0, d).SetEase(ui::EaseType::BackOut).SetDelay(kPopDelay).SetTarget(&item);
  } else {
    // A reused item may still carry the tilt of an earlier rendering, so the plain case has to
    // reset it.
    item.SetRotation(0);
  }
  item.SetScale(0, 0);
  item.TweenScale({1, 1}, d).SetEase(ui::EaseType::BackOut).SetDelay(kPopDelay).SetTarget(&item);
}

}  // namespace

ThemeWnd::ThemeWnd(IThemeData& data) : data_(data) {}
ThemeWnd::~ThemeWnd() = default;

std::uint8_t ThemeWnd::GetAdsPos() const {
  ui::GComponent* view = GetView();
  ui::Controller* model = view ? view->GetController("_Model") : nullptr;
  // In AdsModule::OnAdsPos the value 4 is the bit for the bottom banner, and 0 asks for no banner.
  return model && model->SelectedIndex() == 1 ? 4 : 0;
}

void ThemeWnd::OnOpen() {
  BaseWnd::OnOpen();
  SetTitle("主题");
  ui::GComponent* view = GetView();
  auto* tabs = view->GetChildAs<ui::GComponent>("_Tab");
  ui::Controller* own = view->GetController("_Tab");
  if (tabs) {
    if (ui::GObject* t1 = tabs->GetChild("_Tab1")) t1->SetTextKey("主题[大]");
    if (ui::GObject* t2 = tabs->GetChild("_Tab2")) t2->SetTextKey("场景[大]");
    if (ui::Controller* theirs = tabs->GetController("_Tab"); theirs && own)
      theirs->OnChanged([own](ui::Controller& c) { own->SetSelectedIndex(c.SelectedIndex()); });
  }
  if (!tabs || !own) engine::Log::Error("ThemeWnd 缺少子对象：_Tab");
  std::weak_ptr<int> life = life_;
  // The renderers go in before RefreshSets and RefreshBgs below, because setting the counts is
  // what makes the lists render.
  if (ui::GList* sets = ListOf(view, "list")) {
    sets->SetVirtual();
    sets->SetItemRenderer([this, life](int i, ui::GObject& item) {
      if (!life.expired()) RenderSet(i, item);
    });
  }
  if (ui::GList* bgs = ListOf(view, "_BgList"))
    bgs->SetItemRenderer([this, life](int a, ui::GObject& item) {
      if (!life.expired()) RenderBg(a, item);
    });
  RefreshSets();
  RefreshBgs();
}

void ThemeWnd::Setup(int model, int tab, std::function<void()> onClose) {
  onClose_ = std::move(onClose);
  ui::GComponent* view = GetView();
  if (!view) return;
  UIUtil::SetPage(view, "_Model", model);
  if (auto* tabs = view->GetChildAs<ui::GComponent>("_Tab")) UIUtil::SetPage(tabs, "_Tab", tab);
  // The window's own controller is set directly too, so the page is right even when the tab
  // component is missing.
  UIUtil::SetPage(view, "_Tab", tab);
}

int ThemeWnd::Tab() const {
  ui::GComponent* view = GetView();
  ui::Controller* c = view ? view->GetController("_Tab") : nullptr;
  return c ? c->SelectedIndex() : 0;
}

void ThemeWnd::OnClose() {
  if (unlock_ && unlock_->IsCreated()) unlock_->Close();
  BaseWnd::OnClose();
  // The action is moved out and onClose_ emptied before the call, so it runs once, and a new
  // action stored by a Setup made inside it is not wiped.
  if (auto action = std::move(onClose_)) {
    onClose_ = nullptr;
    action();
  }
}

void ThemeWnd::RefreshSets() {
  if (ui::GList* sets = ListOf(GetView(), "list")) sets->SetNumItems(data_.SetCount());
}

void ThemeWnd::RefreshBgs() {
  ui::GList* bgs = ListOf(GetView(), "_BgList");
  if (!bgs) return;
  bgs->SetNumItems(data_.BackgroundCount());
  // The list clears the marks of its own (unused) selection after rendering: mark again.
  for (int a = 0; a < bgs->NumItems(); ++a)
    if (auto* item = dynamic_cast<ui::GButton*>(bgs->ItemAt(a)))
      item->SetSelected(data_.BackgroundState(a) == IThemeData::BgInUse);
}

// One of three conditions is enough. With an unlock level of 5, a player at level 4 needs to have
// bought the set, while at level 5 it is usable anyway.
bool ThemeWnd::IsUsable(int set) const {
  const int lv = data_.UnlockLevel(set);
  return lv == 0 || data_.CurrentLevel() >= lv || data_.Bought(set);
}

void ThemeWnd::RenderSet(int i, ui::GObject& obj) {
  auto* item = dynamic_cast<ui::GButton*>(&obj);
  if (!item) return;
  // Items are reused for other indexes. Without this, one tap would also run the handlers of
  // earlier renderings.
  item->ClearListeners(ui::EventType::Click);
  item->SetIcon(SetIcon(data_.SetName(i)));
  const bool usable = IsUsable(i);
  UIUtil::SetPage(item, "status", usable ? 1 : 0);
  // A locked set is never marked, even if the data lists it in rotation.
  item->SetSelected(usable && data_.InRotation(i));
  if (ui::GObject* buy = item->GetChild("buyBtn")) buy->SetText(std::to_string(data_.Price(i)));
  std::weak_ptr<int> life = life_;
  item->OnClick([this, life, i](ui::EventContext&) {
    if (!life.expired()) OnSetClick(i);
  });
  PopIn(*item);
}

void ThemeWnd::ShowTip() {
  ui::GComponent* view = GetView();
  if (!view) return;
  if (ui::GObject* tip = view->GetChild("tip")) tip->SetTextKey(MinimumTip);
  if (ui::Transition* t = view->GetTransition("showTip")) t->Play();
}

void ThemeWnd::OnSetClick(int i) {
  if (i < 0 || i >= data_.SetCount()) return;
  if (IsUsable(i)) {
    // Only taking a set out is limited. With a count of 3, 3 < 4 shows the tip and changes
    // nothing; with 4 the toggle goes through. Putting a set in skips this test.
    if (data_.InRotation(i) && data_.AvailableCount() < MinimumSets) {
      ShowTip();
      return;
    }
    data_.ToggleRotation(i);
    // The mark is read back from the data after the toggle. A full RefreshSets would render the
    // items again and replay PopIn.
    if (ui::GList* sets = ListOf(GetView(), "list"))
      if (auto* item = dynamic_cast<ui::GButton*>(sets->ItemAt(i))) item->SetSelected(data_.InRotation(i));
    data_.StoreLists();
    return;
  }
  // The unlock window is created on the first locked tap and kept for later ones; OnClose closes
  // it if it is still there.
  if (!unlock_) unlock_ = std::make_unique<HandleUnlockWnd2>();
  unlock_->Open();
  const int price = data_.Price(i);
  std::weak_ptr<int> life = life_;
  // Price and index are captured now, so the log names the price that was offered: set 2 at 300
  // gives "购买主题-2,:300". The refresh follows Buy so that IsUsable already sees the purchase.
  unlock_->Show(SetIcon(data_.SetName(i)), price, 0, [this, life, i, price] {
    if (life.expired()) return;
    data_.Buy(i);
    RefreshSets();
    data_.StoreLists();
    MsgBus::UmengLog("USE", "购买主题-" + std::to_string(i) + ",:" + std::to_string(price));
  });
}

void ThemeWnd::RenderBg(int a, ui::GObject& obj) {
  auto* item = dynamic_cast<ui::GButton*>(&obj);
  if (!item) return;
  item->ClearListeners(ui::EventType::Click);
  // Picture names count from 1, so background 0 uses the one ending in "_1".
  item->SetIcon("ui://Game/zjm_zt_theme_bj_" + std::to_string(a + 1));
  item->SetTextKey("正在使用");
  // Clears the mark left by an earlier use of the item; only the BgInUse case sets it again.
  item->SetSelected(false);
  switch (data_.BackgroundState(a)) {
    case IThemeData::BgVideo:
      UIUtil::SetPage(item, "status", 1);
      if (ui::GObject* free = item->GetChild("_FreeLab")) free->SetTextKey("免费[大]");
      break;
    case IThemeData::BgCoins:
      UIUtil::SetPage(item, "status", 2);
      if (ui::GObject* coin = item->GetChild("_CoinLab")) coin->SetText(std::to_string(data_.BackgroundPrice(a)));
      break;
    case IThemeData::BgJigsaw: UIUtil::SetPage(item, "status", 3); break;
    case IThemeData::BgInUse:
      UIUtil::SetPage(item, "status", 0);
      item->SetSelected(true);
      break;
    default: UIUtil::SetPage(item, "status", 0); break;
  }
  // A background still waiting for its jigsaw picture only shows what the picture will earn:
  // a tap on it would lead nowhere, so it takes none (items are reused, hence both ways).
  item->SetTouchable(data_.BackgroundState(a) != IThemeData::BgJigsaw);
  std::weak_ptr<int> life = life_;
  item->OnClick([this, life, a](ui::EventContext&) {
    if (!life.expired()) OnBgClick(a);
  });
}

void ThemeWnd::OnBgClick(int a) {
  if (a < 0 || a >= data_.BackgroundCount()) return;
  // The state is read at the time of the tap, not taken from the last rendering.
  switch (data_.BackgroundState(a)) {
    case IThemeData::BgJigsaw: return;
    case IThemeData::BgCoins: {
      const int price = data_.BackgroundPrice(a);
      IMsgResult* balance = MsgBus::PostNil(MsgId::GetCoin);
      // A missing balance counts as too little. With a price of 200, a balance of 150 opens the
      // shop and selects nothing, while exactly 200 goes on to pay. The background is selected
      // only after UseCoin has answered 1.
      if (!balance || balance->AsInt() < price) {
        MsgBus::PostInt(MsgId::OpenShop, 1);
      } else if (IMsgResult* paid = MsgBus::PostInt(MsgId::UseCoin, price); paid && paid->AsInt() == 1) {
        Select(a);
      }
      break;
    }
    case IThemeData::BgVideo: {
      std::weak_ptr<int> life = life_;
      // The result comes later, so this case returns without the refresh at the end and does it in
      // the callback. If the window was closed meanwhile but still exists, the selection counts
      // and only the refresh is skipped.
      MsgBus::ShowVideo([this, life, a](bool ok) {
        if (life.expired()) return;
        if (ok) Select(a);
        if (IsCreated()) RefreshBgs();
      });
      return;
    }
    default: Select(a); break;
  }
  RefreshBgs();
}

void ThemeWnd::Select(int a) { data_.SelectBackground(a); }

}  // namespace pl
