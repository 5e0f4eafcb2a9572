// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/int32.h"
#include "toolkit/boxes.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/list_box.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/parking.h"
#include "window/unit_Schach2.h"

void TForm2::Bt_ZugruecknahmeClick() {
  Pn_ZugRuecknahme->resize(Pn_Titelfeld->width(), 354);
  unpark(Pn_ZugRuecknahme, QPoint(8, 88));
  Pn_ZugRuecknahme->raise();
  ListBo->scrollToBottom();
  if (ListBx->count() == 0) Bt_Spiel_zuruecksetzen->setEnabled(false);
}

// The chosen history line makes its record the current one.
void TForm2::ListBoClick() {
  for (int i = 0; i < ListBx->count(); ++i)
    if (ListBo->item(i) && ListBo->item(i)->isSelected()) Ed_Rue->setText(ListBx->line(i));
}

// Restores the current record; the clocks stand still until the next press of start, which
// hands the move to the side the message names.
void TForm2::Bt_Spiel_zuruecksetzenClick() {
  park(Pn_ZugRuecknahme, ParkingPlace::Pn_ZugRuecknahme_nach_Ruecknahme);
  S().Zugzeit_weiss = 0;
  S().Zugzeit_schwarz = 0;
  gemerkten_Spielstand_uebernehmen();
  journalTakeBack();
  Zeiten_inString_zur_Laufzeit_Auswerten_Anzeigen();
  Time_gesamt->setEnabled(false);
  Timer_zug->setEnabled(false);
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
}
