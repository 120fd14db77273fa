/*
 * Wires the view's buttons to the message bus, so the window itself stores no setting. On opening,
 * each switch asks the bus for its state, and a click posts the new one; the plain buttons just
 * post their message. The language name is filled in by RefreshLanguage, which OnOpen calls last.
 */
#include "shell/SettingWnd.h"

#include <string>

#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/locale/LocaleMgr.h"
#include "framework/ui/MText.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {
namespace {

bool Status(MsgId id) {
  IMsgResult* r = MsgBus::PostNil(id);
  // No result counts as off, and so does any value other than 1.
  return r && r->AsInt() == 1;
}

// A button that posts `id` with no value.
void BindPost(ui::GComponent& view, const char* name, const char* key, MsgId id) {
  auto* b = view.GetChildAs<ui::GButton>(name);
  if (!b) return;
  _MText(*b, key);
  b->OnClick([id](ui::EventContext&) { MsgBus::PostNil(id); });
}

// A switch: shows the stored state and posts the new one (1 or 0) on each click.
void BindSwitch(ui::GComponent& view, const char* name, const char* key, MsgId status, MsgId change) {
  auto* b = view.GetChildAs<ui::GButton>(name);
  if (!b) return;
  _MText(*b, key);
  b->SetSelected(Status(status));
  // This relies on the button having flipped its selected state before the handler runs: a switch
  // shown as on then posts 0 when clicked.
  b->OnClick([b, change](ui::EventContext&) { MsgBus::PostInt(change, b->Selected() ? 1 : 0); });
}

}  // namespace

void SettingWnd::OnOpen() {
  BaseWnd::OnOpen();
  ui::GComponent* view = GetView();
  SetTitle("设置！");
  BindPost(*view, "_PrivacyBtn", "隐私", MsgId::OpenPrivacyURL);
  BindPost(*view, "_ContactUs", "联系我们", MsgId::SendEmail);
  BindSwitch(*view, "_VibBtn", "振动", MsgId::VibratorStatus, MsgId::OpenVibrator);
  BindSwitch(*view, "_SoundBtn", "音效", MsgId::GetSoundStatus, MsgId::SwitchSoundStatus);
  BindSwitch(*view, "_MusicBtn", "声音", MsgId::GetBgSoundStatus, MsgId::SwitchBgSoundStatus);
  BindPost(*view, "_LgeBtn", "语言", MsgId::OpenLanguageWnd);
  BindPost(*view, "_StarBtn", "好评", MsgId::SendGood);
  // The rating button is bound above in any case and only hidden where there is no store page.
  if (ui::GObject* star = view->GetChild("_StarBtn")) star->SetVisible(ScreenInfo::HasStorePage());
  RefreshLanguage();
}

void SettingWnd::RefreshLanguage() {
  BaseWnd::RefreshLanguage();
  // Without a created window there is no view to write to.
  if (!IsCreated()) return;
  // The name is set as plain text rather than through a text key, so it has to be written again at
  // each refresh.
  if (auto* lge = GetView()->GetChildAs<ui::GComponent>("_LgeBtn"))
    if (ui::GObject* desc = lge->GetChild("desc")) desc->SetText(LocaleMgr::Instance().CurrentDisplayName());
}

}  // namespace pl
