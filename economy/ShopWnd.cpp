/*
 * Runs the shop window. OnOpen looks up the view's parts, fills in the offers and starts a timed
 * entrance; Bind has to come first, since the Init methods search inside the content_ it finds.
 * Packs and videos send icons through RewardFlight, and the reward is booked when the flight ends,
 * while removing ads takes effect at once. hasGranted_ remembers whether this opening granted
 * something, which decides in Close whether the free-coins offer follows.
 */
#include "economy/ShopWnd.h"

#include <charconv>
#include <string>

#include "economy/CoinMgr.h"
#include "economy/RewardFlight.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "services/ads/RXUtilsAds.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/Transition.h"

namespace pl {
namespace {

constexpr int kCoinPage = 1;

// Gives the point a flight starts from, in root coordinates: a cell of 100 by 60 is taken at its
// local point (50, 30).
Vec2 CentreOnRoot(const ui::GObject& obj) {
  const ui::Vec2 p = obj.LocalToRoot({obj.Width() / 2, obj.Height() / 2});
  return {p.x, p.y};
}

// Plays `name` of `comp` and calls `done` at its end (at once when the component lacks it).
void PlayThen(ui::GComponent* comp, const char* name, std::function<void()> done) {
  // A null component is treated like a missing transition, so the sequence goes on either way.
  ui::Transition* t = comp ? comp->GetTransition(name) : nullptr;
  if (t)
    t->Play(std::move(done));
  else
    done();
}

template <typename T>
T* Child(ui::GComponent* parent, std::string_view name) {
  // A null parent gives null as well, so a missing panel does not stop the lookups below it; each
  // of them logs its own name.
  T* c = parent ? parent->GetChildAs<T>(name) : nullptr;
  if (!c) engine::Log::Error("ShopWnd 缺少子对象：" + std::string(name));
  return c;
}

}  // namespace

ShopWnd::ShopWnd() = default;
ShopWnd::~ShopWnd() = default;

// Page answers -1 while there is no view, which falls under 0 here like the pages other than the
// coin page.
std::uint8_t ShopWnd::GetAdsPos() const { return Page() == kCoinPage ? 4 : 0; }

// model_ comes from the view in Bind, so it is read only while a view exists.
int ShopWnd::Page() const { return model_ && IsCreated() ? model_->SelectedIndex() : -1; }

void ShopWnd::SetPage(int page) {
  if (!model_ || !IsCreated()) return;
  // With two pages, 0 and 1 are accepted; another number is logged and the current page stays.
  if (page < 0 || page >= model_->PageCount()) {
    engine::Log::Error("ShopWnd 没有这一页：" + std::to_string(page));
    return;
  }
  model_->SetSelectedIndex(page);
}

void ShopWnd::OnOpen() {
  BaseWnd::OnOpen();
  // The flag belongs to one opening. A grant from an earlier one must not suppress the free-coins
  // offer when this one closes.
  hasGranted_ = false;
  Bind();
  InitBigLibao();
  InitRemoveAdsBtn();
  InitLookAds();
  InitItems();
  // Hidden until the timers of PlayOpen show them; otherwise both would be visible before their
  // entrance starts.
  if (mainPanel_) mainPanel_->SetVisible(false);
  if (content_) content_->SetVisible(false);
  PlayOpen();
}

void ShopWnd::Bind() {
  ui::GComponent* view = GetView();
  mainPanel_ = Child<ui::GComponent>(view, "_MainPanel");
  content_ = Child<ui::GComponent>(mainPanel_, "_Content");
  model_ = view->GetController("_Model");
  if (!model_) engine::Log::Error("ShopWnd 缺少控制器：_Model");
  if (mainPanel_)
    if (ui::GObject* title = mainPanel_->GetChild("title")) title->SetTextKey("商店！");
  if (auto* close = Child<ui::GButton>(mainPanel_, "_CloseBtn")) {
    std::weak_ptr<int> life = life_;
    close->OnClick([this, life](ui::EventContext& ctx) {
      if (!life.expired()) OnCloseClick(ctx);
    });
  }
}

void ShopWnd::InitBigLibao() {
  bigPack_ = Child<ui::GComponent>(content_, "_BigLibaoBtn1");
  if (!bigPack_) return;
  if (ui::GObject* title = bigPack_->GetChild("title")) title->SetTextKey("超级大礼包");
  // The cells are numbered from 1 and the array from 0, so BigPackContents[0] fills item1.
  for (std::size_t k = 0; k < BigPackContents.size(); ++k)
    if (ui::GObject* cell = bigPack_->GetChild("item" + std::to_string(k + 1))) {
      cell->SetIcon("ui://Game/" + std::string(BigPackContents[k].icon));
      cell->SetText("x" + std::to_string(BigPackContents[k].amount));
    }
  if (auto* ok = Child<ui::GButton>(bigPack_, "_OkBtn")) {
    std::weak_ptr<int> life = life_;
    ok->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnBigLibao();
    });
  }
}

void ShopWnd::InitRemoveAdsBtn() {
  removeAdsBtn_ = Child<ui::GButton>(content_, "_RemoveAdsBtn");
  if (!removeAdsBtn_) return;
  if (ui::GObject* desc = removeAdsBtn_->GetChild("_DescLab1")) desc->SetTextKey("去除横幅广告");
  // Reads the flag that OnRemoveAds sets, so the button stays disabled in later openings.
  removeAdsBtn_->SetEnabled(!RXUtilsAds::RemoveAds());
  std::weak_ptr<int> life = life_;
  removeAdsBtn_->OnClick([this, life](ui::EventContext&) {
    if (!life.expired()) OnRemoveAds();
  });
}

void ShopWnd::InitLookAds() {
  lookAds_ = Child<ui::GComponent>(content_, "_LookAdsBtn");
  if (!lookAds_) return;
  if (ui::GObject* title = lookAds_->GetChild("title")) title->SetText(std::to_string(CoinMgr::FreeCoinsAmount()));
  if (auto* free = Child<ui::GButton>(lookAds_, "_FreeBtn")) {
    free->SetTextKey("免费[大]");
    std::weak_ptr<int> life = life_;
    free->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnLookAds();
    });
  }
}

void ShopWnd::InitItems() {
  for (int i = 0; i < CoinPackCount; ++i) {
    // Coin packs count from 0, unlike the cells of the big pack. A missing child is stored as
    // null, for which PackAmount answers -1.
    items_[static_cast<std::size_t>(i)] = Child<ui::GComponent>(content_, "item" + std::to_string(i));
    ui::GComponent* item = items_[static_cast<std::size_t>(i)];
    if (!item) continue;
    // The title is also the amount to grant, so a bad one is logged as soon as the shop opens. The
    // click is bound all the same, and OnBuyItem checks again.
    if (PackAmount(i) < 0) engine::Log::Error("ShopWnd 金币包的标题不是整数：item" + std::to_string(i));
    if (auto* ok = Child<ui::GButton>(item, "_OkBtn")) {
      std::weak_ptr<int> life = life_;
      ok->OnClick([this, life, i](ui::EventContext&) {
        if (!life.expired()) OnBuyItem(i);
      });
    }
  }
}

int ShopWnd::PackAmount(int index) const {
  if (index < 0 || index >= CoinPackCount || !IsCreated()) return -1;
  ui::GComponent* item = items_[static_cast<std::size_t>(index)];
  ui::GObject* title = item ? item->GetChild("title") : nullptr;
  if (!title) return -1;
  const std::string text = title->Text();
  int value = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number that fits an int: "500" gives 500, while "500+", "x500",
  // "-5" and an empty title give -1.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return -1;
  return value;
}

void ShopWnd::PlayOpen() {
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return;
  // Tied to this opening's view: a view closed early and opened anew starts its own sequence.
  std::weak_ptr<int> life = life_;
  std::weak_ptr<void> view = GetView()->LifeToken();
  // life is tested first, so the members behind IsCreated are not touched once the window object
  // is gone. Each stage of the sequence asks again, because the window may close between two of
  // them.
  auto usable = [this, life, view] { return !life.expired() && !view.expired() && IsCreated(); };
  root->Tweens().DelayedCall(PanelDelay).SetLife(view).OnComplete([this, usable, root, view](ui::GTweener&) {
    if (!usable()) return;
    if (mainPanel_) mainPanel_->SetVisible(true);
    PlayThen(mainPanel_, "show", [] {});
    // Started inside the first call, so the delays add up: the content appears PanelDelay plus
    // ContentDelay after opening. Its own transition then has to end before "duang" plays.
    root->Tweens().DelayedCall(ContentDelay).SetLife(view).OnComplete([this, usable](ui::GTweener&) {
      if (!usable()) return;
      if (content_) content_->SetVisible(true);
      PlayThen(content_, "show", [this, usable] {
        if (!usable()) return;
        PlayThen(GetView(), "duang", [] {});
      });
    });
  });
}

void ShopWnd::Close(std::function<void()> onClosed) {
  // Without a view there is nothing to close: no offer is scheduled and onClosed is not called.
  if (!IsCreated()) return;
  if (!hasGranted_)
    if (ui::GRoot* root = ui::GRoot::Current())
      // Posted whatever becomes of this window meanwhile.
      root->Tweens().DelayedCall(FreeCoinsDelay).OnComplete([](ui::GTweener&) { MsgBus::PostNil(MsgId::OpenFreeCoins); });
  BaseWnd::Close(std::move(onClosed));
}

void ShopWnd::OnBigLibao() {
  if (!bigPack_) return;
  // Set at the press and not at the landing, so closing the shop while the icons fly brings no
  // free-coins offer.
  hasGranted_ = true;
  for (std::size_t k = 0; k < BigPackContents.size(); ++k) {
    const PackProp& prop = BigPackContents[k];
    ui::GObject* cell = bigPack_->GetChild("item" + std::to_string(k + 1));
    const Vec2 from = cell ? CentreOnRoot(*cell) : ScreenInfo::CenterPos();
    // Each prop has its own flight and grant. A flight shows one icon more than its number, so an
    // amount of 3 is passed as 2. The lambda copies prop and does not use the window.
    RewardFlight::Play(from, CoinIconPos, CoinIcon(), "ui://Game/" + std::string(prop.icon), prop.amount - 1, [prop] {
      const std::string key(prop.key);
      // The count is read when the icons land, so changes made during the flight are kept. For a
      // key never saved, a default of 3 and an amount of 2 store 5.
      PlayerPrefsMgr::SetInt(key, PlayerPrefsMgr::GetInt(key, prop.defaultCount) + prop.amount, true);
    });
  }
}

void ShopWnd::OnRemoveAds() {
  // The flag works for the current run; the stored 1 is what CoinMgr::InitMgr reads at the next
  // start.
  RXUtilsAds::SetRemoveAds(true);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::REMOVE_ADS), 1, true);
  if (removeAdsBtn_ && IsCreated()) removeAdsBtn_->SetEnabled(false);
}

void ShopWnd::OnLookAds() {
  std::weak_ptr<int> life = life_;
  MsgBus::ShowVideo([this, life](bool ok) {
    // A video that fails leaves hasGranted_ as it was, so it does not count as a grant when the
    // shop closes.
    if (!ok || life.expired() || !IsCreated()) return;
    hasGranted_ = true;
    RewardFlight::Play(ScreenInfo::CenterPos(), CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons, [this, life] {
      // The income is posted before the window is checked, since only the title refresh below
      // needs the window.
      MsgBus::PostInt(MsgId::InCome, CoinMgr::FreeCoinsAmount());
      if (life.expired() || !IsCreated() || !lookAds_) return;
      if (ui::GObject* title = lookAds_->GetChild("title")) title->SetText(std::to_string(CoinMgr::FreeCoinsAmount()));
    });
  });
}

void ShopWnd::OnBuyItem(int index) {
  // Read from the title at the press, so the amount paid is the one on display.
  const int amount = PackAmount(index);
  if (amount < 0) {
    engine::Log::Error("ShopWnd 金币包的标题不是整数：item" + std::to_string(index));
    return;
  }
  hasGranted_ = true;
  // The callback holds just the amount, so paying it does not depend on the shop still being open
  // when the icons land.
  RewardFlight::Play(ScreenInfo::CenterPos(), CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons,
                     [amount] { MsgBus::PostInt(MsgId::InCome, amount); });
}

}  // namespace pl
