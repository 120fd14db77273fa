#include "app/pairlink/GameProbe.h"

#include <vector>

#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "tileconnect/BoardQuery.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/module/KuvModule.h"
#include "tileconnect/ui/KuvGameWnd.h"
#include "ui/GButton.h"

namespace pl {
namespace {

KuvModule* Module() {
  MainScript* main = MainScript::iinst;
  ModuleHub* hub = main ? main->Hub() : nullptr;
  return hub ? hub->Find<KuvModule>() : nullptr;
}

}  // namespace

ui::GObject* GameProbe::CellButton(int x, int y) {
  KuvModule* module = Module();
  KuvGameWnd* wnd = module ? module->GameWnd() : nullptr;
  if (!wnd || !wnd->IsShowing()) return nullptr;
  ui::GButton* button = wnd->ButtonAt(x, y);
  if (!button || !button->IsVisible()) return nullptr;
  return button;
}

std::optional<std::string> GameProbe::BoardText() {
  KuvModule* module = Module();
  const KuvPlayCtrl* ctrl = module ? module->PlayCtrl() : nullptr;
  if (!ctrl || ctrl->Width() <= 0 || ctrl->Height() <= 0) return std::nullopt;
  const int w = ctrl->Width();
  const int h = ctrl->Height();
  std::vector<const LLLBox*> cells(static_cast<std::size_t>(w * h), nullptr);
  for (const LLLBox* t : ctrl->Tiles())
    if (t->X >= 1 && t->Y >= 1 && t->X <= w && t->Y <= h) cells[static_cast<std::size_t>((t->Y - 1) * w + t->X - 1)] = t;
  std::string text;
  for (int y = 1; y <= h; ++y) {
    if (y > 1) text += " / ";
    for (int x = 1; x <= w; ++x)
      text += (x > 1 ? " " : "") + BoardQuery::Token(cells[static_cast<std::size_t>((y - 1) * w + x - 1)]);
  }
  return text;
}

}  // namespace pl
