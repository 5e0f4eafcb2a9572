// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/boxes.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/colors.h"
#include "toolkit/compose.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/game_colors.h"
#include "window/parking.h"
#include "window/unit_Schach2.h"

namespace {
const QString kNullTime = QStringLiteral("00:00");
// The quotation marks are part of the caption: a checked box gives a quoted j, an unchecked one a
// quoted n.
QString carryOverMark(const TCheckBox* box) {
  return box->isChecked() ? QStringLiteral("\"j\"") : QStringLiteral("\"n\"");
}
}  // namespace

// Brings the clock to the start of a game: stopped, the chosen time control shown, ready to
// hand the first move to White.
void TForm2::Voreinstellungsparameter_zu_Spielbeginn_zeigen_und_zuweisen() {
  Spielstand& s = S();
  s.Eingabe_Sek = 0;
  s.Eingabe_Text.clear();
  Time_gesamt->setEnabled(false);
  Timer_zug->setEnabled(false);
  // Emits clocksRunningChanged only if the clocks were running, so a repeated reset sends no
  // second signal.
  setClocksRunning(false);
  setFormColor(kFormColorIdle);
  Normalzeit();
  Lb_Bron_Pause1->setVisible(false);
  Lb_Bron_Pause2->setVisible(false);
  setColor(Pn_Pause, kRunningColor);
  setColor(Pn_S, kReadyColor);
  setColor(Pn_Schwarz_Mitte, kBlackSideColor);
  setColor(Pn_W, kReadyColor);
  setColor(Pn_Weiss_Mitte, kWhiteSideColor);
  // The upper panels copy the colour of the middle ones, so those two must be set first.
  setColor(Pn_WeissBig_oben, ::color(Pn_Weiss_Mitte));
  setColor(Pn_SchwarzBig_oben, ::color(Pn_Schwarz_Mitte));
  // Am_Zug 0 means that nobody has moved yet. The first press turns it into kSchwarz and then
  // toggles it to kWeiss, so White begins.
  s.Am_Zug = s.Spieldauer = s.Gesamt_weiss = s.Gesamt_schwarz = 0;
  s.Zugzeit_weiss = s.Zugzeit_schwarz = 0;
  s.Zugnummer = s.Zuege_weiss = s.Zuege_schwarz = 0;
  for (TLabel* l : {Lb_Zuege_weiss, Lb_Zuege_schwarz, Lb_Zuege_gross})
    l->setText(QStringLiteral("0"));
  // The four remaining-time labels get this text only for the moment; the hourglass branch at the
  // end writes the starting times over it.
  for (TLabel* l :
       {L_weiss_ges2, Lb_Spielzeit_aktuell_proZug_weiss, L_schw_ges2,
        Lb_Spielzeit_aktuell_proZug_schwarz, L_weiss_ges1, Lb_Rest_weiss_gross, L_schwa_ges1,
        Lb_Rest_schwarz_gross, Lb_Spieldauer_gesamt_gross, Lb_akt_Gesamtzeit_PH_weiss_links,
        Lb_akt_Gesamtzeit_PH_schwarz_rechts, Lb_akt_Gesamtzeit_PH_weiss_mitte,
        Lb_akt_Gesamtzeit_PH_schwarz_mitte, Lb_Restzeit_weiss_klein, Lb_Restzeit_schwarz_klein})
    l->setText(kNullTime);
  park(MM_Zeitvorgabe_weiss, ParkingPlace::MM_Zeitvorgabe_weiss);
  park(MM_Zeitvorgabe_schwarz, ParkingPlace::MM_Zeitvorgabe_schwarz);
  park(Pn_Info, ParkingPlace::Pn_Info);
  park(Pn_ZugRuecknahme, ParkingPlace::Pn_ZugRuecknahme);
  // If a later phase was announced before, the next display pass finds the lower number and stores
  // it without an announcement.
  s.Spielphase = 1;
  s.Zugsperre = 0;
  Weiss_li();
  // No delay is pending before the first press; startClocks loads it from Bronstein_Zeit at each
  // switch.
  s.Bronstein_Rest = 0;
  Lb_Zue_Ph1->setText(QString::number(s.Zuege_Ph1));
  Lb_Zue_Ph2->setText(QString::number(s.Zuege_Ph2));
  Lb_Zue_Ph3->setText(QString::number(s.Zuege_Ph3));
  clearHistory();
  // One buffer serves all the conversions below. Sek_Anzeige writes its result into it, so each
  // text must be used before the next call.
  QString text;
  Sek_Anzeige(s.Einzelzug_Zeit, text);
  Lb_ZeitproZug_Wert->setText(text);
  Sek_Anzeige(s.Bronstein_Zeit, text);
  Lb_Bronstein_Zeit->setText(QStringLiteral("(") + text + QStringLiteral(")"));
  const std::pair<TLabel*, std::int32_t> shown[] = {{Lb_Zt_Ph1, s.Zeit_Ph1},
                                                    {Lb_Zt_Ph2, s.Zeit_Ph2},
                                                    {Lb_Zt_Ph3, s.Zeit_Ph3},
                                                    {Lb_Ink_Ph1, s.Inkrement_Ph1},
                                                    {Lb_Ink_Ph2, s.Inkrement_Ph2},
                                                    {Lb_Ink_Ph3, s.Inkrement_Ph3},
                                                    {Lb_Anzeige_Containergroesse, s.Sanduhr_Zeit}};
  for (const auto& [label, seconds] : shown) {
    Sek_Anzeige(seconds, text);
    label->setText(text);
  }
  // The numbers are one apart: the phase 2 label shows the box of phase 1, the phase 3 label that
  // of phase 2.
  Lb_R_Ph2->setText(carryOverMark(Chk_Dat_Ph1));
  Lb_R_Ph3->setText(carryOverMark(Chk_Dat_Ph2));
  // A container size above 0 selects hourglass mode. BtStartClick picks the switch routine by this
  // flag, and Time_gesamtTimer uses it to credit the waiting side.
  s.Sanduhr_aktiv = s.Sanduhr_Zeit > 0 ? 1 : 0;
  if (s.Sanduhr_aktiv == 1)
    Sanduhr_Aktivieren();
  else
    Sanduhr_Deaktivieren();
  // Emitted last, so that directly connected slots find the state and the labels already reset.
  Q_EMIT newGame();
}

// Prepares the allotted times and the labels only. Rest_weiss and Rest_schwarz receive the
// container size at the first press, in Start_Butt_Sanduhr.
void TForm2::Sanduhr_Aktivieren() {
  const QString mode = QStringLiteral("\"Sanduhr-Modus!!\"");
  Lb_Inkrprozug_weiss->setText(mode);
  Lb_Inkrprozug_schwarz->setText(mode);
  Lb_Inkr_Anz_weiss->setText(QString());
  Lb_Inkr_Anz_schwarz->setText(QString());
  unpark(Pn_Sanduhr, QPoint(0, Pn_Sanduhr->y()));
  S().Erlaubt_weiss = S().Erlaubt_schwarz = S().Sanduhr_Zeit;
  QString text;
  Sek_Anzeige(S().Sanduhr_Zeit, text);
  for (TLabel* l : {Lb_Rest_weiss_gross, Lb_Rest_schwarz_gross, Lb_Restzeit_weiss_klein,
                    Lb_Restzeit_schwarz_klein})
    l->setText(text);
}

void TForm2::Sanduhr_Deaktivieren() {
  const QString title = QStringLiteral("Inkrement/Zug:");
  Lb_Inkrprozug_weiss->setText(title);
  Lb_Inkrprozug_schwarz->setText(title);
  park(Pn_Sanduhr, ParkingPlace::Pn_Sanduhr);
  // Nothing is granted yet: at move 1 switchToWhite fills Black's allotment and hands White's to
  // grantPhaseTime.
  S().Erlaubt_weiss = S().Erlaubt_schwarz = 0;
  // Each side starts with the time of its own first phase.
  QString text;
  Sek_Anzeige(S().Zeit_Ph1, text);
  for (TLabel* l : {Lb_Restzeit_weiss_klein, Lb_Rest_weiss_gross})
    l->setText(text);
  Sek_Anzeige(S().Zeit_Ph1_schwarz, text);
  for (TLabel* l : {Lb_Restzeit_schwarz_klein, Lb_Rest_schwarz_gross})
    l->setText(text);
}

void TForm2::FormActivate() {
  // The settings come first, because the reset at the end displays them and chooses the mode from
  // the container size.
  Alle_Vorgaben_einlesen();
  Pn_Sanduhr->setGeometry(Pn_Sanduhr->x(), 0, Pn_Vorgabe_Anzeige->width(),
                          Pn_Vorgabe_Anzeige->height());
  Mittenposition();
  setFontHeight(Lb_Titel, 26);
  setFontHeight(Lb_Bre, 11);
  Voreinstellungsparameter_zu_Spielbeginn_zeigen_und_zuweisen();
}

void TForm2::Bt_Neues_SpielClick() {
  // Any answer other than IDYES returns before anything is changed.
  if (MessageBox(this, QStringLiteral("Wollen Sie ein neues Spiel vorbereiten?"),
                 QStringLiteral("Sicherheitsabfrage"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  if (S().Kleinansicht == 1)
    Grundposition();
  else
    Mittenposition();
  clearHistory();
  Alle_Vorgaben_einlesen();
  Voreinstellungsparameter_zu_Spielbeginn_zeigen_und_zuweisen();
  // A pause ends with the old game, silently: the new game's clocks stand.
  S().Pause_aktiv = 0;
  Pause_Ende();
  // The clocks are stopped again after Pause_Ende, so that they stand whatever that call did to
  // them; startClocks sets them going at the first press.
  Time_gesamt->setEnabled(false);
  Timer_zug->setEnabled(false);
  setClocksRunning(false);
  BtStart->setText(QStringLiteral("Start      [Enter] oder [Leertaste]"));
  // The settings can be opened again until the next press of start, when BtStartClick disables
  // this button.
  Bt_Zeitvorgaben->setEnabled(true);
}
