/*
 * Labels the pause window's continue and restart buttons and turns its restart and home choices
 * into bus messages, so the window holds no game logic of its own.
 */
#include "blockpuzzle/windows/ElsPauseWnd.h"

#include "framework/bus/MsgBus.h"
#include "framework/ui/MText.h"
#include "ui/GButton.h"

namespace pl {

void ElsPauseWnd::BindContinueButton() {
  ui::GButton* b = Button("_ContinueBtn");
  if (!b) return;
  _MText(*b, "继续");
  b->OnClick([this](ui::EventContext&) { CloseWith(PauseChoice::None); });
}

void ElsPauseWnd::BindRestartButton() {
  // The base class binding stays in force; just the caption is replaced afterwards.
  PauseWndBase::BindRestartButton();
  if (ui::GButton* b = Button("_RestartBtn")) _MText(*b, "重玩");
}

void ElsPauseWnd::OnRestart() { MsgBus::PostInt(MsgId::Restart1010, 0); }

void ElsPauseWnd::OnHome() { MsgBus::PostNil(MsgId::Close1010); }

}  // namespace pl
