// The continue windows' world: the board world with the coin owner (balance, shop) but no
// flights, over a dealt level (its "djsBar" is where the time stars land). The probe stands in
// for the ads: it answers ShowVideo with a chosen outcome and keeps the ShowIntersVideo
// callback for the test to answer; it also records the sounds and task reports.
#pragma once
#include "economy/ShopWnd.h"
#include "tests/tileconnect/ui/BoardTestSupport.h"

namespace pl::test {

class ContinueWorld : public BoardWorld {
public:
  static constexpr double kFps = 30.0;

  ContinueWorld() : BoardWorld(true, kFps, false) {
    probe->KeepCallbacks({MsgId::ShowIntersVideo});
    probe->Record<MsgTaskType>({MsgId::CompleteTask});
  }

  ui::GObject* DjsBar() const { return At(&wnd, "djsBar"); }
};

}  // namespace pl::test
