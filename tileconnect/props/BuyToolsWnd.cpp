/*
 * Sells or gives one kind of prop, then closes. Setup stores the kind, its price and the close
 * callback; OnOpen wires the two buttons and ShowKind fills in what depends on the kind. Both ways
 * to get the prop end in InCome, where granted_ limits an opening to one grant. The life_ token is
 * renewed on opening and closing, so callbacks left from an earlier opening do nothing.
 */
#include "tileconnect/props/BuyToolsWnd.h"

#include <array>
#include <string_view>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvProps.h"
#include "ui/Controller.h"
#include "ui/Event.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GTextField.h"

namespace pl {
namespace {

// What each kind does, by buy kind.
constexpr std::array<std::string_view, 4> KindText = {"跳过当前关卡", "重新排列图块", "炸弹2或4种同种图块",
                                                      "使用提示获取灵感"};

// The shared frame and button titles keep their authored size; long translations ("Бесплатно"
// at the larger variant) must shrink to stay on the button.
void ShrinkToFit(ui::GObject* field) {
  if (auto* text = dynamic_cast<ui::GTextField*>(field)) text->SetAutoSize(ui::AutoSize::Shrink);
}

}  // namespace

BuyToolsWnd::BuyToolsWnd() = default;
BuyToolsWnd::~BuyToolsWnd() = default;

void BuyToolsWnd::Setup(int kind, std::function<void()> onClose) {
  kind_ = kind;
  price_ = BuyThreePrice(kind);
  onClose_ = std::move(onClose);
  // A bad kind is logged but still stored; the window can open, yet the purchase, video and grant
  // methods all refuse it.
  if (!ValidKind()) engine::Log::Error("BuyToolsWnd 道具种类无效：" + std::to_string(kind));
  // When the window already exists, the new kind and price are drawn at once; otherwise OnOpen
  // draws them.
  if (IsCreated()) ShowKind();
}

void BuyToolsWnd::OnOpen() {
  BaseWnd::OnOpen();
  // Replacing the token expires the weak copies held by the previous opening's handlers. It has to
  // happen before the new handlers copy it below.
  life_ = std::make_shared<int>(0);
  granted_ = false;
  SetTitle("购买道具!");
  ShrinkToFit(TitleField());
  ui::GComponent* view = GetView();
  std::weak_ptr<int> life = life_;
  if (auto* buy = view->GetChildAs<ui::GButton>("_CoinBuyBtn"))
    buy->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnCoinBuy();
    });
  else
    engine::Log::Error("BuyToolsWnd 缺少子对象：_CoinBuyBtn");
  if (auto* look = view->GetChildAs<ui::GButton>("_LookAdsBtn")) {
    ShrinkToFit(look->GetChild("title"));
    look->SetTextKey("免费[大]");
    look->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnLookAds();
    });
  } else {
    engine::Log::Error("BuyToolsWnd 缺少子对象：_LookAdsBtn");
  }
  ShowKind();
}

void BuyToolsWnd::ShowKind() {
  ui::GComponent* view = GetView();
  if (!view) return;
  // An invalid kind leaves the page as it is and, further down, gets an empty description, so
  // KindText is not read out of range.
  if (ValidKind())
    if (ui::Controller* model = view->GetController("_Model")) model->SetSelectedIndex(kind_);
  if (auto* buy = view->GetChildAs<ui::GButton>("_CoinBuyBtn")) buy->SetText(std::to_string(price_));
  if (ui::GObject* desc = view->GetChild("_DescLab"))
    desc->SetTextKey(ValidKind() ? KindText[static_cast<std::size_t>(kind_)] : std::string_view{});
}

void BuyToolsWnd::OnClose() {
  BaseWnd::OnClose();
  // A video that is answered after this point finds its token expired and grants nothing.
  life_ = std::make_shared<int>(0);
  if (auto cb = std::move(onClose_)) {
    // The callback is taken out and the member cleared before the call, so a callback that runs
    // Setup again keeps the new one it stored.
    onClose_ = nullptr;
    cb();
  }
}

void BuyToolsWnd::OnCoinBuy() {
  if (!IsCreated() || granted_ || !ValidKind()) return;
  // Exactly enough is enough: at a price of 800, 800 coins buy and 799 open the shop.
  if (MsgBus::GetCoin() < price_) {
    MsgBus::PostInt(MsgId::OpenShop, 1);
    return;
  }
  MsgBus::UseCoin(price_);
  InCome(true);
}

void BuyToolsWnd::OnLookAds() {
  if (!IsCreated() || granted_ || !ValidKind()) return;
  std::weak_ptr<int> life = life_;
  MsgBus::ShowVideo([this, life](bool ok) {
    if (ok && !life.expired()) InCome(false);
  });
}

void BuyToolsWnd::InCome(bool isBuy) {
  if (granted_ || !ValidKind()) return;
  // Set before the grant and the close, so a call arriving while the window closes is turned away.
  granted_ = true;
  KuvData::Grant(static_cast<PropKind>(kind_), isBuy ? 3 : 1);
  Close();
}

}  // namespace pl
