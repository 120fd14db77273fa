/*
 * One window class serves four tips, with the kind given at construction choosing a row of a fixed
 * table. That row supplies the component to load, the title and the description, and OnOpen writes
 * them into the view. The rules kind has no description and fills its numbered rows instead.
 */
#include "tileconnect/module/TipWnd.h"

#include <string>

#include "framework/ui/MText.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {
namespace {

struct TipInfo {
  const char* component;
  const char* title;
  const char* desc;
};

// Indexed by the value of TipKind, so the rows must stay in the enum's order and a new kind needs
// a row here and a higher KindCount.
constexpr TipInfo Tips[TipWnd::KindCount] = {
    {"TipsWnd", "游戏玩法", nullptr},
    {"BomTipWnd", "炸弹！", "请在炸弹爆炸前,将其消除!"},
    {"CuiziTipWnd", "锤子!", "消除掉锤子方块,可以额外再消除一对"},
    {"UFOTipWnd", "飞碟!", "飞碟可吸走2个方块!"},
};

const TipInfo& InfoOf(TipKind kind) { return Tips[static_cast<int>(kind)]; }

}  // namespace

std::string TipWnd::ComponentName() const { return InfoOf(kind_).component; }
const char* TipWnd::TitleKey() const { return InfoOf(kind_).title; }
const char* TipWnd::DescKey() const { return InfoOf(kind_).desc; }

void TipWnd::OnOpen() {
  BaseWnd::OnOpen();
  ui::GComponent* view = GetView();
  SetTitle(TitleKey());
  if (const char* desc = DescKey())
    if (ui::GObject* lab = view->GetChild("_DescLab")) _MText(*lab, desc);
  // Child names count from 1 and the texts from 0: i = 0 puts RuleTexts[0] into "_TipCom1".
  if (kind_ == TipKind::Rules)
    for (int i = 0; i < RuleRows; ++i)
      if (ui::GObject* row = view->GetChild("_TipCom" + std::to_string(i + 1))) _MText(*row, RuleTexts[i]);
  if (auto* ok = view->GetChildAs<ui::GButton>("_OkBtn")) {
    _MText(*ok, "好的");
    ok->OnClick([this](ui::EventContext&) { Close(); });
  }
}

}  // namespace pl
