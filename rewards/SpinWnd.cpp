/*
 * Runs the wheel as a small state machine on the window's ticks. StartSpin sets it turning freely,
 * Stop turns on the slowdown, OnUpdate moves the angle until the speed falls below zero, and
 * ShowResult reads the prize from that angle. Claim pays it and then starts the next spin or
 * closes the window. The flags stopping_, prizeShown_, claiming_ and videoAsked_ decide which
 * presses count in each state.
 */
#include "rewards/SpinWnd.h"

#include <cmath>
#include <string>

#include "economy/RewardFlight.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/time/DateUtil.h"
#include "rewards/RewardPoint.h"
#include "rewards/RewardText.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"
#include "ui/GTextField.h"

namespace pl {
namespace {

const std::string kSpinKey(PrefKeys::SpinKey);
constexpr const char* kLoopSound = "通用-大转盘";
constexpr const char* kStopSound = "通用-转盘停止";
constexpr const char* kPrizeSound = "通用-礼包奖励";
constexpr const char* kCoinPicture = "ui://Game/zp_jinbi_1";

int g_lastSpinDay = -1;  // not read yet

void PlayLoop() { MsgBus::PostString(MsgId::PlayLoopSound, kLoopSound); }
void StopLoop() { MsgBus::PostNil(MsgId::StopLoopSound); }

void Shrink(ui::GButton* button) {
  if (auto* title = button ? button->GetChildAs<ui::GTextField>("title") : nullptr)
    title->SetAutoSize(ui::AutoSize::Shrink);
}

}  // namespace

// Segments are 45 degrees wide and segment 0 is centred on angle 0, hence the half-width shift of
// 22.5. At 765 degrees, (765 - 22.5) / 45 = 16.5 rounds up to 17, and 17 % 8 = 1. Adding 8 before
// the second remainder keeps negative angles within 0 to 7 as well.
int SpinWnd::SegmentAt(double angle) {
  const long long k = static_cast<long long>(std::ceil((angle - 22.5) / 45.0));
  return static_cast<int>(((k % 8) + 8) % 8);
}

int SpinWnd::LastSpinDay() {
  // The preference is read once per run; Stop then updates this variable along with the stored
  // value, so the two stay in step.
  if (g_lastSpinDay < 0) g_lastSpinDay = PlayerPrefsMgr::GetInt(kSpinKey, 0);
  return g_lastSpinDay;
}

// Null without a view or without "_Root"; each caller checks for that.
ui::GComponent* SpinWnd::Root() const {
  ui::GComponent* view = GetView();
  return view ? view->GetChildAs<ui::GComponent>("_Root") : nullptr;
}

void SpinWnd::Open() {
  if (ui::GRoot* root = ui::GRoot::Current()) root->Packages().AddPackage("UI/Game");
  BaseWnd::Open();
}

void SpinWnd::OnOpen() {
  BaseWnd::OnOpen();
  LastSpinDay();
  speed_ = FreeSpeed;
  spins_ = 0;
  // Flags left from an earlier opening would block the stop or the claim, so they are all cleared.
  // The angle is kept, and the wheel goes on from where it stood.
  stopping_ = prizeShown_ = claiming_ = videoAsked_ = false;
  ui::GComponent* root = Root();
  if (!root) {
    engine::Log::Error("SpinWnd 缺少子对象：_Root");
    return;
  }
  // Handlers test this weak pointer first, because a press or video answer may arrive after the
  // window is destroyed.
  std::weak_ptr<int> life = life_;
  if (ui::GObject* title = root->GetChild("title")) title->SetTextKey("幸运转盘");
  if (auto* close = root->GetChildAs<ui::GButton>("_CloseBtn"))
    close->OnClick([this, life](ui::EventContext&) {
      // The close button is ignored while a prize is being paid; the landing callback decides
      // whether to close.
      if (!life.expired() && !claiming_) Close();
    });
  spinBtn_ = root->GetChildAs<ui::GButton>("_SpinBtn");
  spinAdsBtn_ = root->GetChildAs<ui::GButton>("_SpinAdsBtn");
  if (!spinBtn_ || !spinAdsBtn_) engine::Log::Error("SpinWnd 缺少子对象：_SpinBtn/_SpinAdsBtn");
  if (spinBtn_) {
    spinBtn_->SetTextKey("停止[大]");
    spinBtn_->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) Stop();
    });
  }
  if (spinAdsBtn_) {
    spinAdsBtn_->SetTextKey("停止[大]");
    Shrink(spinAdsBtn_);
    spinAdsBtn_->SetEnabled(false);
    spinAdsBtn_->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnSpinAds();
    });
  }
  wheel_ = root->GetChildAs<ui::GComponent>("itemPanel");
  // Child names "0" to "7" follow the order of Values and Icons. SegmentAt returns the same index,
  // so the picture under the pointer and the paid value agree only while this order holds.
  for (std::size_t i = 0; i < Values.size(); ++i) {
    ui::GObject* segment = wheel_ ? wheel_->GetChild(std::to_string(i)) : nullptr;
    if (!segment) {
      engine::Log::Error(WithNumber("SpinWnd 缺少子对象：itemPanel/", static_cast<int>(i)));
      continue;
    }
    segment->SetText(std::to_string(Values[i]));
    segment->SetIcon(Icons[i]);
  }
  PlayLoop();
  model_ = root->GetController("_Model");
  if (model_) model_->SetSelectedIndex(0);
  if (auto* claim = root->GetChildAs<ui::GButton>("_RewardClaimBtn")) {
    claim->SetTextKey("领取");
    Shrink(claim);
    claim->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) Claim(1);
    });
  }
  if (auto* twice = root->GetChildAs<ui::GButton>("_RewardClaimBtnx2")) {
    twice->SetTextKeyFormat("领取 x{0}", {std::to_string(Doubled)});
    Shrink(twice);
    twice->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnClaimDouble();
    });
  }
  claimItem_ = root->GetChildAs<ui::GComponent>("_ClaimItem");
  for (std::size_t i = 0; i < lights_.size(); ++i) {
    auto* light = wheel_ ? wheel_->GetChildAs<ui::GComponent>(WithNumber("l", static_cast<int>(i))) : nullptr;
    // A missing light is stored as null and skipped when blinking.
    lights_[i] = light ? light->GetController("show") : nullptr;
  }
  StartSpin();
}

// Hides the plain stop button, which leaves the video button as the one to press. Also called
// after a claim for the next spin, so it undoes what Stop changed.
void SpinWnd::StartSpin() {
  if (spinBtn_) {
    spinBtn_->SetVisible(false);
    spinBtn_->SetTouchable(true);
  }
  if (spinAdsBtn_) spinAdsBtn_->SetEnabled(true);
  speed_ = FreeSpeed;
  slowDown_ = 0;
  stopping_ = false;
  PlayLoop();
}

void SpinWnd::OnSpinAds() {
  // One stop per spin: the video is asked once, and not while the wheel is already stopping.
  if (stopping_ || prizeShown_ || videoAsked_) return;
  videoAsked_ = true;
  std::weak_ptr<int> life = life_;
  MsgBus::ShowVideo([this, life](bool ok) {
    if (life.expired() || !IsCreated()) return;
    // Cleared whether or not the video succeeded; after a failure the wheel is still turning and
    // the player can try again.
    videoAsked_ = false;
    if (ok) Stop();
  });
}

// The spin is counted and the day recorded here, not at the claim, so closing the window during
// the slowdown does not undo either.
void SpinWnd::Stop() {
  if (stopping_ || prizeShown_) return;
  stopping_ = true;
  ++spins_;
  slowDown_ = SlowDown;
  if (spinBtn_) spinBtn_->SetTouchable(false);
  if (spinAdsBtn_) spinAdsBtn_->SetEnabled(false);
  MsgBus::PlayClipSound(kStopSound, 1);
  StopLoop();
  g_lastSpinDay = DateUtil::DayOfYear();
  PlayerPrefsMgr::SetInt(kSpinKey, g_lastSpinDay);
}

bool SpinWnd::OnUpdate(float elapsedMs) {
  BaseWnd::OnUpdate(elapsedMs);
  // While a prize is shown the wheel and the lights stand still, which keeps angle_ at the value
  // that chose the prize.
  if (!IsCreated() || prizeShown_) return true;
  // Zero in free spin, so the speed stays constant. After a stop, 0.1 falls by 0.001 a tick and
  // takes about 100 ticks to run out; at 20 ms a tick the wheel still turns about 99 degrees.
  speed_ -= slowDown_;
  if (speed_ < 0) {
    speed_ = 0;
    if (stopping_) ShowResult();
    // Returns before the angle is moved, so the prize is read from the position last drawn.
    return true;
  }
  angle_ += speed_ * elapsedMs;
  // angle_ keeps growing over full turns; only the drawn rotation is brought below 360.
  if (wheel_) wheel_->SetRotation(static_cast<float>(std::fmod(angle_, 360.0)));
  // Checked on each tick because a video can become available or run out while the wheel turns.
  if (spinAdsBtn_ && !stopping_) spinAdsBtn_->SetEnabled(MsgBus::HasVideo());
  blinkMs_ += elapsedMs;
  // A loop, since one long tick may span several blinks: 1200 ms from zero gives two blinks and
  // leaves 200 ms over.
  while (blinkMs_ > BlinkMs) {
    blinkMs_ -= BlinkMs;
    ++blinks_;
  }
  // Neighbouring lights are always opposite. With blinks_ even, lights 0, 2, 4 and 6 show page 1
  // and the others page 0; the next blink swaps them.
  for (std::size_t i = 0; i < lights_.size(); ++i)
    if (lights_[i]) lights_[i]->SetSelectedIndex(static_cast<int>((i & 1U) ^ (static_cast<unsigned>(blinks_) & 1U) ^ 1U));
  return true;
}

void SpinWnd::ShowResult() {
  result_ = SegmentAt(angle_);
  // Set together with the result, because Claim accepts a prize only while this flag is on.
  prizeShown_ = true;
  stopping_ = false;
  if (spinBtn_) spinBtn_->SetTouchable(true);
  if (model_) model_->SetSelectedIndex(1);
  const std::size_t r = static_cast<std::size_t>(result_);
  if (claimItem_) {
    claimItem_->SetIcon(Icons[r]);
    claimItem_->SetText("");
  }
  if (ui::GComponent* root = Root())
    if (ui::GObject* title = root->GetChild("_RewardTitle")) title->SetText(WithNumber("+", Values[r]));
  MsgBus::PlayClipSound(kPrizeSound, 1);
}

void SpinWnd::OnClaimDouble() {
  // videoAsked_ is shared with the stop video, so only one request is open at a time.
  if (!prizeShown_ || claiming_ || videoAsked_) return;
  videoAsked_ = true;
  std::weak_ptr<int> life = life_;
  MsgBus::ShowVideo([this, life](bool ok) {
    if (life.expired() || !IsCreated()) return;
    videoAsked_ = false;
    if (ok) Claim(Doubled);
  });
}

// Both claim buttons end here, with 1 or Doubled. The result must already be set by ShowResult,
// and claiming_ lets each prize through once.
void SpinWnd::Claim(int multiplier) {
  if (!prizeShown_ || claiming_) return;
  claiming_ = true;
  BlockTouch();
  const std::size_t r = static_cast<std::size_t>(result_);
  const int value = Values[r];
  // Splits the prizes by size: 50 to 200 fly with the common coin picture, while 1 to 3 fly with
  // their segment's own icon. Both kinds are paid as coins.
  const bool coins = value > 10;
  std::weak_ptr<int> life = life_;
  RewardFlight::Play(IconCentreOf(claimItem_), CoinIconPos, CoinIcon(), coins ? kCoinPicture : Icons[r],
                     coins ? 7 : value - 1, [this, life, value, multiplier] {
                       // Posted before the window check, so the prize arrives even if the window
                       // has gone. A 3 with the doubled claim pays 6.
                       MsgBus::PostInt(MsgId::InCome, value * multiplier);
                       if (life.expired() || !IsCreated()) return;
                       UnblockTouch();
                       claiming_ = false;
                       prizeShown_ = false;
                       if (model_) model_->SetSelectedIndex(0);
                       // spins_ was raised in Stop, so it is 1 after the first prize and the wheel
                       // starts again; at 2 the window closes.
                       if (spins_ < SpinsPerOpening) StartSpin();
                       else Close();
                     });
}

void SpinWnd::Close(std::function<void()> onClosed) {
  // The window can be closed while the wheel is still turning, and the loop sound would then play
  // on.
  StopLoop();
  BaseWnd::Close(std::move(onClosed));
}

}  // namespace pl
