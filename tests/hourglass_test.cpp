// SPDX-License-Identifier: GPL-3.0-or-later
#include <initializer_list>

#include "support/clock_fixture.h"

// The switch in hourglass mode: the mover's time flows into the opponent's clock.
class Hourglass : public ClockTest {
 protected:
  // The container and Bronstein fields as typed on the settings page, then read.
  void settings(const char* container, const char* bronstein = "0") {
    ClockTest::settings(
        {{f().Ed_Sanduhr__Zeitvorgabe, container}, {f().Ed_Bronstein__Zeitvorgabe, bronstein}});
    ASSERT_EQ(s().Sanduhr_aktiv, 1);
  }
  void expectRest(const char* white, const char* black) {
    for (TLabel* l : {f().Lb_Rest_weiss_gross, f().Lb_Restzeit_weiss_klein})
      EXPECT_EQ(l->text(), white) << l->objectName().toStdString();
    for (TLabel* l : {f().Lb_Rest_schwarz_gross, f().Lb_Restzeit_schwarz_klein})
      EXPECT_EQ(l->text(), black) << l->objectName().toStdString();
  }
  // What hourglass mode leaves alone at every switch.
  void expectNoPhasesOrIncrements() {
    EXPECT_EQ(s().Spielphase, 1);
    EXPECT_EQ(s().Erlaubt_weiss, 900);
    EXPECT_EQ(s().Erlaubt_schwarz, 900);
    EXPECT_EQ(f().Lb_Inkr_Anz_weiss->text(), "");
    EXPECT_EQ(f().Lb_Inkr_Anz_schwarz->text(), "");
    EXPECT_EQ(f().Pn_Sanduhr->pos(), QPoint(0, 0));
  }
};

TEST_F(Hourglass, TheMoversTimeFlowsToTheOpponent) {
  settings("15:00");
  key(Qt::Key_Space);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_EQ(s().Rest_weiss, 900);
  EXPECT_EQ(s().Rest_schwarz, 900);
  expectRest("15:00", "15:00");
  EXPECT_FALSE(f().Bt_Zeitvorgaben->isEnabled());
  EXPECT_TRUE(f().Time_gesamt->isActive());
  tick(f().Timer_rot_Zugpause);

  think(60);
  EXPECT_EQ(s().Rest_weiss, 840);
  EXPECT_EQ(s().Rest_schwarz, 960);
  EXPECT_EQ(s().Gesamt_weiss, 60);
  expectRest("14:00", "16:00");

  // The sum stays twice the container whoever thinks, and the counters advance as usual.
  struct Step {
    int think;
    int amZug;
    const char* zuegeWeiss;
    const char* zuegeSchwarz;
    const char* zugnummer;
  };
  const Step steps[] = {
      {7, 2, "1", "0", "1"}, {25, 1, "1", "1", "2"}, {3, 2, "2", "1", "2"}, {90, 1, "2", "2", "3"}};
  for (const Step& st : steps) {
    SCOPED_TRACE(st.think);
    move();
    EXPECT_EQ(s().Am_Zug, st.amZug);
    EXPECT_EQ(f().Lb_Zuege_weiss->text(), st.zuegeWeiss);
    EXPECT_EQ(f().Lb_Zuege_schwarz->text(), st.zuegeSchwarz);
    EXPECT_EQ(f().Lb_Zuege_gross->text(), st.zugnummer);
    think(st.think);
    EXPECT_EQ(s().Rest_weiss + s().Rest_schwarz, 1800);
    expectNoPhasesOrIncrements();
  }
  EXPECT_EQ(s().Rest_weiss, 840 - 25 - 90 + 7 + 3);
}

// The phase table stays behind the hourglass panel for the whole game.
TEST_F(Hourglass, ThePhaseTableStaysCovered) {
  settings("15:00");
  for (int press = 0; press < 3; ++press) {
    move();
    expectNoPhasesOrIncrements();
    for (TLabel* l : {f().Lb_PH_1, f().Lb_Zue_Ph1, f().Lb_Zt_Ph1, f().Lb_Ink_Ph3, f().Lb_R_Ph3}) {
      const QPoint centre = l->mapTo(&f(), l->rect().center());
      QWidget* seen = f().childAt(centre);
      EXPECT_TRUE(seen == f().Pn_Sanduhr || f().Pn_Sanduhr->isAncestorOf(seen))
          << l->objectName().toStdString() << " is visible";
    }
  }
}

// A Bronstein delay holds both clocks at every switch; then the flow starts.
TEST_F(Hourglass, BronsteinDelayHoldsBothClocks) {
  settings("15:00", "2:00");
  for (int side : {1, 2}) {
    SCOPED_TRACE(side);
    const std::int32_t white = s().Am_Zug == 0 ? 900 : s().Rest_weiss;
    const std::int32_t black = s().Am_Zug == 0 ? 900 : s().Rest_schwarz;
    move();
    ASSERT_EQ(s().Am_Zug, side);
    EXPECT_EQ(s().Bronstein_Rest, 120);
    EXPECT_TRUE(f().Timer_Bronstein->isActive());
    for (int second = 0; second < 120; ++second) {
      think(1);
      tick(f().Timer_Bronstein);
    }
    EXPECT_EQ(s().Rest_weiss, white);
    EXPECT_EQ(s().Rest_schwarz, black);
    EXPECT_EQ(s().Bronstein_Rest, 0);
    EXPECT_FALSE(f().Timer_Bronstein->isActive());

    think(10);
    EXPECT_EQ(s().Rest_weiss, side == 1 ? white - 10 : white + 10);
    EXPECT_EQ(s().Rest_schwarz, side == 1 ? black + 10 : black - 10);
  }
  EXPECT_EQ(s().Spieldauer, 2 * 130);
  EXPECT_EQ(s().Rest_weiss, 900);
  EXPECT_EQ(s().Rest_schwarz, 900);
}

TEST_F(Hourglass, APressDuringAPauseOnlyEndsIt) {
  settings("15:00");
  move();
  think(5);
  key(Qt::Key_P);
  ASSERT_EQ(s().Pause_aktiv, 1);
  ASSERT_FALSE(f().Time_gesamt->isActive());

  BoxAnswers answers({QMessageBox::Ok});
  key(Qt::Key_Space);
  EXPECT_EQ(answers.texts(), QStringList{"Die Pause wird ohne Zugwechsel beendet!"});
  EXPECT_EQ(s().Pause_aktiv, 0);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_EQ(s().Zugnummer, 1);
  EXPECT_EQ(s().Zuege_weiss, 0);
  EXPECT_EQ(s().Zugzeit_weiss, 5);
  EXPECT_EQ(s().Rest_weiss, 895);
  EXPECT_TRUE(f().Time_gesamt->isActive());
  EXPECT_TRUE(f().Timer_zug->isActive());
  EXPECT_EQ(s().Zugsperre, 1);
  EXPECT_EQ(f().ListBx->count(), 2);
}

// Automatic moves press the standard switch also in hourglass mode: the first one gives both
// sides the phase-1 time and allowance, and shows the increment, as a standard game does.
TEST_F(Hourglass, AutomaticMovesUseTheStandardSwitch) {
  settings("15:00");
  ASSERT_EQ(s().Zeit_Ph1, 1800);
  key(Qt::Key_F8);
  tick(f().Timer_Zugfolge);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_EQ(s().Rest_weiss, 1800);
  EXPECT_EQ(s().Rest_schwarz, 1800);
  EXPECT_EQ(s().Erlaubt_weiss, 1800);
  EXPECT_EQ(s().Erlaubt_schwarz, 1800);
  EXPECT_EQ(f().Lb_Inkr_Anz_weiss->text(), "0");
  EXPECT_EQ(f().Lb_maxzug->text(), "40");
  EXPECT_TRUE(f().Bt_Zeitvorgaben->isEnabled());
  EXPECT_EQ(s().Sanduhr_aktiv, 1);

  // The ticks still let the time flow, as hourglass mode does.
  think(10);
  EXPECT_EQ(s().Rest_weiss, 1790);
  EXPECT_EQ(s().Rest_schwarz, 1810);
}
