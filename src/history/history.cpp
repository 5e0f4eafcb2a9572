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
  Q_EMIT recordAdded(addToHistory(RecordKind::Zug, record, line));
}

void TForm2::Korrektur_eintragen(const QString& line) {
  Zeiten_inString_zur_Laufzeit_Auswerten_Anzeigen();
  showMoveCounters();
  Farbwarnung_anzeigen();
  Q_EMIT recordAdded(addToHistory(RecordKind::Korrektur, buildRecord(recordOf(S())), line));
}

int TForm2::addToHistory(RecordKind kind, const QString& record, const QString& line) {
  const int index = history_.add(kind, record, line);
  Ed_Rue->setText(record);
  ListBx->add(record);
  ListBo->add(line);
  if (!Pn_ZugRuecknahme->isHidden()) ListBo->setCurrentRow(index);
  Bt_Spiel_zuruecksetzen->setEnabled(true);
  return index;
}

void TForm2::clearHistory() {
  history_.clear();
  ListBx->clear();
  ListBo->clear();
}

// Makes the current record the game state; changes nothing unless every field converts.
void TForm2::gemerkten_Spielstand_uebernehmen() {
  assignRecord(S(), parseRecord(Ed_Rue->text()));
}

void TForm2::Partie_wiederherstellen(const QList<HistoryEntry>& entries, int current,
                                     const QString& stand) {
  for (const HistoryEntry& e : entries) {
    history_.choose(e.before);  // where a take-back went back to
    addToHistory(e.kind, e.record, e.line);
  }
  Bt_Zeitvorgaben->setEnabled(false);  // a game is under way
  history_.choose(current);
  ListBo->setCurrentRow(current);
  Ed_Rue->setText(stand.isEmpty() ? ListBx->line(current) : stand);
  Bt_Spiel_zuruecksetzenClick();
}
