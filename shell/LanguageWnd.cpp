/*
 * Fills the list from the locale table on opening and hands a click to the locale manager. Row i
 * stands for table entry i, and both the filling and the re-marking depend on that. Rows are built
 * again only when their number differs from the table's.
 */
#include "shell/LanguageWnd.h"

#include <string>

#include "engine/Log.h"
#include "framework/locale/LocaleMgr.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GList.h"

namespace pl {

void LanguageWnd::OnOpen() {
  BaseWnd::OnOpen();
  SetTitle("语言！");
  auto* list = GetView()->GetChildAs<ui::GList>("_List");
  if (!list) {
    engine::Log::Error("LanguageWnd 缺少子对象：_List");
    return;
  }
  const auto languages = LocaleMgr::Languages();
  const int current = LocaleMgr::Instance().CurrentIndex();
  // A view opened again keeps its rows (and their click handlers): only the mark moves.
  if (list->NumItems() == static_cast<int>(languages.size())) {
    for (int k = 0; k < list->NumItems(); ++k)
      if (auto* b = dynamic_cast<ui::GButton*>(list->ItemAt(k))) b->SetSelected(k == current);
    return;
  }
  // Rows of another count go back to the pool first, so the loop below starts from an empty list.
  list->RemoveChildrenToPool();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    auto* b = dynamic_cast<ui::GButton*>(list->AddItemFromPool());
    if (!b) continue;
    b->SetText(languages[i].displayName);
    if (ui::GObject* t2 = b->GetChild("title2")) t2->SetText(languages[i].displayName);
    b->SetSelected(static_cast<int>(i) == current);
    // The handler keeps its own copy of the name, as `languages` ends with this call.
    const std::string name(languages[i].name);
    b->OnClick([list, b, name](ui::EventContext&) {
      for (int k = 0; k < list->NumItems(); ++k)
        if (auto* other = dynamic_cast<ui::GButton*>(list->ItemAt(k))) other->SetSelected(other == b);
      LocaleMgr::Instance().ChangeLanguage(name);
    });
  }
}

}  // namespace pl
