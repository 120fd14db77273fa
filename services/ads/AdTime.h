// The clocks the ads code reads: the scaled frame time, real seconds since start-up (the
// backend clock, which also runs while the app is in the background) and
// game seconds (scaled). All 0 when no engine App runs.
#pragma once

namespace pl::AdTime {

float FrameSeconds();
float RealSeconds();
float GameSeconds();

}  // namespace pl::AdTime
