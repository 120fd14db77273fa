/*
 * Adapts the common pause window to this game: each Bind override runs the base binding first and
 * then sets its own text. Restart goes out as a message, while home opens a second window that
 * decides.
 */
#include "tileconnect/module/KuvPauseWnd.h"

#include <string>

#include "framework/bus/MsgBus.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/MText.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/module/GiveUpWnd.h"
#include "ui/Controller.h"
#include "ui/GButton.h"

namespace pl {
namespace {

const std::string& RedKey() {
  static const std::string key(PrefKeys::OpenTheme20LvPause);
  return key;
}

bool FromRedLevel() { return KuvLevelData::CurrentLevel() >= KuvPauseWnd::ThemeRedLevel; }

}  // namespace

KuvPauseWnd::KuvPauseWnd() = default;
// Defined here, where GiveUpWnd is a complete type for the unique_ptr.
KuvPauseWnd::~KuvPauseWnd() = default;

void KuvPauseWnd::BindContinueButton() {
  PauseWndBase::BindContinueButton();
  if (ui::GButton* b = Button("_ContinueBtn")) _MText(*b, "继续");
}

void KuvPauseWnd::BindThemeButton() {
  PauseWndBase::BindThemeButton();
  if (ui::GButton* b = Button("_ThemeBtn")) _MText(*b, "主题");
  SetThemeRed(FromRedLevel() && PlayerPrefsMgr::GetInt(RedKey(), 0) == 0);
}

void KuvPauseWnd::OnTheme() {
  // Below level 20 the flag is not written, so an early visit does not use up the dot that is due
  // at 20.
  if (FromRedLevel()) {
    SetThemeRed(false);
    PlayerPrefsMgr::SetInt(RedKey(), 1);
  }
  PauseWndBase::OnTheme();
}

void KuvPauseWnd::SetThemeRed(bool on) {
  ui::GButton* b = Button("_ThemeBtn");
  if (ui::Controller* red = b ? b->GetController("ShowRed") : nullptr) red->SetSelectedIndex(on ? 1 : 0);
}

void KuvPauseWnd::BindRestartButton() {
  PauseWndBase::BindRestartButton();
  if (ui::GButton* b = Button("_RestartBtn")) _MText(*b, "重玩");
}

void KuvPauseWnd::OnRestart() {
  // A challenge starts again as the same challenge, not as the current level.
  MsgBus::PostInt(MsgId::OpenKUV, KuvData::IsChallenge() ? KuvData::ChallengeId() : 0);
}

void KuvPauseWnd::OnHome() {
  // Kept for later presses; it posts CloseKUV or Play itself when it closes.
  if (!giveUp_) giveUp_ = std::make_unique<GiveUpWnd>();
  giveUp_->Open();
}

}  // namespace pl
