// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/tones.h"
#include "core/low_time.h"
#include "window/unit_Schach2.h"

void TForm2::toeneSwitched() {
  if (options().toene) Tones::prepare();
}

// The tone of a tick of game time for the side whose clock ran, given the remaining times
// before the tick.
void TForm2::Toene_zum_Takt(std::int32_t restWeissVorher, std::int32_t restSchwarzVorher) {
  const Spielstand& s = S();
  std::optional<Tone> tone;
  if (s.Am_Zug == kWeiss)
    tone = toneOfTick(lowTimeTold_.weiss, restWeissVorher, s.Rest_weiss, s.Erlaubt_weiss);
  if (s.Am_Zug == kSchwarz)
    tone = toneOfTick(lowTimeTold_.schwarz, restSchwarzVorher, s.Rest_schwarz, s.Erlaubt_schwarz);
  if (tone) Tones::play(*tone);
}
