// SPDX-License-Identifier: GPL-3.0-or-later
#include <utility>

#include "toolkit/boxes.h"
#include "toolkit/button.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/announcements.h"
#include "window/unit_Schach2.h"

// The key table, tested in its order; every key is consumed, also those without an action. A key
// the table leaves free may run an option's action.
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
    case 'I':
      Info_umschalten();
      break;
    case 'A':
      Ansage();
      break;
    // The take-back panel's keys act only while it is seen; elsewhere they do nothing.
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
      if (Zugruecknahme_gezeigt()) Zeile_waehlen(Key);
      break;
    case VK_BACK:
      if (Zugruecknahme_gezeigt() && Bt_Spiel_zuruecksetzen->isEnabled())
        Bt_Spiel_zuruecksetzen->Click();
      break;
    case VK_DELETE:
      if (Zugruecknahme_gezeigt()) Bt_Info_Ende1->Click();
      break;
    default:
      if (const auto action = keyActions_.constFind(Key); action != keyActions_.cend()) (*action)();
      break;
  }
  Key = 0;
}

// Only presses on the window's bare surface arrive here; panels and labels keep theirs.
void TForm2::FormMouseDown(Qt::MouseButton Button) {
  if (Button == Qt::LeftButton || Button == Qt::RightButton) BtStart->Click();
}

// I opens the info panel and closes it again.
void TForm2::Info_umschalten() {
  if (Pn_Info->isHidden())
    Bt_Info->Click();
  else
    Bt_Info_Ende->Click();
}

// A, the announcement a player asks for: whose clock runs and both remaining times.
void TForm2::Ansage() {
  const Spielstand& s = S();
  // Before the first press the clocks show the time each side starts with.
  const bool hourglass = s.Sanduhr_aktiv == 1;
  const std::int32_t startWeiss = hourglass ? s.Sanduhr_Zeit : s.Zeit_Ph1;
  const std::int32_t startSchwarz = hourglass ? s.Sanduhr_Zeit : s.Zeit_Ph1_schwarz;
  const bool started = s.Am_Zug != 0;
  QString weiss;
  QString schwarz;
  Sek_Anzeige(started ? s.Rest_weiss : startWeiss, weiss);
  Sek_Anzeige(started ? s.Rest_schwarz : startSchwarz, schwarz);
  QString wer;
  if (s.Pause_aktiv != 0)
    wer = QStringLiteral("Pause");
  else if (s.Am_Zug == kWeiss && Time_gesamt->Enabled())
    wer = QStringLiteral("Weiß am Zug");
  else if (s.Am_Zug == kSchwarz && Time_gesamt->Enabled())
    wer = QStringLiteral("Schwarz am Zug");
  else
    wer = QStringLiteral("Die Uhren stehen");
  announce(Pn_gelb,
           wer + QStringLiteral(". Weiß ") + weiss + QStringLiteral(", Schwarz ") + schwarz);
}

void TForm2::setKeyAction(Word key, std::function<void()> action) {
  if (action)
    keyActions_.insert(key, std::move(action));
  else
    keyActions_.remove(key);
}

bool TForm2::clockRuns() const {
  return S().Am_Zug != 0 && Time_gesamt->Enabled();
}

// The start button's caption while PLAYER is to move.
QString TForm2::startCaption(std::int32_t player) {
  return player == kWeiss ? QStringLiteral("am Zug ist Weiß    -> weiter mit [Enter][Leertaste]")
                          : QStringLiteral("am Zug ist Schwarz -> weiter mit [Enter][Leertaste]");
}
