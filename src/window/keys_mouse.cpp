// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/boxes.h"
#include "toolkit/button.h"
#include "window/unit_Schach2.h"

// The key table, tested in its order; every key is consumed, also those without an action.
void TForm2::FormKeyDown(Word& Key) {
  switch (Key) {
    case 'P':
      Bt_Pause->Click();
      break;
    case 'N':
      Bt_Neues_Spiel->Click();
      break;
    case 'Z':
      if (Bt_Zeitvorgaben->isEnabled())
        Bt_Zeitvorgaben->Click();
      else
        ShowMessage(QStringLiteral("Bitte beenden Sie erst das laufende Spiel!"));
      break;
    case 'W':
      Wechsel();
      break;
    case 'R':
      Bt_Zugruecknahme->Click();
      break;
    case 'K':
      Korrektur_in_der_Pause();
      break;
    case VK_F1:
      Normalzeit();
      break;
    case VK_F2:
      Rasend_Schnell();
      break;
    case VK_F3:
      Schnell_();
      break;
    case VK_F8:
      Zugfolge__schnell();
      break;
    case VK_F9:
      Zugfolge___schnell_aus();
      break;
    case VK_ESCAPE:
      Bt_Ende->Click();
      break;
    case VK_SPACE:
    case VK_RETURN:
      BtStart->Click();
      break;
    case VK_TAB:
      Bt_Screen->Click();
      break;
    default:
      break;
  }
  Key = 0;
}

// Only presses on the window's bare surface arrive here; panels and labels keep theirs.
void TForm2::FormMouseDown(Qt::MouseButton Button) {
  if (Button == Qt::LeftButton || Button == Qt::RightButton) BtStart->Click();
}
