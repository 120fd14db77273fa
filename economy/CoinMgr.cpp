/*
 * Keeps the coin balance and answers the bus messages that read, spend and earn coins or open
 * windows. InitMgr loads the saved state before it registers the handlers; from then on a balance
 * change goes through SetBalance, which stores and announces it. Windows are made on first use,
 * some by factories set from outside. OnUpdate ticks the countdowns and frees shops whose view is
 * gone.
 */
#include "economy/CoinMgr.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "economy/FreeCoinsWnd.h"
#include "economy/ShopWnd.h"
#include "economy/TaskType.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/RecordAs.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/time/DateUtil.h"
#include "framework/ui/BaseWnd.h"
#include "services/ads/RXUtilsAds.h"

namespace pl {
namespace {

const std::string kCoinKey(PrefKeys::RXCoin);
const std::string kFirstLoginKey(PrefKeys::FirstLoginGame);

// The reward windows of other parts that these messages open; until a part registers its
// window the message is answered as its table says and only logged.
void LogMissingWindow(const char* name) { engine::Log::Info(std::string("窗口未提供：") + name); }

}  // namespace

// Defined here, where ShopWnd and FreeCoinsWnd are complete types; the unique_ptr members could
// not destroy them with just the header's forward declarations.
CoinMgr::CoinMgr() = default;
CoinMgr::~CoinMgr() = default;

bool CoinMgr::IsFirstLoginWindowOver() {
  const LocalDateTime now = DateUtil::Now();
  return IsFirstLoginWindowOver(now.dayOfYear, now.hour);
}

bool CoinMgr::IsFirstLoginWindowOver(int dayOfYear, int hour) {
  // In later runs the stamp is 0, which matches no day of the year, so the window counts as over.
  // A change of day also ends it, even if fewer than two hours have passed.
  if (dayOfYear != FirstLoginDay) return true;
  // With a stamp of hour 10, hours 8 to 12 are still inside the window; at hour 13 the difference
  // is 3 and it is over.
  return std::abs(hour - FirstLoginHour) > 2;
}

void CoinMgr::StampFirstLogin() {
  // The fields are static and outlive the module, so they are cleared before any early return can
  // leave old values behind.
  FirstLoginDay = 0;
  FirstLoginHour = 0;
  if (!engine::App::Exists()) return;
  engine::Prefs& prefs = engine::App::Current().prefs();
  // -1 stands for a key that was never written. Days of the year start at 1, so a stored stamp
  // cannot be mistaken for it.
  if (prefs.GetInt(kFirstLoginKey, -1) != -1) return;
  const LocalDateTime now = DateUtil::Now();
  FirstLoginDay = now.dayOfYear;
  FirstLoginHour = now.hour;
  // Just the day is stored, as the mark that a first start has happened; the hour lives in memory
  // for this run.
  prefs.SetInt(kFirstLoginKey, FirstLoginDay);
}

void CoinMgr::InitMgr() {
  // The factory is read only here, so it has to be set before the module starts.
  if (countdownFactory_) countdowns_ = countdownFactory_();
  StampFirstLogin();
  RXUtilsAds::SetRemoveAds(PlayerPrefsMgr::GetInt(std::string(PrefKeys::REMOVE_ADS), 0) == 1);
  // A player without a saved balance starts with 100 coins. A negative saved value is logged and
  // counts as 0 in memory; the stored value changes with the next SetBalance.
  const int stored = PlayerPrefsMgr::GetInt(kCoinKey, DefaultCoin);
  if (stored < 0) engine::Log::Error("RXCoin 为负数：" + std::to_string(stored));
  balance_ = stored < 0 ? 0 : stored;

  Register(MsgId::GetCoin, [this](IMsg*) { return MsgRstInt::Create(balance_); });
  Register(MsgId::UseCoin, [this](IMsg* m) { return OnUseCoin(m); });
  Register(MsgId::InCome, [this](IMsg* m) { return OnInCome(m); });
  Register(MsgId::OpenShop, [this](IMsg* m) { return OnOpenShop(m); });
  Register(MsgId::CloseShop, [this](IMsg*) { return OnCloseShop(); });
  // Unlike CloseShop this keeps the window in shop_, so the next OpenShop opens the same object
  // again.
  Register(MsgId::HideShop, [this](IMsg*) -> IMsgResult* {
    if (shop_ && shop_->IsShowing()) shop_->Hide();
    return nullptr;
  });
  Register(MsgId::OpendShop, [this](IMsg*) { return OnOpendShop(); });
  Register(MsgId::OpenFreeCoins, [this](IMsg*) { return OnOpenFreeCoins(); });
  Register(MsgId::GetFirstLoginDay, [](IMsg*) { return MsgRstInt::Create(FirstLoginDay); });
  Register(MsgId::OpenSignWnd, [this](IMsg*) {
    OpenRewardWnd(RewardWnd::Sign, "SignWnd");
    return MsgRstInt::One();
  });
  Register(MsgId::OpenSign3Wnd, [](IMsg*) -> IMsgResult* { return nullptr; });
  Register(MsgId::OpenShowCoin, [](IMsg*) { return MsgRstInt::One(); });
  Register(MsgId::OpenOnlineRewardWnd, [this](IMsg*) -> IMsgResult* {
    OpenRewardWnd(RewardWnd::OnlineReward, "OnlineRewardWnd");
    return nullptr;
  });
  Register(MsgId::OpenOnlineInAppWnd, [this](IMsg*) -> IMsgResult* {
    OpenRewardWnd(RewardWnd::OnlineInApp, "OnlineInAppWnd");
    return nullptr;
  });
  Register(MsgId::OpenSpinWnd, [this](IMsg*) -> IMsgResult* {
    OpenRewardWnd(RewardWnd::Spin, "ZhuanPanWnd");
    return nullptr;
  });
  Register(MsgId::OpenStarWnd, [this](IMsg*) -> IMsgResult* {
    OnOpenStarWnd();
    return nullptr;
  });
}

bool CoinMgr::OnUpdate(float elapsedMs) {
  for (const auto& countdown : countdowns_) countdown->OnUpdate(elapsedMs);
  // A closed shop is destroyed here, outside its own Close call, and only once its view is gone.
  std::erase_if(closingShops_, [](const std::unique_ptr<ShopWnd>& w) { return !w->IsCreated(); });
  return true;
}

void CoinMgr::SetBalance(int value) {
  // Set before the message goes out, so a listener that asks for the balance while handling
  // RefashCoin gets the new value.
  balance_ = value;
  // Coins are what a player notices losing: the next frame writes them.
  PlayerPrefsMgr::SetInt(kCoinKey, balance_, true);
  MsgBus::PostInt(MsgId::RefashCoin, balance_);
}

IMsgResult* CoinMgr::OnUseCoin(IMsg* msg) {
  auto* m = RecordAs<MsgInt>(msg);
  // A null answer means the record was not a MsgInt; a refused purchase answers zero instead.
  if (!m) return nullptr;
  // A negative price would be an earning in disguise.
  if (m->_Value < 0 || balance_ < m->_Value) return MsgRstInt::Zero();
  // With 100 coins a price of 60 leaves 40. With 50 coins the check above has already answered
  // zero, and neither the balance nor the task progress changes.
  SetBalance(balance_ - m->_Value);
  MsgBus::PostTaskType(MsgId::CompleteTask, static_cast<int>(TaskType::LJ_UseCoin), m->_Value, 1);
  return MsgRstInt::One();
}

IMsgResult* CoinMgr::OnInCome(IMsg* msg) {
  auto* m = RecordAs<MsgInt>(msg);
  if (!m) return nullptr;
  // Saturated at both ends: the balance never wraps and never goes below zero.
  const std::int64_t sum = static_cast<std::int64_t>(balance_) + m->_Value;
  // The sum is held in 64 bits because 2147483600 + 100 would not fit in 32; it is cut to
  // 2147483647. At the other end, a balance of 30 and an income of -50 give 0.
  const std::int64_t top = std::numeric_limits<std::int32_t>::max();
  SetBalance(static_cast<int>(sum < 0 ? 0 : (sum > top ? top : sum)));
  MsgBus::PostTaskType(MsgId::CompleteTask, static_cast<int>(TaskType::Daily_GetCoin), m->_Value, 1);
  return MsgRstInt::One();
}

IMsgResult* CoinMgr::OnOpenShop(IMsg* msg) {
  MsgInt* m = nullptr;
  // m can still be null after this check; the shop then opens without a page being chosen.
  if (!RecordOrNil(msg, m)) return nullptr;
  if (!shop_) shop_ = std::make_unique<ShopWnd>();
  shop_->Open();
  // The page comes after Open because SetPage does nothing while the window has no view.
  if (m) shop_->SetPage(m->_Value);
  return MsgRstInt::One();
}

IMsgResult* CoinMgr::OnCloseShop() {
  if (!shop_) return nullptr;
  shop_->Close();
  // A view that is still there after Close moves to closingShops_ with its window, since
  // destroying it now would cut the hide animation short. shop_ ends up empty either way, so the
  // next OpenShop makes a new window.
  if (shop_->IsCreated()) closingShops_.push_back(std::move(shop_));
  shop_.reset();
  return nullptr;
}

IMsgResult* CoinMgr::OnOpendShop() const {
  // A window whose view was closed by its own close button no longer counts as alive.
  if (shop_ && shop_->IsCreated()) return MsgRstBool::Create(true);
  // An open free-coins window gives the same answer as an open shop.
  return MsgRstBool::Create(freeCoins_ != nullptr && freeCoins_->IsCreated());
}

void CoinMgr::SetStarWndFactory(std::function<std::unique_ptr<BaseWnd>()> f) { starWndFactory_ = std::move(f); }

void CoinMgr::OnOpenStarWnd() {
  // A factory that returns null is asked again at the next message; a window once made is reused.
  if (!starWnd_ && starWndFactory_) starWnd_ = starWndFactory_();
  if (!starWnd_) {
    LogMissingWindow("StarWnd");
    return;
  }
  starWnd_->Open();
}

void CoinMgr::SetRewardWndFactory(RewardWnd which, WndFactory f) { rewardFactories_[Index(which)] = std::move(f); }

void CoinMgr::SetCountdownFactory(std::function<std::vector<std::unique_ptr<ITickable>>()> f) {
  countdownFactory_ = std::move(f);
}

void CoinMgr::OpenRewardWnd(RewardWnd which, const char* name) {
  // A reference into the array, so a window made below stays in its slot for later messages.
  std::unique_ptr<BaseWnd>& wnd = rewardWnds_[Index(which)];
  if (!wnd && rewardFactories_[Index(which)]) wnd = rewardFactories_[Index(which)]();
  if (!wnd) {
    LogMissingWindow(name);
    return;
  }
  wnd->Open();
}

IMsgResult* CoinMgr::OnOpenFreeCoins() {
  // Kept after it closes; a later message opens the same object again.
  if (!freeCoins_) freeCoins_ = std::make_unique<FreeCoinsWnd>();
  freeCoins_->Open();
  return MsgRstInt::One();
}

}  // namespace pl
