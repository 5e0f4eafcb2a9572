#include "engine/colours.h"
#include "engine/int32.h"
#include "toolkit/boxes.h"
#include "window/unit_Schach2.h"

// The switch in hourglass mode: no phases, increments or carry-over; both sides start with the
// container size, and the ticks move time from the side to move to the other.
void TForm2::Start_Butt_Sanduhr() {
  Spielstand& s = S();
  if (s.Zugsperre != 1) {
    lockSwitch();
    if (s.Pause_aktiv == 1) {
      ShowMessage(QStringLiteral("Die Pause wird ohne Zugwechsel beendet!"));
      Pause_Ende();
    } else {
      if (s.Am_Zug == 0) {
        s.Am_Zug = 2;
        s.Rest_weiss = s.Rest_schwarz = s.Sanduhr_Zeit;
      }
      s.Am_Zug = s.Am_Zug == 2 ? 1 : 2;
      s.Bronstein_Rest = s.Bronstein_Zeit;
      if (s.Bronstein_Rest > 0) Timer_Bronstein->setEnabled(true);
      Time_gesamt->setEnabled(true);
      Timer_zug->setEnabled(false);
      Timer_zug->setEnabled(true);
      if (s.Am_Zug == 1) {
        showWhiteToMove();
        s.Zugnummer = wrapAdd(s.Zugnummer, 1);
        if (s.Zugnummer != 1) s.Zuege_schwarz = wrapAdd(s.Zuege_schwarz, 1);
        Lb_maxzug->setCaption(QStringLiteral("--"));
      } else {
        showBlackToMove();
        s.Zuege_weiss = wrapAdd(s.Zuege_weiss, 1);
      }
      showMoveCounters();
      Zeiten_inString_zur_Laufzeit_Auswerten_Anzeigen();
    }
  }
  Gesamtstring_bauen_u_Listboxen_eintragen();
}
