/*
 * Shows the piggy bank's coins and pays them out. Both buttons lead to FlyAndBreak, the video one
 * after a rewarded video; it sends the coins flying and passes a landing callback that pays and
 * then refreshes the window. The flag breaking_ holds off a second press in between. Callbacks
 * that arrive late check the life_ token before touching the window.
 */
#include "tileconnect/main/PigWnd.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/ui/ButtonFlashModule.h"
#include "tileconnect/KuvData.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GImage.h"
#include "ui/GProgressBar.h"

namespace pl {
namespace {

constexpr float FlightScale = 1.6f;
constexpr int FlightIcons = 8;  // nine coins
constexpr int FlightSideways = 150;

}  // namespace

PigWnd::PigWnd() = default;
PigWnd::~PigWnd() = default;

void PigWnd::Setup(std::function<void()> onClose) { onClose_ = std::move(onClose); }

bool PigWnd::IsAvailable() { return KuvData::PigCoins() >= KuvData::PigBreakThreshold; }

// Integer division drops the rest: 1234 coins pay 123.
int PigWnd::VideoAmount() { return KuvData::PigCoins() / 10; }

void PigWnd::OnOpen() {
  breaking_ = false;
  // RefreshAvailability acts on the backdrop only when this flag differs from the availability, so
  // false lets a full piggy flash on opening.
  flashing_ = false;
  ui::GComponent* view = GetView();
  // A missing child is only logged; the lookups below skip it.
  for (const char* name : {"_Bar", "_LookAdsBtn", "_UseCoinBtn", "_DescLab", "bgimg"})
    if (!view->GetChild(name)) engine::Log::Error(std::string("PigWnd 缺少子对象：") + name);
  BaseWnd::OnOpen();
  std::weak_ptr<int> life = life_;
  if (auto* look = view->GetChildAs<ui::GButton>("_LookAdsBtn"))
    look->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnLookAds();
    });
  if (auto* use = view->GetChildAs<ui::GButton>("_UseCoinBtn"))
    use->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnUseCoin();
    });
  if (auto* bar = view->GetChildAs<ui::GProgressBar>("_Bar")) {
    bar->SetMax(static_cast<float>(KuvData::PigCapacity));
    // Starting from empty lets RefreshBar run the bar up to the stored coins.
    bar->SetValue(0);
  }
  RefreshBar();
  RefreshAvailability();
}

void PigWnd::RefreshLanguage() {
  if (!IsCreated()) return;
  BaseWnd::RefreshLanguage();
  SetTitle("小金猪!");
  RefreshTexts();
}

void PigWnd::RefreshTexts() {
  ui::GComponent* view = GetView();
  const int coins = KuvData::PigCoins();
  if (auto* look = view->GetChildAs<ui::GButton>("_LookAdsBtn")) {
    look->SetTextKey("免费[大]");
    if (ui::GObject* label = look->GetChild("_CoinLabel")) label->SetText(std::to_string(VideoAmount()));
  }
  if (auto* use = view->GetChildAs<ui::GButton>("_UseCoinBtn")) use->SetText(std::to_string(coins));
  if (ui::GObject* desc = view->GetChild("_DescLab"))
    desc->SetTextKeyFormat("节省{0}金币,以优惠的价格购买", {std::to_string(KuvData::PigCapacity)});
}

void PigWnd::RefreshBar() {
  if (!IsCreated()) return;
  if (auto* bar = GetView()->GetChildAs<ui::GProgressBar>("_Bar"))
    bar->TweenValue(static_cast<float>(KuvData::PigCoins()), BarSeconds);
  RefreshTexts();
}

void PigWnd::RefreshAvailability() {
  ui::GComponent* view = GetView();
  const bool available = IsAvailable();
  for (const char* name : {"_LookAdsBtn", "_UseCoinBtn"}) {
    auto* button = view->GetChildAs<ui::GComponent>(name);
    if (ui::Controller* model = button ? button->GetController("_Model") : nullptr)
      model->SetSelectedIndex(available ? 0 : 1);
  }
  if (available == flashing_) return;
  // Stored before the image lookup, so a missing backdrop is not looked up again on each update.
  flashing_ = available;
  auto* image = view->GetChildAs<ui::GImage>("bgimg");
  if (!image) return;
  if (available)
    ButtonFlashModule::ApplyFlash(*image, FlashAngle, FlashWidth, FlashLoopTime, FlashInterval);
  else
    ButtonFlashModule::ClearFlash(*image);
}

bool PigWnd::OnUpdate(float elapsedMs) {
  (void)elapsedMs;
  if (IsCreated()) RefreshAvailability();
  return false;
}

void PigWnd::OnLookAds() {
  if (breaking_ || !IsAvailable()) return;
  std::weak_ptr<int> life = life_;
  MsgBus::ShowVideo([this, life](bool ok) {
    // The video ends later, so the conditions are tested again. The life check must precede
    // IsCreated, which reads this object.
    if (!ok || life.expired() || !IsCreated() || breaking_ || !IsAvailable()) return;
    FlyAndBreak(true);
  });
}

void PigWnd::OnUseCoin() {
  if (breaking_ || !IsAvailable()) return;
  FlyAndBreak(false);
}

// The amount is read at landing, before BreakPig changes the bank: with 1000 coins a video pays
// 100 and the coin button 1000. Up to the life check the callback uses only captured values and
// static data, so it can pay after the window is destroyed.
void PigWnd::FlyAndBreak(bool tenth) {
  breaking_ = true;
  BlockTouch();
  std::weak_ptr<int> life = life_;
  auto land = [this, life, tenth] {
    // The coins are owed once they fly, even if the window went meanwhile.
    const int amount = tenth ? VideoAmount() : KuvData::PigCoins();
    KuvData::BreakPig(amount, (tenth ? "金猪" : "金猪 花钱") + std::to_string(amount));
    if (life.expired()) return;
    breaking_ = false;
    // A window closed during the flight has no view to refresh, but breaking_ is already cleared.
    if (!IsCreated()) return;
    UnblockTouch();
    RefreshBar();
    RefreshAvailability();
  };
  // Without a flight module nothing would ever land: pay at once.
  if (!MsgBus::PostCbVec2Img(MsgId::PlayLoopBeizer, ScreenInfo::CenterPos(), CoinIconPos, land, CoinIcon(),
                             FlightScale, "", FlightIcons, FlightSideways))
    land();
}

void PigWnd::OnClose() {
  // Read before the base class closes the window, since the callback is due only if there was a
  // view.
  const bool wasCreated = IsCreated();
  BaseWnd::OnClose();
  if (wasCreated && onClose_) onClose_();
}

}  // namespace pl
