// The four prop flows of the board window and the first-time tip offers. A prop that cannot be
// used (out of stock) opens the buy-props window for its kind instead.
#include <string>

#include "framework/bus/MsgBus.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/ui/KuvGameWnd.h"
#include "ui/GButton.h"

namespace pl {

void KuvGameWnd::OfferTip(std::string_view key, MsgId open) {
  const std::string name(key);
  if (PlayerPrefsMgr::GetInt(name, 0) != 0) return;
  PlayerPrefsMgr::SetInt(name, 1);
  MsgBus::PostNil(open);
}

void KuvGameWnd::OnTipProp(PropButton& button) {
  ShowHint(true, button.IsFree());
  button.Refresh(CurrentLevel(), KuvData::Stock(PropKind::Tip));
}

void KuvGameWnd::OnRefashProp(PropButton& button) {
  if (!KuvData::Use(PropKind::Refash, button.IsFree())) {
    MsgBus::PostInt(MsgId::OpenBuyToolsWnd, static_cast<int>(PropKind::Refash));
    return;
  }
  ClearHint();
  MsgBus::PlayClipSound("KUV_刷新", 1);
  if (selected_) selected_->SetSelected(false);
  selected_ = nullptr;
  if (ctrl_) ctrl_->RandomPos(false, true);
  MsgBus::UmengLog("USE", "刷新道具");
  button.Refresh(CurrentLevel(), KuvData::Stock(PropKind::Refash));
}

void KuvGameWnd::OnBomProp(PropButton& button) {
  if (buttons_.empty()) return;
  if (!KuvData::Use(PropKind::Bom, button.IsFree())) {
    MsgBus::PostInt(MsgId::OpenBuyToolsWnd, static_cast<int>(PropKind::Bom));
    return;
  }
  ClearHint();
  MsgBus::PlayClipSound("KUV_炸弹", 1);
  if (ctrl_) ctrl_->RemovePicture(false, Vec2{});
  MsgBus::UmengLog("USE", "炸弹道具");
  button.Refresh(CurrentLevel(), KuvData::Stock(PropKind::Bom));
}

// Never free, even on its unlock level. The next level may rebuild the view, so the bar is
// refreshed through the window rather than through `button`.
void KuvGameWnd::OnPassProp(PropButton&) {
  // Skipping raises the current level and starts it: a challenge stage cannot be skipped.
  if (KuvData::IsChallenge()) return;
  if (!KuvData::Use(PropKind::Pass, false)) {
    MsgBus::PostInt(MsgId::OpenBuyToolsWnd, static_cast<int>(PropKind::Pass));
    return;
  }
  MsgBus::PlayClipSound("KUV_终结", 1);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::StarNum), 0, true);
  KuvLevelData::RaiseLevel();
  MsgBus::PostInt(MsgId::OpenKUV, 0);
  MsgBus::UmengLog("USE", "通关道具");
  RefreshPropBar();
  if (selected_) selected_->SetSelected(false);
  selected_ = nullptr;
}

}  // namespace pl
