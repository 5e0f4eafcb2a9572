// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/int32.h"
#include "toolkit/boxes.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/list_box.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/announcements.h"
#include "window/parking.h"
#include "window/unit_Schach2.h"

// The list's current line is set here, as the panel opens: while it is parked, presses only
// append lines, and a list nobody sees raises no events for a screen reader. Set afresh, the
// current line is reported to a screen reader, which reads it with the panel's name, as it reads
// each line chosen after it; an empty history is said in words.
void TForm2::Bt_ZugruecknahmeClick() {
  Pn_ZugRuecknahme->resize(Pn_Titelfeld->width(), 354);
  unpark(Pn_ZugRuecknahme, QPoint(8, 88));
  Pn_ZugRuecknahme->raise();
  ListBo->setCurrentRow(-1);
  ListBo->setCurrentRow(gewaehlte_Zeile());
  ListBo->scrollToBottom();
  if (ListBx->count() == 0) Bt_Spiel_zuruecksetzen->setEnabled(false);
  if (ListBo->count() == 0) announce(ListBo, QStringLiteral("Zugrücknahme: noch kein Zug"));
}

// The chosen history line makes its record the current one.
void TForm2::ListBoClick() {
  for (int i = 0; i < ListBx->count(); ++i)
    if (ListBo->item(i) && ListBo->item(i)->isSelected()) {
      Ed_Rue->setText(ListBx->line(i));
      history_.choose(i);
    }
}

bool TForm2::Zugruecknahme_gezeigt() const {
  return !Pn_ZugRuecknahme->isHidden() && Pn_Info->isHidden();
}

// After a press the newest line; after a choice the chosen one, until the next press.
int TForm2::gewaehlte_Zeile() const {
  return history_.current();
}

void TForm2::Zeile_waehlen(Word Key) {
  const int last = ListBo->count() - 1;
  if (last < 0) return;
  const int current = ListBo->currentRow();
  int row = current;
  if (Key == VK_UP) row = qMax(current - 1, 0);
  if (Key == VK_DOWN) row = qMin(current + 1, last);
  if (Key == VK_HOME) row = 0;
  if (Key == VK_END) row = last;
  ListBo->setCurrentRow(row);
  ListBo->scrollToItem(ListBo->currentItem());
  ListBoClick();
}

// Restores the current record; the clocks stand still until the next press of start, which
// hands the move to the side the message names.
void TForm2::Bt_Spiel_zuruecksetzenClick() {
  park(Pn_ZugRuecknahme, ParkingPlace::Pn_ZugRuecknahme_nach_Ruecknahme);
  S().Zugzeit_weiss = 0;
  S().Zugzeit_schwarz = 0;
  gemerkten_Spielstand_uebernehmen();
  Q_EMIT tookBack(history_.current());
  Zeiten_inString_zur_Laufzeit_Auswerten_Anzeigen();
  Time_gesamt->setEnabled(false);
  Timer_zug->setEnabled(false);
  setClocksRunning(false);
  S().Pause_aktiv = 0;
  const std::int32_t recordedSide = S().Am_Zug;
  const QString side =
      recordedSide == kWeiss ? QStringLiteral("Weiß zieht!") : QStringLiteral("Schwarz zieht!");
  QString time;
  Sek_Anzeige(S().Spieldauer, time);
  BtStart->setText(side + QStringLiteral("  -> [Leertaste]"));
  ShowMessage(QStringLiteral("Setzen Sie nun das Spiel mit der Leertaste fort!\r\n\r\n") + side +
              QStringLiteral("    Zug: ") + QString::number(S().Zugnummer) +
              QStringLiteral(" -> Zeit: ") + time);
  S().Am_Zug = recordedSide == kWeiss ? kSchwarz : kWeiss;
}

void TForm2::Bt_Info_Ende1Click() {
  Pause_Ende();
  park(Pn_ZugRuecknahme, ParkingPlace::Pn_ZugRuecknahme);
  // The focus went with the panel: it returns to the start button.
  if (!focusWidget()) BtStart->setFocus(Qt::OtherFocusReason);
}
