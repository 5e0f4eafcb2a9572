// SPDX-License-Identifier: GPL-3.0-or-later
#include <QEvent>
#include <string>
#include <utility>
#include <vector>

#include "support/clock_fixture.h"
#include "toolkit/screen.h"

namespace {
constexpr TColor kFormIdle = 0x0F0F29;
constexpr TColor kGelbAfterPause = 0x8CEFEF;
constexpr TColor kSanduhrFieldIdle = 0x36FFBF;
const QString kStartCaption = QStringLiteral("Start      [Enter] oder [Leertaste]");

// The labels that a reset sets to "00:00": game time, used times, allowances, per-move times.
std::vector<TLabel*> nullTimeLabels(const TForm2& f) {
  // The remaining-time labels are kept in a list of their own, because a reset fills them with the
  // starting time and not with zeros. The pointers belong to the window.
  return {f.L_weiss_ges2,
          f.Lb_Spielzeit_aktuell_proZug_weiss,
          f.L_schw_ges2,
          f.Lb_Spielzeit_aktuell_proZug_schwarz,
          f.L_weiss_ges1,
          f.L_schwa_ges1,
          f.Lb_Spieldauer_gesamt_gross,
          f.Lb_akt_Gesamtzeit_PH_weiss_links,
          f.Lb_akt_Gesamtzeit_PH_schwarz_rechts,
          f.Lb_akt_Gesamtzeit_PH_weiss_mitte,
          f.Lb_akt_Gesamtzeit_PH_schwarz_mitte};
}

// After a reset these four share one caption: the time of phase 1, or the container size in
// hourglass mode.
std::vector<TLabel*> remainingTimeLabels(const TForm2& f) {
  return {f.Lb_Rest_weiss_gross, f.Lb_Rest_schwarz_gross, f.Lb_Restzeit_weiss_klein,
          f.Lb_Restzeit_schwarz_klein};
}

// EXPECT lets the loop go on after a mismatch, so one run names every wrong label by its object
// name.
void expectCaptions(const std::vector<TLabel*>& labels, const QString& caption) {
  for (const TLabel* l : labels)
    EXPECT_EQ(l->text(), caption) << l->objectName().toStdString();
}

// Counts the window's activation events, whoever causes them.
class ActivationCounter final : public QObject {
 public:
  int count = 0;

 protected:
  // Returning false passes the event on to the window; true would swallow the activation that is
  // being counted.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowActivate) ++count;
    return false;
  }
};
}  // namespace

class Reset : public ClockTest {
 protected:
  // Presses N and answers the question with the given button. A failed ASSERT leaves only this
  // method, so the calling test still runs on.
  void newGame(QMessageBox::StandardButton answer) {
    // The answer has to be ready before the key is pressed: the box opens and closes within the
    // key call, and its text is checked right after it.
    BoxAnswers answers({answer});
    key(Qt::Key_N);
    ASSERT_EQ(answers.texts(), QStringList{"Wollen Sie ein neues Spiel vorbereiten?"});
    EXPECT_EQ(answers.titles(), QStringList{"Sicherheitsabfrage"});
    windowManagerReturnsFocus();
  }
  // A game under way: White, Black and White again have pressed, and time has passed.
  void playAFewMoves() {
    move();
    move();
    move();
    // Each tick of Time_gesamt adds one second to Spieldauer, so seven ticks bring it to 7. That
    // gives the tests values a reset must visibly change or keep.
    tick(f().Time_gesamt, 7);
    tick(f().Timer_zug, 7);
  }
};

TEST_F(Reset, StartUpShowsTheDefaultGameReadyForTheFirstPress) {
  // The positions and sizes below hold for this screen size only, so another size stops the test
  // here.
  ASSERT_EQ(ScreenSize(), QSize(1366, 768));
  EXPECT_EQ(geo(&f()), "0,0 1366x768");
  EXPECT_EQ(s().Kleinansicht, 0);
  EXPECT_EQ(s().Weiss_links, 1);
  EXPECT_EQ(f().Pn_Weiss_Mitte->x(), 8);
  EXPECT_EQ(f().Pn_WeissBig_oben->x(), 318);

  // "00:00" is the fixed text of a reset. A formatted zero reads "0:00", as in the increment
  // labels below, so the two can be told apart.
  expectCaptions(nullTimeLabels(f()), "00:00");
  expectCaptions(remainingTimeLabels(f()), "30:00");
  expectCaptions({f().Lb_Zuege_weiss, f().Lb_Zuege_schwarz, f().Lb_Zuege_gross}, "0");
  // These captions are the display form of the settings checked further down: 1800 seconds read
  // "30:00", 240 read "4:00". The quotation marks around n are part of the caption.
  const std::pair<TLabel*, const char*> settingsShown[] = {
      {f().Lb_Zue_Ph1, "40"},
      {f().Lb_Zue_Ph2, "20"},
      {f().Lb_Zue_Ph3, "999"},
      {f().Lb_Zt_Ph1, "30:00"},
      {f().Lb_Zt_Ph2, "5:00"},
      {f().Lb_Zt_Ph3, "5:00"},
      {f().Lb_Ink_Ph1, "0:00"},
      {f().Lb_Ink_Ph2, "0:00"},
      {f().Lb_Ink_Ph3, "0:00"},
      {f().Lb_ZeitproZug_Wert, "4:00"},
      {f().Lb_Bronstein_Zeit, "(0:00)"},
      {f().Lb_Anzeige_Containergroesse, "0:00"},
      {f().Lb_R_Ph2, "\"n\""},
      {f().Lb_R_Ph3, "\"n\""},
      {f().Lb_Inkrprozug_weiss, "Inkrement/Zug:"},
      {f().Lb_Inkrprozug_schwarz, "Inkrement/Zug:"},
      {f().Lb_maxzug, "---"},
  };
  for (const auto& [label, caption] : settingsShown)
    EXPECT_EQ(label->text(), QString::fromUtf8(caption)) << label->objectName().toStdString();
  // isHidden() asks for the label's own state; isVisible() would also be false when merely a
  // parent is hidden.
  EXPECT_TRUE(f().Lb_Bron_Pause1->isHidden());
  EXPECT_TRUE(f().Lb_Bron_Pause2->isHidden());

  // Parked panels and memos, and the hourglass panel sized to cover the phase table.
  EXPECT_EQ(f().MM_Zeitvorgabe_weiss->x(), leftOf(ParkingPlace::MM_Zeitvorgabe_weiss));
  EXPECT_EQ(f().MM_Zeitvorgabe_schwarz->x(), leftOf(ParkingPlace::MM_Zeitvorgabe_schwarz));
  EXPECT_EQ(f().Pn_Info->x(), leftOf(ParkingPlace::Pn_Info));
  EXPECT_EQ(f().Pn_ZugRuecknahme->x(), leftOf(ParkingPlace::Pn_ZugRuecknahme));
  // The x position of this panel tells whether the settings page is open: 0 means open, the
  // parking place closed.
  EXPECT_EQ(f().Lb_Vorgabe1->x(), leftOf(ParkingPlace::Lb_Vorgabe1));
  EXPECT_EQ(f().Pn_Sanduhr->x(), leftOf(ParkingPlace::Pn_Sanduhr));
  EXPECT_EQ(f().Pn_Sanduhr->y(), 0);
  EXPECT_EQ(f().Pn_Sanduhr->size(), f().Pn_Vorgabe_Anzeige->size());

  EXPECT_EQ(f().FormColor(), kFormIdle);
  EXPECT_EQ(color(f().Pn_Pause), clLime);
  EXPECT_EQ(color(f().Pn_W), clYellow);
  EXPECT_EQ(color(f().Pn_S), clYellow);
  EXPECT_EQ(color(f().Pn_Weiss_Mitte), clWhite);
  EXPECT_EQ(color(f().Pn_WeissBig_oben), clWhite);
  EXPECT_EQ(color(f().Pn_Schwarz_Mitte), clSilver);
  EXPECT_EQ(color(f().Pn_SchwarzBig_oben), clSilver);
  EXPECT_EQ(color(f().Ed_Sanduhr__Zeitvorgabe), kSanduhrFieldIdle);
  // pixelSize() gives -1 for a font set in points, so these checks also require sizes set in
  // pixels.
  EXPECT_EQ(f().Lb_Titel->font().pixelSize(), 26);
  EXPECT_EQ(f().Lb_Bre->font().pixelSize(), 11);

  // The settings as read from the fields' design texts, and a game not yet started.
  const Spielstand& st = s();
  // Both lists must keep the same order. Times are in seconds, and the last value, the hourglass
  // flag, is 0 because the container size before it is 0.
  EXPECT_EQ(std::vector<std::int32_t>({st.Zeit_Ph1, st.Zeit_Ph2, st.Zeit_Ph3, st.Zuege_Ph1,
                                       st.Zuege_Ph2, st.Zuege_Ph3, st.Inkrement_Ph1,
                                       st.Inkrement_Ph2, st.Inkrement_Ph3, st.Einzelzug_Zeit,
                                       st.Bronstein_Zeit, st.Sanduhr_Zeit, st.Sanduhr_aktiv}),
            std::vector<std::int32_t>({1800, 300, 300, 40, 20, 999, 0, 0, 0, 240, 0, 0, 0}));
  // 0 means that no side is to move yet; the first press at the end of the test makes it 1.
  EXPECT_EQ(st.Am_Zug, 0);
  EXPECT_EQ(st.Spielphase, 1);
  EXPECT_EQ(st.Zugsperre, 0);
  EXPECT_EQ(st.Erlaubt_weiss, 0);
  EXPECT_EQ(st.Erlaubt_schwarz, 0);
  EXPECT_FALSE(f().Time_gesamt->isActive());
  EXPECT_FALSE(f().Timer_zug->isActive());
  EXPECT_EQ(f().Time_gesamt->interval(), 1000);
  EXPECT_EQ(f().Timer_zug->interval(), 1000);
  EXPECT_EQ(f().Timer_rot_Zugpause->interval(), 800);

  key(Qt::Key_Space);
  EXPECT_EQ(s().Am_Zug, 1);
}

// No keeps the game exactly as it was, running clock included.
TEST_F(Reset, NewGameAnsweredNoChangesNothing) {
  playAFewMoves();
  // Copies the values into a new vector at each call, so the first copy stays as it was.
  // Spieldauer must stay at index 4, which the last check uses.
  const auto snapshot = [this] {
    const Spielstand& st = s();
    return std::vector<std::int32_t>{
        st.Am_Zug,          st.Zugnummer,      st.Zuege_weiss, st.Zuege_schwarz,   st.Spieldauer,
        st.Gesamt_weiss,    st.Gesamt_schwarz, st.Rest_weiss,  st.Rest_schwarz,    st.Erlaubt_weiss,
        st.Erlaubt_schwarz, st.Zugzeit_weiss,  st.Spielphase,  f().ListBo->count()};
  };
  const auto before = snapshot();
  const QString restCaption = f().Lb_Rest_weiss_gross->text();
  const QString startCaption = f().BtStart->text();

  newGame(QMessageBox::No);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), restCaption);
  EXPECT_EQ(f().BtStart->text(), startCaption);
  EXPECT_TRUE(f().Time_gesamt->isActive());
  EXPECT_TRUE(f().Timer_zug->isActive());
  EXPECT_FALSE(f().Bt_Zeitvorgaben->isEnabled());
  // An active timer alone does not prove a running clock, so one more tick must raise the game
  // time, here from 7 to 8.
  tick(f().Time_gesamt);
  EXPECT_EQ(s().Spieldauer, before[4] + 1);
}

// Yes prepares a new game in the view that is shown, always with White on the left. The
// remaining times of the old game stay in the state until the first press replaces them.
TEST_F(Reset, NewGameInTheCompactViewStaysCompactWithWhiteLeft) {
  key(Qt::Key_W);
  key(Qt::Key_Tab);
  playAFewMoves();
  const std::int32_t oldRestWeiss = s().Rest_weiss;
  // If the old remaining time were still 1800, the later check that it survives the reset could
  // not tell a kept value from a fresh one.
  ASSERT_NE(oldRestWeiss, 1800);

  newGame(QMessageBox::Yes);
  EXPECT_EQ(s().Kleinansicht, 1);
  EXPECT_EQ(geo(&f()), "50,50 360x450");
  EXPECT_EQ(geo(f().Pn_Haupt), "0,0 360x450");
  EXPECT_EQ(s().Weiss_links, 1);
  EXPECT_EQ(f().Pn_Weiss_Mitte->x(), 8);
  EXPECT_EQ(f().Pn_Schwarz_Mitte->x(), 196);

  EXPECT_EQ(s().Am_Zug, 0);
  EXPECT_EQ(s().Zugnummer, 0);
  EXPECT_EQ(s().Spieldauer, 0);
  EXPECT_EQ(s().Rest_weiss, oldRestWeiss);
  expectCaptions(nullTimeLabels(f()), "00:00");
  expectCaptions(remainingTimeLabels(f()), "30:00");
  EXPECT_EQ(f().ListBo->count(), 0);
  EXPECT_EQ(f().ListBx->count(), 0);
  EXPECT_FALSE(f().Time_gesamt->isActive());
  EXPECT_FALSE(f().Timer_zug->isActive());
  EXPECT_EQ(f().BtStart->text(), kStartCaption);
  EXPECT_TRUE(f().Bt_Zeitvorgaben->isEnabled());

  key(Qt::Key_Space);
  EXPECT_EQ(s().Am_Zug, 1);
  // The first press loads the full time of phase 1, 30 * 60 = 1800 seconds, over the old game's
  // rest.
  EXPECT_EQ(s().Rest_weiss, 1800);
}

TEST_F(Reset, NewGameDuringAPauseEndsThePauseWithTheClocksStopped) {
  playAFewMoves();
  key(Qt::Key_P);
  ASSERT_EQ(s().Pause_aktiv, 1);

  newGame(QMessageBox::Yes);
  EXPECT_EQ(s().Pause_aktiv, 0);
  EXPECT_EQ(color(f().Pn_Pause), clLime);
  EXPECT_EQ(color(f().Pn_gelb), kGelbAfterPause);
  EXPECT_FALSE(f().Time_gesamt->isActive());
  EXPECT_FALSE(f().Timer_zug->isActive());
  // The main panel is centred on the 1366x768 window: (1366 - 360) / 2 = 503 and (768 - 448) / 2 =
  // 160.
  EXPECT_EQ(geo(f().Pn_Haupt), "503,160 360x448");
}

// A container size above 0 switches the hourglass mode on at the next reset; 0 switches it off.
TEST_F(Reset, HourglassResetShowsTheContainerInsteadOfThePhaseTable) {
  // The text is set without Return, so it is the reset itself that has to read the field.
  f().Ed_Sanduhr__Zeitvorgabe->setText("3:00");
  newGame(QMessageBox::Yes);
  EXPECT_EQ(s().Sanduhr_aktiv, 1);
  EXPECT_EQ(f().Pn_Sanduhr->pos(), QPoint(0, 0));
  EXPECT_EQ(f().Pn_Sanduhr->size(), f().Pn_Vorgabe_Anzeige->size());
  expectCaptions({f().Lb_Inkrprozug_weiss, f().Lb_Inkrprozug_schwarz}, "\"Sanduhr-Modus!!\"");
  expectCaptions({f().Lb_Inkr_Anz_weiss, f().Lb_Inkr_Anz_schwarz}, "");
  expectCaptions(remainingTimeLabels(f()), "3:00");
  EXPECT_EQ(f().Lb_Anzeige_Containergroesse->text(), "3:00");
  // 3:00 is 3 * 60 = 180 seconds, granted to both sides alike.
  EXPECT_EQ(s().Erlaubt_weiss, 180);
  EXPECT_EQ(s().Erlaubt_schwarz, 180);

  // The second reset runs in the same window, so it must undo everything the first one switched:
  // the panel, the captions and the allowance.
  f().Ed_Sanduhr__Zeitvorgabe->setText("0");
  newGame(QMessageBox::Yes);
  EXPECT_EQ(s().Sanduhr_aktiv, 0);
  EXPECT_EQ(f().Pn_Sanduhr->x(), leftOf(ParkingPlace::Pn_Sanduhr));
  expectCaptions({f().Lb_Inkrprozug_weiss, f().Lb_Inkrprozug_schwarz}, "Inkrement/Zug:");
  expectCaptions({f().Lb_Inkr_Anz_weiss, f().Lb_Inkr_Anz_schwarz}, "");
  expectCaptions(remainingTimeLabels(f()), "30:00");
  EXPECT_EQ(s().Erlaubt_weiss, 0);
}

TEST_F(Reset, CarryOverMarksFollowTheCheckBoxes) {
  // The box of phase 1 sets the mark of phase 2, and the box of phase 2 that of phase 3. The order
  // of the cases makes each mark go back from "j" to "n", which would reveal a stale caption.
  const struct {
    bool ph1, ph2;
    const char* mark2;
    const char* mark3;
  } cases[] = {{true, false, "\"j\"", "\"n\""},
               {false, true, "\"n\"", "\"j\""},
               {false, false, "\"n\"", "\"n\""}};
  for (const auto& c : cases) {
    f().Chk_Dat_Ph1->setChecked(c.ph1);
    f().Chk_Dat_Ph2->setChecked(c.ph2);
    newGame(QMessageBox::Yes);
    EXPECT_EQ(f().Lb_R_Ph2->text(), c.mark2);
    EXPECT_EQ(f().Lb_R_Ph3->text(), c.mark3);
  }
}

// The window is activated again when a message box closes; that must not read the settings
// and reset the game again.
TEST_F(Reset, ActivationAfterAMessageBoxDoesNotReadTheSettingsAgain) {
  ActivationCounter activations;
  // The counter proves that an activation really took place; without one, the checks below would
  // pass for no reason.
  f().installEventFilter(&activations);
  move();
  // The new texts would betray a reading: the setting would change, and a time field that is read
  // is rewritten, as "90" to "1:30".
  f().Ed_Zeit_erlaubt_Ph1->setText("90");
  f().Ed_Zuege__Vorgabe_Ph_1->setText("7");

  newGame(QMessageBox::No);
  EXPECT_GE(activations.count, 1);
  EXPECT_EQ(f().Ed_Zeit_erlaubt_Ph1->text(), "90");
  EXPECT_EQ(s().Zeit_Ph1, 1800);
  EXPECT_EQ(s().Zuege_Ph1, 40);
  EXPECT_EQ(f().Lb_Zt_Ph1->text(), "30:00");
  // The move made before the question still counts; a reset would have put this back to 0.
  EXPECT_EQ(s().Am_Zug, 1);
  f().removeEventFilter(&activations);
}
