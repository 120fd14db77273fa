#include "framework/ui/SaveNotice.h"

#include <string>

#include "framework/core/ScreenInfo.h"
#include "framework/effects/PopTxt.h"
#include "framework/locale/LocaleText.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/ui/IWnd.h"
#include "framework/ui/WndMgr.h"
#include "ui/GRoot.h"

namespace pl {
namespace {

// A window the player looks at: anything open but the splash.
bool PlayerSeesAWindow() {
  WndMgr* mgr = WndMgr::Instance();
  if (mgr == nullptr) return false;
  for (const IWnd* w : mgr->Windows())
    if (w->IsShowing() && w->ComponentName() != "SplashWnd") return true;
  return false;
}

}  // namespace

void SaveNotice::Update() {
  if (PlayerPrefsMgr::IsSaving()) {
    told_ = false;
    return;
  }
  if (told_ || !PlayerSeesAWindow()) return;
  ui::GRoot* root = ui::GRoot::Current();
  if (root == nullptr) return;
  told_ = true;
  const std::string text = LocaleText::Get(Text).value_or(Text);
  // Below the middle, where the main and board windows show plain background, in the dark
  // brown of the panel texts so it reads on the light backgrounds.
  const Vec2 centre = ScreenInfo::CenterPos();
  if (Pop2Txt* notice = Pop2Txt::Play(centre.x, centre.y + OffsetY, text, HoldSeconds, root, 0)) {
    notice->SetColor(ui::Color{0.36f, 0.18f, 0.05f, 1});
    ++shown_;
  }
}

}  // namespace pl
