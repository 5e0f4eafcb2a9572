// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "core/tone.h"

// Where the clock's tones go. By default to the player in the module zugwacht_tones (Qt
// Multimedia), which is loaded only once tones are wanted, so that a clock without tones never
// loads Qt Multimedia. The player hands each tone to a thread of its own: asking for a tone
// never waits on the sound server. Without a server or a device the tones are silent.
namespace Tones {
using Player = std::function<void(Tone)>;

// From now on every tone goes to PLAYER instead; an empty one gives the tones back to the
// module's player.
void setPlayer(Player player);
// Tones are wanted: the module's player is made ready once the event loop runs again, so that
// the first tone does not wait for it either, and it looks for a sound device.
void prepare();
// Called on the clock's thread each time the player has looked for a sound device and found none:
// the tones stay silent. An empty one is no longer told.
void setNoDeviceReport(std::function<void()> report);
// Where the player's look for a sound device has found none; the module's report comes here.
void noDeviceFound();
void play(Tone tone);
}  // namespace Tones
