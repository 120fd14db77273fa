// The shared buttons and frames keep their title at its authored size; the longest
// translations of the result windows would run past them, so these titles shrink to fit.
#pragma once

namespace ui {
class GObject;
}

namespace pl {

// A text field shrinks itself; a button or frame shrinks its child "title".
void FitTitle(ui::GObject* obj);

}  // namespace pl
