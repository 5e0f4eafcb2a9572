// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/move_record.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/list_box.h"
#include "toolkit/panel.h"
#include "window/unit_Schach2.h"

// Appends the record of the state after a press of start, and its history line. The newest
// line becomes the list's current one at once only where the panel is seen; a parked panel
// opens on it (Bt_ZugruecknahmeClick).
void TForm2::Gesamtstring_bauen_u_Listboxen_eintragen() {
  Spielstand& s = S();
  const QString record = buildRecord(recordOf(s));
  Sek_Anzeige(s.Spieldauer, s.Zeit_Text);
  const QString line = historyLine(s.Zugnummer, s.Am_Zug, s.Zeit_Text);
  Ed_Rue->setText(record);
  ListBx->add(record);
  ListBo->add(line);
  gewaehlteZeile_ = ListBo->count() - 1;
  if (!Pn_ZugRuecknahme->isHidden()) ListBo->setCurrentRow(gewaehlteZeile_);
  Bt_Spiel_zuruecksetzen->setEnabled(true);
}

// Makes the current record the game state; changes nothing unless every field converts.
void TForm2::gemerkten_Spielstand_uebernehmen() {
  assignRecord(S(), parseRecord(Ed_Rue->text()));
}
