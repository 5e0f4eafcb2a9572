// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <utility>

#include "core/move_record.h"
#include "correction/korrektur_dialog.h"
#include "support/clock_fixture.h"
#include "support/modal_script.h"
#include "toolkit/colors.h"

// The arbiter's correction: K in a pause opens the dialog; its OK sets both remaining times and
// the move number and records the correction in the history.

namespace {
void retypeField(QLineEdit* e, const QString& text) {
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, text);
}

void press(QPushButton* b) {
  QTest::mouseClick(b, Qt::LeftButton);
}
}  // namespace

class Correction : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    setOption(&Options::korrektur, true);
  }
  // A game of two moves, White thinking 7 s and Black 5 s; then White thinks 3 s and pauses.
  void pausedGame() {
    move();
    think(7);
    move();
    think(5);
    move();
    think(3);
    key(Qt::Key_P);
    ASSERT_EQ(s().Pause_aktiv, 1);
    ASSERT_EQ(s().Rest_weiss, 1790);
    ASSERT_EQ(s().Rest_schwarz, 1795);
    ASSERT_EQ(s().Zugnummer, 2);
  }
  // K with the dialog answered by `script`; true when the dialog opened.
  bool correct(std::function<void(KorrekturDialog&)> script) {
    ModalScript<KorrekturDialog> watch(std::move(script));
    key(Qt::Key_K);
    windowManagerReturnsFocus();
    return watch.opened() == 1;
  }
  bool stillPaused() {
    return s().Pause_aktiv == 1 && !f().Time_gesamt->isActive() && !f().Timer_zug->isActive() &&
           color(f().Pn_Pause) == clRed;
  }
  QString lastLine() { return f().ListBo->item(f().ListBo->count() - 1)->text(); }
};

// The quick buttons give either side two minutes; OK takes them, the clocks show them, the game
// stays paused, and the history gets the correction as a record of its own.
TEST_F(Correction, TwoMinutesMoreForEitherSideWhilePaused) {
  struct Case {
    const char* name;
    QPushButton* KorrekturDialog::*button;
    std::int32_t weiss;
    std::int32_t schwarz;
    const char* line;
  };
  const Case cases[] = {
      {"White", &KorrekturDialog::Bt_Korrektur_plus_weiss, 1910, 1795, "Korrektur: W 31:50"},
      {"Black", &KorrekturDialog::Bt_Korrektur_plus_schwarz, 1790, 1915, "Korrektur: S 31:55"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reopen();
    setOption(&Options::korrektur, true);
    pausedGame();
    const int lines = f().ListBo->count();
    QString shown[2];
    ASSERT_TRUE(correct([&](KorrekturDialog& d) {
      EXPECT_EQ(d.objectName(), "Dlg_Korrektur");
      EXPECT_EQ(d.windowTitle(), "Korrektur");
      EXPECT_EQ(d.Ed_Korrektur_weiss->text(), "29:50");
      EXPECT_EQ(d.Ed_Korrektur_schwarz->text(), "29:55");
      EXPECT_EQ(d.Ed_Korrektur_Zug->text(), "2");
      press(d.*c.button);
      shown[0] = d.Ed_Korrektur_weiss->text();
      shown[1] = d.Ed_Korrektur_schwarz->text();
      press(d.Bt_Korrektur_OK);
    }));
    QString w;
    QString b;
    f().Sek_Anzeige(c.weiss, w);
    f().Sek_Anzeige(c.schwarz, b);
    EXPECT_EQ(shown[0], w);
    EXPECT_EQ(shown[1], b);
    EXPECT_EQ(s().Rest_weiss, c.weiss);
    EXPECT_EQ(s().Rest_schwarz, c.schwarz);
    EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), w);
    EXPECT_EQ(f().Lb_Restzeit_weiss_klein->text(), w);
    EXPECT_EQ(f().Lb_Rest_schwarz_gross->text(), b);
    EXPECT_EQ(f().Lb_Restzeit_schwarz_klein->text(), b);
    EXPECT_TRUE(stillPaused());
    ASSERT_EQ(f().ListBo->count(), lines + 1);
    EXPECT_EQ(lastLine(), c.line);
    EXPECT_EQ(f().ListBx->line(lines), buildRecord(recordOf(s())));
    EXPECT_EQ(f().Ed_Rue->text(), f().ListBx->line(lines));
    EXPECT_EQ(f().gewaehlte_Zeile(), lines);
  }
}

// Typed times are read as the settings fields read theirs; the move number moves both sides'
// completed moves with it. Several changes share one history line.
TEST_F(Correction, TypedTimesAndMoveNumber) {
  pausedGame();
  ASSERT_TRUE(correct([&](KorrekturDialog& d) {
    retypeField(d.Ed_Korrektur_weiss, " 45:00 ");
    retypeField(d.Ed_Korrektur_schwarz, "1:75");
    retypeField(d.Ed_Korrektur_Zug, "12");
    QTest::keyClick(d.Ed_Korrektur_Zug, Qt::Key_Return);  // Return is OK
  }));
  EXPECT_EQ(s().Rest_weiss, 2700);
  EXPECT_EQ(s().Rest_schwarz, 135);
  EXPECT_EQ(s().Zugnummer, 12);
  EXPECT_EQ(s().Zuege_weiss, 11);
  EXPECT_EQ(s().Zuege_schwarz, 11);
  EXPECT_EQ(f().Lb_Zuege_gross->text(), "12");
  EXPECT_EQ(f().Lb_Zuege_weiss->text(), "11");
  EXPECT_EQ(f().Lb_Zuege_schwarz->text(), "11");
  EXPECT_EQ(f().Lb_Rest_schwarz_gross->text(), "2:15");
  EXPECT_TRUE(stillPaused());
  EXPECT_EQ(lastLine(), "Korrektur: W 45:00, S 2:15, Zug 12");

  // The game goes on from the corrected state: White's move ends, Black's clock runs.
  {
    BoxAnswers answers({QMessageBox::Ok});
    key(Qt::Key_Space);  // ends the pause
    windowManagerReturnsFocus();
    EXPECT_EQ(answers.texts(), QStringList{"Die Pause wird ohne Zugwechsel beendet!"});
  }
  tick(f().Timer_rot_Zugpause);
  think(4);
  EXPECT_EQ(s().Rest_weiss, 2696);
  move();
  EXPECT_EQ(s().Zuege_weiss, 12);
  EXPECT_EQ(s().Zugnummer, 12);
}

// A move number in a later phase puts the game into that phase, shown at once; back in an
// earlier one, the phase follows it back.
TEST_F(Correction, AMoveNumberAcrossAPhaseBoundaryChangesThePhase) {
  settings({{f().Ed_Zuege__Vorgabe_Ph_1, "3"}, {f().Ed_Zuege_Vorgabe_Ph_2, "10"}});
  pausedGame();
  ASSERT_EQ(s().Spielphase, 1);
  const auto correctMoveTo = [&](const char* zug) {
    ASSERT_TRUE(correct([&](KorrekturDialog& d) {
      retypeField(d.Ed_Korrektur_Zug, QString::fromLatin1(zug));
      press(d.Bt_Korrektur_OK);
    }));
  };
  correctMoveTo("5");
  EXPECT_EQ(s().Spielphase, 2);
  EXPECT_EQ(f().Lb_Spielphaseanzeige->text(), "Züge in dieser 2. Spielphase:");
  EXPECT_EQ(f().Lb_maxzug->text(), "10");
  EXPECT_EQ(lastLine(), "Korrektur: Zug 5");
  correctMoveTo("3");
  EXPECT_EQ(s().Spielphase, 1);
  EXPECT_TRUE(stillPaused());
}

// The longest line a correction makes in a real game (ten hours on both clocks, the highest move
// number) is seen whole in the take-back list.
TEST_F(Correction, TheLongestLineFitsTheTakeBackList) {
  pausedGame();
  ASSERT_TRUE(correct([&](KorrekturDialog& d) {
    retypeField(d.Ed_Korrektur_weiss, "599:59");
    retypeField(d.Ed_Korrektur_schwarz, "599:58");
    retypeField(d.Ed_Korrektur_Zug, "99999");
    press(d.Bt_Korrektur_OK);
  }));
  EXPECT_EQ(lastLine(), "Korrektur: W 599:59, S 599:58, Zug 99999");
  key(Qt::Key_R);
  QListWidget* list = f().ListBo;
  EXPECT_LE(list->fontMetrics().horizontalAdvance(lastLine()), list->viewport()->width());
}

// A text the evaluator refuses is answered with its message and changes nothing; the dialog
// stays open for a better one.
TEST_F(Correction, RefusedTextsChangeNothing) {
  pausedGame();
  struct Case {
    QLineEdit* KorrekturDialog::*field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {&KorrekturDialog::Ed_Korrektur_weiss, "1:2:3",
       "Die Eingabe darf nur 1 Doppelpunkt enthalten!"},
      {&KorrekturDialog::Ed_Korrektur_schwarz, "ab:30", "\"ab\" is an invalid integer"},
      {&KorrekturDialog::Ed_Korrektur_weiss, "99999999999",
       "\"99999999999\" is an invalid integer"},
      {&KorrekturDialog::Ed_Korrektur_Zug, "zwei", "\"zwei\" is an invalid integer"},
      {&KorrekturDialog::Ed_Korrektur_Zug, "0", "Die Zugnummer muss zwischen 1 und 99999 liegen."},
      {&KorrekturDialog::Ed_Korrektur_Zug, "100000",
       "Die Zugnummer muss zwischen 1 und 99999 liegen."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const MoveRecord before = recordOf(s());
    const int lines = f().ListBo->count();
    QStringList messages;
    bool stayedOpen = false;
    ASSERT_TRUE(correct([&](KorrekturDialog& d) {
      retypeField(d.*c.field, QString::fromUtf8(c.text));
      BoxAnswers answers({QMessageBox::Ok});
      press(d.Bt_Korrektur_OK);
      if (c.field != &KorrekturDialog::Ed_Korrektur_Zug) press(d.Bt_Korrektur_plus_weiss);
      messages = answers.texts();
      stayedOpen = d.isVisible();
      press(d.Bt_Korrektur_Abbrechen);
    }));
    const bool timeField = c.field != &KorrekturDialog::Ed_Korrektur_Zug;
    QStringList expected{QString::fromUtf8(c.message)};
    // The quick button reads White's field too: it refuses White's text once more.
    if (timeField && c.field == &KorrekturDialog::Ed_Korrektur_weiss) expected << expected[0];
    EXPECT_EQ(messages, expected);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(recordOf(s()), before);
    EXPECT_EQ(f().ListBo->count(), lines);
    EXPECT_TRUE(stillPaused());
  }
}

// Without a pause, or without the option, K does nothing; "Abbrechen" and OK without a change
// leave the game and its history as they are.
TEST_F(Correction, KOnlyInAPauseAndWithTheOption) {
  EXPECT_FALSE(correct([](KorrekturDialog&) {}));  // before the first press
  move();
  think(2);
  EXPECT_FALSE(correct([](KorrekturDialog&) {}));  // running
  key(Qt::Key_P);
  setOption(&Options::korrektur, false);
  EXPECT_FALSE(correct([](KorrekturDialog&) {}));  // paused, option off
  EXPECT_EQ(s().Pause_aktiv, 1);

  setOption(&Options::korrektur, true);
  const MoveRecord before = recordOf(s());
  const int lines = f().ListBo->count();
  EXPECT_TRUE(correct([](KorrekturDialog& d) {
    retypeField(d.Ed_Korrektur_weiss, "1:00");
    press(d.Bt_Korrektur_Abbrechen);
  }));
  EXPECT_TRUE(correct([](KorrekturDialog& d) { press(d.Bt_Korrektur_OK); }));
  EXPECT_EQ(recordOf(s()), before);
  EXPECT_EQ(f().ListBo->count(), lines);
  EXPECT_TRUE(stillPaused());
}

// The correction is a record like a press's: a take-back reaches the state before it and the
// state after it.
TEST_F(Correction, TakeBackBeforeAndAfterTheCorrection) {
  pausedGame();
  const int beforeLine = f().ListBo->count() - 1;
  const MoveRecord beforeRecord = parseRecord(f().ListBx->line(beforeLine));
  ASSERT_TRUE(correct([](KorrekturDialog& d) {
    press(d.Bt_Korrektur_plus_weiss);
    press(d.Bt_Korrektur_OK);
  }));
  const MoveRecord corrected = recordOf(s());
  const auto restoredAt = [&](int row) {
    takeBackTo(row);
    MoveRecord now = recordOf(s());
    now.Am_Zug = now.Am_Zug == 1 ? 2 : 1;  // a take-back hands the move back
    return now;
  };
  EXPECT_EQ(restoredAt(beforeLine), beforeRecord);
  EXPECT_EQ(s().Rest_weiss, 1793);
  EXPECT_EQ(restoredAt(beforeLine + 1), corrected);
  EXPECT_EQ(s().Rest_weiss, 1910);
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), "31:50");
}
