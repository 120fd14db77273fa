/*
 * Binds the buttons of a pause window and carries out the player's choice when it closes.
 * Continue, restart and home store a choice through CloseWith and then close; OnClose reads that
 * choice and either posts Play or shows an interstitial followed by OnRestart or OnHome. The
 * setting toggles load their state when the window opens and post the new one on each click.
 * Buttons the component lacks are skipped.
 */
#include "framework/ui/PauseWndBase.h"

#include "framework/bus/MsgBus.h"
#include "framework/ui/ButtonFlashModule.h"
#include "framework/ui/MText.h"
#include "ui/GButton.h"
#include "ui/GImage.h"

namespace pl {
namespace {

// Toggle buttons post their new state as 1 or 0.
int AsSetting(const ui::GButton& b) { return b.Selected() ? 1 : 0; }

// No answer counts as off, as does every value other than 1.
bool Status(MsgId id) {
  IMsgResult* r = MsgBus::PostNil(id);
  return r && r->AsInt() == 1;
}

}  // namespace

ui::GButton* PauseWndBase::Button(const char* name) const {
  return GetView() ? GetView()->GetChildAs<ui::GButton>(name) : nullptr;
}

void PauseWndBase::OnOpen() {
  BaseWnd::OnOpen();
  SetTitle("暂停！");
  BindContinueButton();
  BindMusicButton();
  BindSoundButton();
  BindRankButton();
  BindRestartButton();
  BindHomeButton();
  ExtraHook();
  BindVibrationButton();
  BindThemeButton();
}

// Clears the choice of an earlier showing; otherwise a past Restart would still apply when the
// window is closed without a button.
void PauseWndBase::OnShow() { choice_ = PauseChoice::None; }

void PauseWndBase::CloseWith(PauseChoice choice) {
  choice_ = choice;
  Close();
}

void PauseWndBase::OnClose() {
  BaseWnd::OnClose();
  // Closing without a choice resumes play, just as the continue button does.
  if (choice_ == PauseChoice::None) {
    MsgBus::PostNil(MsgId::Play);
    return;
  }
  // Copied because OnShow may reset the field before the interstitial ends; the weak token stops
  // the callback from calling into a destroyed window.
  const PauseChoice choice = choice_;
  std::weak_ptr<void> alive = pauseAlive_;
  MsgBus::ShowInterstitial([this, alive, choice](bool) {
    if (alive.expired()) return;
    if (choice == PauseChoice::Restart)
      OnRestart();
    else
      OnHome();
  });
}

void PauseWndBase::BindThemeButton() {
  if (ui::GButton* b = Button("_ThemeBtn")) b->OnClick([this](ui::EventContext&) { OnTheme(); });
}

void PauseWndBase::OnTheme() { MsgBus::PostInt2Cb(MsgId::OpenKUVThemeWnd, 1, 0, {}); }

void PauseWndBase::BindContinueButton() {
  ui::GButton* b = Button("_ContinueBtn");
  if (!b) return;
  b->OnClick([this](ui::EventContext&) { CloseWith(PauseChoice::None); });
  // The band is 5% of the image's diagonal, sweeps for 3.3 seconds and rests for 3.
  if (auto* img = b->GetChildAs<ui::GImage>("bgimg")) ButtonFlashModule::ApplyFlash(*img, 135, 0.05f, 3.3f, 3);
}

void PauseWndBase::BindMusicButton() {
  ui::GButton* b = Button("_MusicBtn");
  if (!b) return;
  _MText(*b, "音乐");
  b->SetSelected(Status(MsgId::GetBgSoundStatus));
  // The state is read at click time, not when the handler is bound.
  b->OnClick([b](ui::EventContext&) { MsgBus::PostInt(MsgId::SwitchBgSoundStatus, AsSetting(*b)); });
}

void PauseWndBase::BindSoundButton() {
  ui::GButton* b = Button("_SoundBtn");
  if (!b) return;
  _MText(*b, "音效");
  b->SetSelected(Status(MsgId::GetSoundStatus));
  b->OnClick([b](ui::EventContext&) { MsgBus::PostInt(MsgId::SwitchSoundStatus, AsSetting(*b)); });
}

void PauseWndBase::BindRankButton() {
  if (ui::GButton* b = Button("_PhbBtn")) b->OnClick([](ui::EventContext&) { MsgBus::PostNil(MsgId::OpenSourcePhb); });
}

void PauseWndBase::BindRestartButton() {
  if (ui::GButton* b = Button("_RestartBtn"))
    b->OnClick([this](ui::EventContext&) { CloseWith(PauseChoice::Restart); });
}

void PauseWndBase::BindHomeButton() {
  if (ui::GButton* b = Button("_HomeBtn")) b->OnClick([this](ui::EventContext&) { CloseWith(PauseChoice::Home); });
}

void PauseWndBase::BindVibrationButton() {
  ui::GButton* b = Button("_VibBtn");
  if (!b) return;
  _MText(*b, "振动");
  b->SetSelected(Status(MsgId::VibratorStatus));
  b->OnClick([b](ui::EventContext&) { MsgBus::PostInt(MsgId::OpenVibrator, AsSetting(*b)); });
}

}  // namespace pl
