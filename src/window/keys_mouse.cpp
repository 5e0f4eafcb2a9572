// SPDX-License-Identifier: GPL-3.0-or-later
#include <QKeyEvent>
#include <optional>

#include "toolkit/boxes.h"
#include "toolkit/button.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/announcements.h"
#include "window/unit_Schach2.h"

namespace {
// The X keysyms of the side keys; Qt reports them as the native virtual key on X11 and Wayland.
constexpr quint32 kShift_L = 0xffe1;
constexpr quint32 kShift_R = 0xffe2;
constexpr quint32 kControl_L = 0xffe3;
constexpr quint32 kControl_R = 0xffe4;

std::optional<TForm2::Seite> sideOfKeysym(quint32 keysym) {
  if (keysym == kShift_L || keysym == kControl_L) return TForm2::Seite::links;
  if (keysym == kShift_R || keysym == kControl_R) return TForm2::Seite::rechts;
  return std::nullopt;
}
}  // namespace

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
    case 'O':
      Optionen_zeigen();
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
  // Before the first press the clocks show the time both sides start with.
  const std::int32_t start = s.Sanduhr_aktiv == 1 ? s.Sanduhr_Zeit : s.Zeit_Ph1;
  const bool started = s.Am_Zug != 0;
  QString weiss;
  QString schwarz;
  Sek_Anzeige(started ? s.Rest_weiss : start, weiss);
  Sek_Anzeige(started ? s.Rest_schwarz : start, schwarz);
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

// With one key per side, left Shift and Ctrl belong to the player whose clocks stand on the left,
// right Shift and Ctrl to the other. True when the key was taken as a side's key.
bool TForm2::sideKeyDown(const QKeyEvent* e) {
  const std::optional<Seite> side = sideOfKeysym(e->nativeVirtualKey());
  if (!options_.seitentasten || !side) return false;
  Seitentaste(*side);
  return true;
}

// With one key per side, the window's left and right halves are the two sides' keys.
bool TForm2::sideHalfDown(Qt::MouseButton button, qreal x) {
  if (!options_.seitentasten || (button != Qt::LeftButton && button != Qt::RightButton))
    return false;
  Seitentaste(x < width() / 2.0 ? Seite::links : Seite::rechts);
  return true;
}

// While a clock runs only the side whose clock runs ends its move. When none runs (the first
// press of a game, a pause, after a take-back) a side's key is the start button's press.
void TForm2::Seitentaste(Seite seite) {
  if (clockRuns() && seite != sideOf(S().Am_Zug)) return;
  BtStartClick();
}

bool TForm2::clockRuns() const {
  return S().Am_Zug != 0 && Time_gesamt->Enabled();
}

// Space, Enter, the mouse on the start button: none ends a move while the side keys bind.
bool TForm2::sideKeysBind() const {
  return options_.seitentasten && clockRuns();
}

TForm2::Seite TForm2::sideOf(std::int32_t player) const {
  return (player == kWeiss) == (S().Weiss_links == 1) ? Seite::links : Seite::rechts;
}

// The start button's caption while PLAYER is to move: the key that ends the move.
QString TForm2::startCaption(std::int32_t player) const {
  const QString who = player == kWeiss ? QStringLiteral("am Zug ist Weiß    -> ")
                                       : QStringLiteral("am Zug ist Schwarz -> ");
  if (!options_.seitentasten) return who + QStringLiteral("weiter mit [Enter][Leertaste]");
  return who + (sideOf(player) == Seite::links ? QStringLiteral("[Umschalt][Strg] links")
                                               : QStringLiteral("[Umschalt][Strg] rechts"));
}

// A caption that named the key of the side to move names it again after a change of sides or
// of the option; other captions (the start, a take-back) stay.
void TForm2::renameStartCaption(const QString& before) {
  if (S().Am_Zug != kWeiss && S().Am_Zug != kSchwarz) return;
  if (BtStart->text() == before) BtStart->setText(startCaption(S().Am_Zug));
}
