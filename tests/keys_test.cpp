// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QKeyEvent>

#include "core/move_record.h"
#include "support/clock_fixture.h"

// The window's keys and mouse, through real key and mouse events.
class KeyboardAndMouse : public ClockTest {
 protected:
  // A key-down of a held key as the keyboard delivers it: to the focused control, the first
  // one plain and the following ones as auto-repeats, each after a repeated key-up.
  void holdDown(Qt::Key k, const QString& text, bool repeat) {
    // Sending straight to the focused widget lets the helper set the text and the auto-repeat flag
    // itself. With no focused widget the event goes to the window. sendEvent returns only after
    // delivery, so the event may live on the stack and its effects can be checked at once.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form_;
    if (repeat) {
      // This key-up carries the auto-repeat flag too, which is what tells it from the real release
      // that letGo sends.
      QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, text, true);
      QApplication::sendEvent(target, &up);
    }
    QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text, repeat);
    QApplication::sendEvent(target, &down);
  }
  // Ends a hold begun with holdDown: the one key-up without the auto-repeat flag.
  void letGo(Qt::Key k, const QString& text) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form_;
    QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, text, false);
    QApplication::sendEvent(target, &up);
  }
  void click(Qt::MouseButton button, QWidget* on) {
    // The click is sent to the native window, so the widget's centre has to be mapped to window
    // coordinates. Qt then picks the receiver by position, as for a real mouse, and covering
    // panels and disabled buttons count.
    const QPoint p = on->mapTo(form_, on->rect().center());
    QTest::mouseClick(form_->windowHandle(), button, Qt::NoModifier, p);
  }
  void click(Qt::MouseButton button, QPoint p) {
    QTest::mouseClick(form_->windowHandle(), button, Qt::NoModifier, p);
  }
};

// Am_Zug is 0 before the first press, then 1 for White and 2 for Black. Zugnummer rises when the
// move returns to White, so the four presses give 1, 1, 2, 2.
TEST_F(KeyboardAndMouse, SpaceAndEnterHandTheMoveOver) {
  const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
  const int sides[] = {1, 2, 1, 2};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    key(keys[i]);
    EXPECT_EQ(s().Am_Zug, sides[i]);
    // Ends the lock that follows an accepted press; without this tick the next key would be
    // refused and the side would stay the same.
    tick(f().Timer_rot_Zugpause);
  }
  EXPECT_EQ(s().Zugnummer, 2);
  EXPECT_EQ(f().ListBx->count(), 4);
}

TEST_F(KeyboardAndMouse, ShiftPActsLikeP) {
  move();
  key(Qt::Key_P, Qt::ShiftModifier);
  EXPECT_EQ(s().Pause_aktiv, 1);
  key(Qt::Key_P, Qt::ShiftModifier);
  EXPECT_EQ(s().Pause_aktiv, 0);
}

TEST_F(KeyboardAndMouse, ZOpensTheSettingsPageBeforeTheFirstPress) {
  key(Qt::Key_Z);
  EXPECT_FALSE(f().KeyPreview);
  EXPECT_EQ(f().Lb_Vorgabe1->pos(), QPoint(0, 0));
  EXPECT_EQ(f().Pn_Haupt->x(), leftOf(ParkingPlace::Pn_Haupt));
  EXPECT_EQ(QApplication::focusWidget(), f().Ed_Zuege__Vorgabe_Ph_1);

  // The clock's keys are off while the page is shown.
  keyToFocus(Qt::Key_Space);
  keyToFocus(Qt::Key_P);
  EXPECT_EQ(s().Am_Zug, 0);
  // A refused press would still add a record, so the empty list shows that Space did not even get
  // as far as the lock.
  EXPECT_EQ(f().ListBx->count(), 0);
}

TEST_F(KeyboardAndMouse, ZDuringAGameOnlyTellsToEndItFirst) {
  key(Qt::Key_Space);
  // The answer has to be in place before the key, because the box opens and is answered while the
  // key is being handled.
  BoxAnswers answers({QMessageBox::Ok});
  key(Qt::Key_Z);
  EXPECT_EQ(answers.texts(), QStringList{"Bitte beenden Sie erst das laufende Spiel!"});
  EXPECT_TRUE(f().KeyPreview);
  EXPECT_EQ(f().Lb_Vorgabe1->x(), leftOf(ParkingPlace::Lb_Vorgabe1));
  EXPECT_EQ(s().Am_Zug, 1);
}

TEST_F(KeyboardAndMouse, EscapeAsksBeforeEnding) {
  BoxAnswers answers({QMessageBox::No});
  key(Qt::Key_Escape);
  EXPECT_EQ(answers.texts(), QStringList{"Wollen Sie das Programm beenden?"});
  EXPECT_EQ(answers.titles(), QStringList{"Sicherheitsabfrage"});
  EXPECT_TRUE(f().isVisible());
}

TEST_F(KeyboardAndMouse, WSwapsTheSides) {
  ASSERT_EQ(s().Weiss_links, 1);
  key(Qt::Key_W);
  EXPECT_EQ(s().Weiss_links, 0);
  // 8 and 181 are the left and right places of the two middle panels, which trade them at each W.
  EXPECT_EQ(f().Pn_Weiss_Mitte->x(), 181);
  EXPECT_EQ(f().Pn_Schwarz_Mitte->x(), 8);
  EXPECT_GT(f().Pn_WeissBig_oben->x(), f().Pn_Haupt->x());
  key(Qt::Key_W);
  EXPECT_EQ(s().Weiss_links, 1);
  EXPECT_EQ(f().Pn_Weiss_Mitte->x(), 8);
  EXPECT_LT(f().Pn_WeissBig_oben->x(), f().Pn_Haupt->x());
}

TEST_F(KeyboardAndMouse, TabTogglesTheViewAndNeverMovesTheFocus) {
  // A focused button makes a wandering focus visible: Qt would by default use Tab to go on to the
  // next control.
  f().Bt_Pause->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), f().Bt_Pause);
  ASSERT_EQ(s().Kleinansicht, 0);

  keyToFocus(Qt::Key_Tab);
  EXPECT_EQ(s().Kleinansicht, 1);
  EXPECT_EQ(f().size(), QSize(360, 450));
  EXPECT_EQ(QApplication::focusWidget(), f().Bt_Pause);

  // Qt reports Shift+Tab as Key_Backtab, a key code of its own, so the toggle has to answer to
  // both.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(s().Kleinansicht, 0);
  EXPECT_EQ(f().size(), QSize(1366, 768));
  EXPECT_EQ(QApplication::focusWidget(), f().Bt_Pause);
}

TEST_F(KeyboardAndMouse, FunctionKeysSetTheSpeedAndTheAutomaticMoves) {
  struct Speed {
    Qt::Key key;
    int clockMs;
    int lockMs;
  };
  // F1 comes last so that its values must replace the 25 ms set by F2.
  const Speed speeds[] = {{Qt::Key_F3, 100, 100}, {Qt::Key_F2, 25, 25}, {Qt::Key_F1, 1000, 800}};
  for (const Speed& e : speeds) {
    SCOPED_TRACE(e.clockMs);
    key(e.key);
    EXPECT_EQ(f().Time_gesamt->interval(), e.clockMs);
    EXPECT_EQ(f().Timer_zug->interval(), e.clockMs);
    EXPECT_EQ(f().Timer_rot_Zugpause->interval(), e.lockMs);
    // The Bronstein timer keeps its one-second interval at all three speeds.
    EXPECT_EQ(f().Timer_Bronstein->interval(), 1000);
  }

  key(Qt::Key_F8);
  EXPECT_TRUE(f().Timer_Zugfolge->isActive());
  key(Qt::Key_F9);
  EXPECT_FALSE(f().Timer_Zugfolge->isActive());
}

TEST_F(KeyboardAndMouse, KeysNeverReachTheFocusedControl) {
  // Space on a focused button switches the move instead of clicking the button.
  move();
  f().Bt_Pause->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), f().Bt_Pause);
  keyToFocus(Qt::Key_Space);
  EXPECT_EQ(s().Am_Zug, 2);
  // A click on the focused pause button would have set this to 1.
  EXPECT_EQ(s().Pause_aktiv, 0);

  // A settings field keeps its text although digits and Backspace are typed into it.
  f().Ed_Zuege__Vorgabe_Ph_1->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), f().Ed_Zuege__Vorgabe_Ph_1);
  keyToFocus(Qt::Key_5);
  keyToFocus(Qt::Key_Backspace);
  keyToFocus(Qt::Key_End);
  EXPECT_EQ(f().Ed_Zuege__Vorgabe_Ph_1->text(), "40");
}

// Ten key-downs reach the window: 1 plain, 4 repeats, 1 after the first tick, 3 more, 1 after the
// second tick. Only the 1st, 6th and 10th find the lock open and switch.
TEST_F(KeyboardAndMouse, AHeldSpaceBarSwitchesOncePerLockAndRecordsEveryRepeat) {
  const QString space = QStringLiteral(" ");
  holdDown(Qt::Key_Space, space, false);
  EXPECT_EQ(s().Am_Zug, 1);
  for (int i = 0; i < 4; ++i)
    holdDown(Qt::Key_Space, space, true);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_EQ(s().Zugnummer, 1);

  tick(f().Timer_rot_Zugpause);  // the lock ends while the key is still down
  // No release is needed between switches: the first repeat after the lock has ended counts as a
  // press.
  holdDown(Qt::Key_Space, space, true);
  EXPECT_EQ(s().Am_Zug, 2);
  for (int i = 0; i < 3; ++i)
    holdDown(Qt::Key_Space, space, true);
  EXPECT_EQ(s().Am_Zug, 2);

  tick(f().Timer_rot_Zugpause);
  holdDown(Qt::Key_Space, space, true);
  letGo(Qt::Key_Space, space);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_EQ(s().Zugnummer, 2);

  // One record per key-down: accepted ones and the refused repeats between them.
  struct Counters {
    int zugnummer, amZug, weiss, schwarz;
  };
  // A refused repeat records the unchanged state, so rows 1 to 4 equal row 0. A side's counter
  // rises when its move ends: row 5 has White's first move done, row 9 Black's as well, which also
  // takes Zugnummer to 2.
  const Counters expected[] = {{1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0},
                               {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 2, 1, 0}, {1, 2, 1, 0},
                               {1, 2, 1, 0}, {2, 1, 1, 1}};
  ASSERT_EQ(f().ListBx->count(), 10);
  ASSERT_EQ(f().ListBo->count(), 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const MoveRecord r = parseRecord(f().ListBx->line(i));
    EXPECT_EQ(r.Zugnummer, expected[i].zugnummer);
    EXPECT_EQ(r.Am_Zug, expected[i].amZug);
    EXPECT_EQ(r.Zuege_weiss, expected[i].weiss);
    EXPECT_EQ(r.Zuege_schwarz, expected[i].schwarz);
  }
}

TEST_F(KeyboardAndMouse, MouseButtonsOnTheBareWindowSwitch) {
  const QPoint bare(5, 5);
  // The point must belong to no child widget, or the click would test that child instead of the
  // window.
  ASSERT_EQ(f().childAt(bare), nullptr);

  click(Qt::RightButton, bare);
  EXPECT_EQ(s().Am_Zug, 1);
  tick(f().Timer_rot_Zugpause);
  click(Qt::LeftButton, bare);
  EXPECT_EQ(s().Am_Zug, 2);
  tick(f().Timer_rot_Zugpause);

  // The lock has just been ended, so it is the button and not the lock that keeps the side at 2.
  click(Qt::MiddleButton, bare);
  EXPECT_EQ(s().Am_Zug, 2);
  // Presses on the clock face's panels and labels stay there.
  for (QWidget* w : std::initializer_list<QWidget*>{f().Pn_W, f().Pn_gelb, f().Lb_Rest_weiss_gross,
                                                    f().Pn_WeissBig_oben})
    click(Qt::LeftButton, w);
  EXPECT_EQ(s().Am_Zug, 2);
  // Even a refused switch leaves a record; two records therefore mean that neither the middle
  // button nor the clicks on the panels were taken as presses.
  EXPECT_EQ(f().ListBx->count(), 2);

  // A press on the start button while the lock disables it goes nowhere.
  click(Qt::LeftButton, bare);
  // No tick follows this switch, so the lock is still on for the click on the start button.
  ASSERT_EQ(s().Am_Zug, 1);
  ASSERT_FALSE(f().BtStart->isEnabled());
  click(Qt::LeftButton, f().BtStart);
  // The third record is that of the click on the bare window; the disabled button added none.
  EXPECT_EQ(f().ListBx->count(), 3);
}

// The corner is the same point that switches in the full view; in the compact view and on the
// settings page a click there must change nothing.
TEST_F(KeyboardAndMouse, MouseCannotSwitchWhereAPanelCoversTheWindow) {
  const QPoint corner(5, 5);
  key(Qt::Key_Tab);  // the compact view
  ASSERT_EQ(s().Kleinansicht, 1);
  click(Qt::LeftButton, corner);
  EXPECT_EQ(s().Am_Zug, 0);

  // Back to the full view first, so that the settings page is tried without the compact view's
  // cover.
  key(Qt::Key_Tab);
  key(Qt::Key_Z);  // the settings page
  ASSERT_FALSE(f().KeyPreview);
  click(Qt::RightButton, corner);
  EXPECT_EQ(s().Am_Zug, 0);
  EXPECT_EQ(f().ListBx->count(), 0);
}
