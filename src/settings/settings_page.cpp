// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/panel.h"
#include "toolkit/screen.h"
#include "window/game_colors.h"
#include "window/parking.h"
#include "window/unit_Schach2.h"

// Opens the settings page over the whole window; the window's own keys are off meanwhile, so
// that every key reaches the focused settings field.
void TForm2::Bt_ZeitvorgabenClick() {
  Eingabenposition();
  Ed_Zuege__Vorgabe_Ph_1->setFocus(Qt::OtherFocusReason);
  KeyPreview = false;
}

void TForm2::Eingabenposition() {
  leaveFullScreen(this);
  move(x(), 20);
  move(Pn_Haupt->x(), y());
  unpark(Lb_Vorgabe1, QPoint(0, 0));
  park(Pn_Haupt, ParkingPlace::Pn_Haupt);
  resize(Lb_Vorgabe1->width(), Lb_Vorgabe1->height());
  keepInsideAvailableArea(this);
  park(Pn_WeissBig_unten, ParkingPlace::Pn_WeissBig_unten_hinter_Vorgaben);
}

// Applies the settings, prepares a new game and returns to the view shown before. A field
// that cannot be converted stops here and keeps the page open for correction.
void TForm2::Bt_Zeitvorgaben_EndeClick() {
  Alle_Vorgaben_einlesen();
  if (S().Kleinansicht == 1)
    Grundposition();
  else
    Mittenposition();
  BtStart->setFocus(Qt::OtherFocusReason);
  KeyPreview = true;
  Q_EMIT settingsApplied();
}

void TForm2::Bt_Zeitvorgaben_EndeEnter() {
  setColor(Pn_Rahmen_Warnstufen_Ende, kEditingColor);
}

void TForm2::Bt_Zeitvorgaben_EndeExit() {
  setColor(Pn_Rahmen_Warnstufen_Ende, kReadyColor);
}

void TForm2::Bt_Zeitvorgaben_EndeKeyUp(Word& Key) {
  if (Key == VK_LEFT) {
    Ed_Zuege__Vorgabe_Ph_1->setFocus(Qt::OtherFocusReason);
    Key = 0;
  }
}

void TForm2::Chk_Dat_Ph1KeyDown(Word& Key) {
  if (Key == VK_TAB) Key = 0;
}

void TForm2::Chk_Dat_Ph2KeyDown(Word& Key) {
  if (Key == VK_TAB) Key = 0;
}
