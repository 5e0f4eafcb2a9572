// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/int32.h"
#include "toolkit/label.h"
#include "window/unit_Schach2.h"

// The switch in hourglass mode: no phases, increments or carry-over; both sides start with the
// container size, and the ticks move time from the side to move to the other.
void TForm2::Start_Butt_Sanduhr() {
  Spielstand& s = S();
  if (acceptSwitchPress()) {
    if (s.Am_Zug == 0) {
      s.Am_Zug = kSchwarz;
      s.Rest_weiss = s.Rest_schwarz = s.Sanduhr_Zeit;
    }
    s.Am_Zug = s.Am_Zug == kSchwarz ? kWeiss : kSchwarz;
    startClocks();
    if (s.Am_Zug == kWeiss) {
      showSideToMove(kWeiss);
      s.Zugnummer = wrapAdd(s.Zugnummer, 1);
      if (s.Zugnummer != 1) s.Zuege_schwarz = wrapAdd(s.Zuege_schwarz, 1);
      Lb_maxzug->setText(QStringLiteral("--"));
    } else {
      showSideToMove(kSchwarz);
      s.Zuege_weiss = wrapAdd(s.Zuege_weiss, 1);
    }
    showMoveCounters();
    Zeiten_inString_zur_Laufzeit_Auswerten_Anzeigen();
  }
  Gesamtstring_bauen_u_Listboxen_eintragen();
}
