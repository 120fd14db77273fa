/*
 * Switches a title's text field to shrinking; null, or an object without such a field, is left as
 * it is.
 */
#include "tileconnect/results/FitTitle.h"

#include "ui/GComponent.h"
#include "ui/GTextField.h"

namespace pl {

void FitTitle(ui::GObject* obj) {
  auto* text = dynamic_cast<ui::GTextField*>(obj);
  if (!text)
    if (auto* comp = dynamic_cast<ui::GComponent*>(obj)) text = comp->GetChildAs<ui::GTextField>("title");
  if (text) text->SetAutoSize(ui::AutoSize::Shrink);
}

}  // namespace pl
