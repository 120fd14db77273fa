/*
 * Drives the sign-in window from two stored values: the day of the last claim and the calendar
 * place it paid. Opening derives today's place from them and marks the seven items. Both buttons
 * end in Claim, the video one after raising the multiplier. Claim starts the reward flights and
 * records the day, while the landing callbacks pay and close. LastSignDay is shared by the whole
 * class and has to be loaded before IsDue is asked.
 */
#include "rewards/SignWnd.h"

#include <string>
#include <vector>

#include "economy/RewardFlight.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/time/CalendarGuard.h"
#include "framework/time/DateUtil.h"
#include "framework/ui/PopInAnim.h"
#include "rewards/PropStock.h"
#include "rewards/RewardPoint.h"
#include "rewards/RewardText.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GTextField.h"
#include "ui/Transition.h"

namespace pl {
namespace {

const std::string kSignDayKey(PrefKeys::SignDay);
const std::string kDayIndexKey(PrefKeys::DayIndex);
constexpr const char* kHintIcon = "ui://Game/mrqd_jl_ts";
constexpr const char* kBombIcon = "ui://Game/mrqd_jl_zd";
constexpr const char* kWeekBombIcon = "ui://Game/jiangli_tubiao_zhadan_2";
constexpr const char* kWeekHintIcon = "ui://Game/jiangli_tubiao_tishi_2";

// A missing item or controller is passed over, so callers need not check either.
void SetController(ui::GComponent* item, const char* name, int page) {
  if (ui::Controller* c = item ? item->GetController(name) : nullptr) c->SetSelectedIndex(page);
}

void Shrink(ui::GButton* button) {
  if (auto* title = button ? button->GetChildAs<ui::GTextField>("title") : nullptr)
    title->SetAutoSize(ui::AutoSize::Shrink);
}

}  // namespace

void SignWnd::LoadSignDay() { LastSignDay = PlayerPrefsMgr::GetInt(kSignDayKey, 0); }

// Last claim on day 41 at place 2, today 42: the result is 3. With place 6 it is (6 + 1) % 7 = 0,
// so a finished week leads into a new one. If today is 44 the run is broken and the result is 0,
// whatever was stored.
int SignWnd::DayIndexFor(int lastSignDay, int storedIndex, int today) {
  if (lastSignDay + 1 != today) return 0;
  // The result indexes Kinds and Amounts, so a stored place outside 0 to 6 must not get through.
  if (storedIndex < 0 || storedIndex > 6) {
    std::string text = "_DayIndex 超出范围：";
    text += std::to_string(storedIndex);
    engine::Log::Warning(text);
    return 0;  // the week starts again
  }
  return (storedIndex + 1) % 7;
}

// The test is for a different day, not a later one, so day 1 after day 365 still counts as due.
bool SignWnd::IsDue() { return LastSignDay != DateUtil::DayOfYear() && !CalendarGuard::IsClockBehind(); }

void SignWnd::Open() {
  // The due test applies only when the window is not created yet; one that already exists goes
  // straight on to BaseWnd::Open.
  if (!IsCreated() && !IsDue()) {
    engine::Log::Info("今日已签到");
    return;
  }
  BaseWnd::Open();
}

// Looks up "item0" to "item6"; null when there is no view or no such child, which callers have to
// check.
ui::GComponent* SignWnd::Item(int i) const {
  ui::GComponent* view = GetView();
  return view ? view->GetChildAs<ui::GComponent>(WithNumber("item", i)) : nullptr;
}

void SignWnd::OnOpen() {
  BaseWnd::OnOpen();
  // The same window object can be opened again, so the state of the previous claim is cleared
  // first.
  multiplier_ = 1;
  claiming_ = false;
  videoAsked_ = false;
  ui::GComponent* view = GetView();
  // The handlers keep only a weak pointer to life_. It expires with the window, and a late call
  // then returns before it touches any member.
  std::weak_ptr<int> life = life_;
  if (auto* claim = view->GetChildAs<ui::GButton>("_ClaimBtn")) {
    claim->SetTextKey("领取");
    Shrink(claim);
    claim->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) Claim();
    });
  } else {
    engine::Log::Error("SignWnd 缺少子对象：_ClaimBtn");
  }
  if (auto* look = view->GetChildAs<ui::GButton>("_LookAdsBtn")) {
    look->SetTextKeyFormat("领取 x{0}", {std::to_string(Doubled)});
    Shrink(look);
    look->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnLookAds();
    });
  } else {
    engine::Log::Error("SignWnd 缺少子对象：_LookAdsBtn");
  }

  const int stored = PlayerPrefsMgr::GetInt(kDayIndexKey, 0);
  // Computed once per opening; Claim later pays this place and does not work it out again.
  dayIndex_ = DayIndexFor(LastSignDay, stored, DateUtil::DayOfYear());
  for (int i = 0; i < 7; ++i) {
    ui::GComponent* item = Item(i);
    if (!item) {
      engine::Log::Error(WithNumber("SignWnd 缺少子对象：item", i));
      continue;
    }
    if (ui::GObject* day = item->GetChild("_DayLabel")) day->SetTextKeyFormat("第{0}天", {std::to_string(i + 1)});
    if (ui::GObject* num = item->GetChild("_NumLab"))
      num->SetText(i == 6 ? "+1" : WithNumber("+", Amounts[static_cast<std::size_t>(i)]));
    // With dayIndex_ 3, items 0 to 2 get the claimed page and item 3 the today page. Both pages
    // are set on each item, which also clears marks left from an earlier opening.
    SetController(item, "_SelectItem", i < dayIndex_ ? 1 : 0);
    SetController(item, "_ToDayModel", i == dayIndex_ ? 1 : 0);
    if (i == dayIndex_)
      if (ui::GObject* today = item->GetChild("_ToDayLab")) today->SetTextKey("今日");
  }
  SetTitle("每日礼包");
}

void SignWnd::OnShown() {
  std::vector<ui::GComponent*> items;
  // Only items that exist are collected, so the animation gets no null entries.
  for (int i = 0; i < 7; ++i)
    if (ui::GComponent* item = Item(i)) items.push_back(item);
  PopInAnim::Show(items, 0);
  if (ui::GComponent* view = GetView())
    if (ui::Transition* show = view->GetTransition("show")) show->Play();
}

void SignWnd::OnLookAds() {
  // One video per gift: a second press while it plays would ask again.
  if (videoAsked_ || claiming_) return;
  videoAsked_ = true;
  std::weak_ptr<int> life = life_;
  MsgBus::ShowVideo([this, life](bool ok) {
    // A plain claim may have started while the video was up; claiming_ then keeps the video from
    // adding a second gift.
    if (life.expired() || !IsCreated() || claiming_) return;
    // Cleared on failure too, so the player can ask for the video again.
    videoAsked_ = false;
    if (!ok) return;
    multiplier_ = Doubled;
    Claim();
  });
}

void SignWnd::Claim() {
  if (claiming_ || !IsCreated()) return;
  // Set before any flight starts, since a second press would otherwise start the payment again.
  claiming_ = true;
  const std::size_t day = static_cast<std::size_t>(dayIndex_);
  const int m = multiplier_;
  // Place 2 with a video gives 80 * 2 = 160 coins. The hint and bomb cases pay a fixed 1 and use
  // the multiplier only for the flight.
  const int num = Amounts[day] * m;
  BlockTouch();
  ui::GComponent* today = Item(dayIndex_);
  const Vec2 start = IconCentreOf(today);
  std::weak_ptr<int> life = life_;
  // Shared by the landing callbacks. The gift is paid before it runs, so a window that is already
  // gone costs the player nothing.
  auto close = [this, life] {
    if (!life.expired() && IsCreated()) Close();
  };
  switch (Kinds[day]) {
    case Coins:
      RewardFlight::Play(start, CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons, [num, close] {
        MsgBus::InCome(num, WithNumber("签到:", num));
        close();
      });
      break;
    case Hint:
      RewardFlight::Play(start, CoinIconPos, CoinIcon(), kHintIcon, m - 1, [close] {
        PropStock::AddHints(1);
        close();
      });
      break;
    case Bomb:
      RewardFlight::Play(start, CoinIconPos, CoinIcon(), kBombIcon, m - 1, [close] {
        PropStock::AddBombs(1);
        close();
      });
      break;
    // Three flights start together, and only the second closes the window. The other two capture
    // no window, so they can pay before or after the close. The coins stay at 100 with or without
    // a video, while num, 1 or 2, sets the shuffles.
    default: {
      RewardFlight::Play(ScreenInfo::CenterPos(), CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons,
                         [] { MsgBus::InCome(WeekCoins, WithNumber("签到:", WeekCoins)); });
      RewardFlight::Play(start, CoinIconPos, CoinIcon(), kWeekBombIcon, m - 1, [close] {
        PropStock::AddHints(1);
        close();
      });
      ui::GObject* icon2 = today ? today->GetChild("icon2") : nullptr;
      RewardFlight::Play(icon2 ? CentreOf(icon2) : start, CoinIconPos, CoinIcon(), kWeekHintIcon, m - 1,
                         [num] { PropStock::AddShuffles(num); });
      break;
    }
  }
  // The claim is stored before any flight lands: a gift in the air is never claimed twice.
  SetController(today, "_SelectItem", 1);
  LastSignDay = DateUtil::DayOfYear();
  PlayerPrefsMgr::SetInt(kSignDayKey, LastSignDay, true);
  // Stores the place just paid, not the next one; DayIndexFor adds the step at the next opening.
  PlayerPrefsMgr::SetInt(kDayIndexKey, dayIndex_, true);
  CalendarGuard::MarkPaidToday();
}

}  // namespace pl
