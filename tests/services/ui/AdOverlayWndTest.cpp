// The overlay where nothing can draw it: the network's show fails and no event fires.
#include <gtest/gtest.h>

#include "services/ads/sim/SimAdNetwork.h"
#include "services/ui/AdOverlayWnd.h"

namespace pl::test {
namespace {

TEST(AdOverlayWnd, WithoutAWindowManagerTheShowFailsAndNoEventFires) {
  SimAdConfig config;
  config.impressionSeconds = 0.0f;
  SimAdNetwork network(config);
  AdOverlayWnd overlay;
  network.SetPresenter(&overlay);
  int events = 0;
  OverlayEvents ev;
  ev.opened = ev.impression = ev.reward = ev.closed = [&] { ++events; };
  EXPECT_FALSE(network.Present(FullScreenKind::Rewarded, ev));
  network.Pump(20.0f);
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(network.IsShowingFullScreen());
  EXPECT_FALSE(overlay.IsShowing());
  EXPECT_EQ(overlay.Session(), nullptr);
}

}  // namespace
}  // namespace pl::test
