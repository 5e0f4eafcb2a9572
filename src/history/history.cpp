// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/journal_format.h"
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
  addToHistory(record, line);
  journalRecord(JournalKind::Zug, record, line);
}

void TForm2::addToHistory(const QString& record, const QString& line) {
  Ed_Rue->setText(record);
  ListBx->add(record);
  ListBo->add(line);
  gewaehlteZeile_ = ListBo->count() - 1;
  if (!Pn_ZugRuecknahme->isHidden()) ListBo->setCurrentRow(gewaehlteZeile_);
  Bt_Spiel_zuruecksetzen->setEnabled(true);
}

// The history line of the current record: the chosen one where it holds that record (records
// can be alike), else the newest line that does.
int TForm2::currentRecordIndex() const {
  const QString current = Ed_Rue->text();
  const int chosen = gewaehlte_Zeile();
  if (chosen >= 0 && ListBx->line(chosen) == current) return chosen;
  for (int i = ListBx->count() - 1; i >= 0; --i)
    if (ListBx->line(i) == current) return i;
  return -1;
}

// Makes the current record the game state; changes nothing unless every field converts.
void TForm2::gemerkten_Spielstand_uebernehmen() {
  assignRecord(S(), parseRecord(Ed_Rue->text()));
}
