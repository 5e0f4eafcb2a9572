// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tones the clock may ask for.
enum class Tone {
  KnappeZeit,  // the remaining time has fallen to the low-time mark
  Zeitablauf,  // the remaining time has reached zero
};
