// The ALSA library prints its own complaints on standard error (nine lines on a machine without a
// sound card, at every start). SDL reports the same failure through its error text, which the
// game logs once, so those lines are only noise on the player's terminal.
#pragma once

namespace engine::audio {

// Routes the ALSA library's messages away from standard error. Harmless where ALSA is absent.
void QuietAlsaMessages();

}  // namespace engine::audio
