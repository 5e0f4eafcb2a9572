#include "engine/colours.h"
#include "engine/int32.h"
#include "engine/phase.h"
#include "toolkit/boxes.h"
#include "window/unit_Schach2.h"

namespace {
const QString kCaptionWhite = QStringLiteral("am Zug ist Weiß    -> weiter mit [Enter][Leertaste]");
const QString kCaptionBlack = QStringLiteral("am Zug ist Schwarz -> weiter mit [Enter][Leertaste]");
constexpr std::int32_t kAfterLastPhase = 999;

// Time and allowance of one side at the start of its own move: the first move, the first move
// of phase 2 or 3 (with or without carry-over), or any move after the last phase.
void grantPhaseTime(const Spielstand& s, std::int32_t n, bool carry2, bool carry3,
                    std::int32_t& rest, std::int32_t& erlaubt) {
  if (n == 1) rest = erlaubt = s.Zeit_Ph1;
  const std::int32_t end1 = s.Zuege_Ph1;
  const std::int32_t end2 = wrapAdd(end1, s.Zuege_Ph2);
  const std::int32_t end3 = wrapAdd(end2, s.Zuege_Ph3);
  if (n == wrapAdd(end1, 1)) {
    if (carry2) {
      rest = wrapAdd(rest, s.Zeit_Ph2);
      erlaubt = wrapAdd(erlaubt, s.Zeit_Ph2);
    } else {
      rest = erlaubt = s.Zeit_Ph2;
    }
  }
  if (n == wrapAdd(end2, 1)) {
    if (carry3) {
      rest = wrapAdd(rest, s.Zeit_Ph3);
      erlaubt = wrapAdd(erlaubt, s.Zeit_Ph3);
    } else {
      rest = erlaubt = s.Zeit_Ph3;
    }
  }
  if (n > end3) rest = erlaubt = kAfterLastPhase;
}
}  // namespace

void TForm2::BtStartClick() {
  Start_Button();  // the hourglass switch takes its place once hourglass mode is built in
  Bt_Zeitvorgaben->setEnabled(false);
}

// The increment of a phase 1..3; 0 in phase 4.
static std::int32_t incrementOf(const Spielstand& s, std::int32_t phase) {
  switch (phase) {
    case 1:
      return s.Inkrement_Ph1;
    case 2:
      return s.Inkrement_Ph2;
    case 3:
      return s.Inkrement_Ph3;
    default:
      return 0;
  }
}

void TForm2::Start_Button() {
  Spielstand& s = S();
  if (s.Zugsperre != 1) {
    s.Zugsperre = 1;
    ::setColor(Pn_gelb, clRed);
    BtStart->setEnabled(false);
    Timer_rot_Zugpause->setEnabled(true);
    if (s.Pause_aktiv == 1) {
      ShowMessage(QStringLiteral("Die Pause wird ohne Zugwechsel beendet!"));
      Pause_Ende();
    } else {
      if (s.Am_Zug == 0) s.Am_Zug = 2;
      s.Am_Zug = s.Am_Zug == 2 ? 1 : 2;
      Time_gesamt->setEnabled(true);
      Timer_zug->setEnabled(false);
      Timer_zug->setEnabled(true);
      s.Bronstein_Rest = s.Bronstein_Zeit;
      if (s.Bronstein_Rest > 0) Timer_Bronstein->setEnabled(true);
      const bool carry2 = Chk_Dat_Ph1->Checked();
      const bool carry3 = Chk_Dat_Ph2->Checked();
      if (s.Am_Zug == 1) {
        // White to move: Black has completed a move, or the game starts.
        setFormColor(kFormColorWhiteToMove);
        s.Zugnummer = wrapAdd(s.Zugnummer, 1);
        const std::int32_t n = s.Zugnummer;
        s.Spielphase = phaseOfMove(n, s.Zuege_Ph1, s.Zuege_Ph2, s.Zuege_Ph3, s.Spielphase);
        if (n == 1)
          s.Erlaubt_schwarz = s.Rest_schwarz = wrapSub(s.Zeit_Ph1, s.Inkrement_Ph1);
        else
          s.Zuege_schwarz = wrapAdd(s.Zuege_schwarz, 1);
        setFontColor(Lb_Spielzeit_aktuell_proZug_schwarz, clGray);
        setFontColor(Lb_Spielzeit_aktuell_proZug_weiss, clBlue);
        s.Zugzeit_weiss = 0;
        BtStart->setText(kCaptionWhite);
        ::setColor(Pn_S, clRed);
        ::setColor(Pn_W, clLime);
        ::setColor(Pn_WeissBig_unten, clLime);
        ::setColor(Pn_SchwarzBig_unten, clSilver);
        Lb_maxzug->setCaption(QStringLiteral("--"));
        // Black's increment for the move just completed: that of the new move's phase.
        if (s.Spielphase >= 1 && s.Spielphase <= 3) {
          const TLabel* counts[] = {Lb_Zue_Ph1, Lb_Zue_Ph2, Lb_Zue_Ph3};
          Lb_maxzug->setCaption(counts[s.Spielphase - 1]->Caption());
          const std::int32_t inc = incrementOf(s, s.Spielphase);
          s.Erlaubt_schwarz = wrapAdd(s.Erlaubt_schwarz, inc);
          s.Rest_schwarz = wrapAdd(s.Rest_schwarz, inc);
        }
        if (n == 1) s.Zugzeit_weiss = 0;
        grantPhaseTime(s, n, carry2, carry3, s.Rest_weiss, s.Erlaubt_weiss);
      } else {
        // Black to move: White has completed a move.
        s.Am_Zug = 2;
        setFormColor(kFormColorBlackToMove);
        s.Zuege_weiss = wrapAdd(s.Zuege_weiss, 1);
        setFontColor(Lb_Spielzeit_aktuell_proZug_weiss, clGray);
        setFontColor(Lb_Spielzeit_aktuell_proZug_schwarz, clBlue);
        s.Zugzeit_schwarz = 0;
        BtStart->setText(kCaptionBlack);
        ::setColor(Pn_S, clLime);
        ::setColor(Pn_W, clRed);
        ::setColor(Pn_WeissBig_unten, clWhite);
        ::setColor(Pn_SchwarzBig_unten, clLime);
        // White's increment: that of the phase of the move White has just completed.
        if (s.Spielphase >= 1 && s.Spielphase <= 3) {
          const std::int32_t inc = incrementOf(s, s.Spielphase);
          s.Erlaubt_weiss = wrapAdd(s.Erlaubt_weiss, inc);
          s.Rest_weiss = wrapAdd(s.Rest_weiss, inc);
        }
        if (s.Zugnummer == 1) s.Zugzeit_schwarz = 0;
        grantPhaseTime(s, s.Zugnummer, carry2, carry3, s.Rest_schwarz, s.Erlaubt_schwarz);
      }
      const QString inc =
          s.Spielphase == 4 ? QStringLiteral("--") : QString::number(incrementOf(s, s.Spielphase));
      Lb_Inkr_Anz_weiss->setCaption(inc);
      Lb_Inkr_Anz_schwarz->setCaption(inc);
      Lb_Zuege_gross->setCaption(QString::number(s.Zugnummer));
      Lb_Zuege_weiss->setCaption(QString::number(s.Zuege_weiss));
      Lb_Zuege_schwarz->setCaption(QString::number(s.Zuege_schwarz));
      Zeiten_inString_zur_Laufzeit_Auswerten_Anzeigen();
    }
  }
  Gesamtstring_bauen_u_Listboxen_eintragen();
}

void TForm2::Timer_rot_ZugpauseTimer() {
  ::setColor(Pn_gelb, clYellow);
  BtStart->setEnabled(true);
  Timer_rot_Zugpause->setEnabled(false);
  S().Zugsperre = 0;
}
