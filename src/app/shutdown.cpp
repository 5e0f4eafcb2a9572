// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "toolkit/boxes.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "window/announcements.h"
#include "window/parking.h"
#include "window/unit_Schach2.h"

void TForm2::FormCloseQuery(bool& CanClose) {
  CanClose = ConfirmationDialog(this, QStringLiteral("Wirklich beenden?")) == IDYES;
  if (CanClose) Q_EMIT ending();
}

void TForm2::Bt_EndeClick() {
  Programmende();
}

// Ends the event loop directly: this route does not ask the window's own close question.
void TForm2::Programmende() {
  if (MessageBox(this, QStringLiteral("Wollen Sie das Programm beenden?"),
                 QStringLiteral("Sicherheitsabfrage"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  Q_EMIT ending();
  QApplication::exit(0);
}

// The panel's text is read out as it opens: nothing else tells a screen reader it is there.
void TForm2::Bt_InfoClick() {
  const bool opens = Pn_Info->isHidden();
  unpark(Pn_Info, Pn_Haupt->pos());
  if (opens) announce(Mm_Info, Mm_Info->toPlainText().simplified());
}

void TForm2::Bt_Info_EndeClick() {
  park(Pn_Info, ParkingPlace::Pn_Info);
}
