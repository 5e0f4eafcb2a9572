// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <string>

#include "support/clock_fixture.h"

namespace {
QWidget* focused() {
  return QApplication::focusWidget();
}
}  // namespace

// Opening and closing the settings page, and the keys while it is shown.
class SettingsPage : public ClockTest {
 protected:
  // The page as it must look right after opening, whatever the view was.
  void expectOpen(int windowLeft) {
    EXPECT_EQ(geo(&f()), std::to_string(windowLeft) + ",20 640x712");
    EXPECT_EQ(f().Lb_Vorgabe1->pos(), QPoint(0, 0));
    EXPECT_EQ(f().Pn_Haupt->x(), leftOf(ParkingPlace::Pn_Haupt));
    EXPECT_EQ(f().Pn_WeissBig_unten->x(), leftOf(ParkingPlace::Pn_WeissBig_unten_hinter_Vorgaben));
    EXPECT_FALSE(f().KeyPreview);
    EXPECT_EQ(focused(), f().Ed_Zuege__Vorgabe_Ph_1);
    EXPECT_EQ(color(f().Ed_Zuege__Vorgabe_Ph_1), clRed);
    // Nothing of the clock shows through the page.
    for (int y = 4; y < 712; y += 24)
      for (int x = 4; x < 640; x += 24) {
        QWidget* seen = f().childAt(x, y);
        ASSERT_TRUE(seen == f().Lb_Vorgabe1 || f().Lb_Vorgabe1->isAncestorOf(seen))
            << (seen ? seen->objectName().toStdString() : "the bare window") << " at " << x << ","
            << y;
      }
  }

  // A key as the keyboard delivers it: the press to the focused control, the release to the
  // control that has the focus by then.
  static void typeKey(Qt::Key k) {
    QTest::keyPress(focused(), k);
    QTest::keyRelease(focused(), k);
  }
};

// From the full-screen view the window keeps the clock face's place on the screen; closing
// reads the settings, prepares a new game and brings the full-screen view back.
TEST_F(SettingsPage, OpensWhereTheClockFaceStoodAndClosesToTheFullScreenView) {
  ASSERT_EQ(geo(&f()), "0,0 1366x768");
  const int faceLeft = f().Pn_Haupt->x();
  ASSERT_EQ(faceLeft, 503);
  key(Qt::Key_F3);  // a test speed, which the new game ends

  key(Qt::Key_Z);
  expectOpen(faceLeft);

  // Phase 1 gets 20 minutes, typed; the close button reads it.
  click(f().Ed_Zeit_erlaubt_Ph1);
  keyToFocus(Qt::Key_End);
  for (int i = 0; i < 8; ++i)
    keyToFocus(Qt::Key_Backspace);
  typeToFocus("20:00");
  click(f().Bt_Zeitvorgaben_Ende);

  EXPECT_EQ(geo(&f()), "0,0 1366x768");
  EXPECT_EQ(geo(f().Pn_Haupt), "503,160 360x448");
  EXPECT_EQ(f().Lb_Vorgabe1->x(), leftOf(ParkingPlace::Lb_Vorgabe1));
  EXPECT_EQ(f().Pn_WeissBig_unten->pos(), QPoint(318, 240));
  EXPECT_EQ(s().Kleinansicht, 0);
  EXPECT_EQ(focused(), f().BtStart);
  EXPECT_TRUE(f().KeyPreview);
  EXPECT_EQ(s().Zeit_Ph1, 1200);
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), "20:00");
  EXPECT_EQ(f().Lb_Zt_Ph1->text(), "20:00");
  EXPECT_EQ(f().Time_gesamt->interval(), 1000);
  EXPECT_EQ(s().Am_Zug, 0);

  // The clock's keys work again.
  key(Qt::Key_Space);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_EQ(s().Rest_weiss, 1200);
}

TEST_F(SettingsPage, OpensAtTheLeftEdgeAndClosesToTheCompactView) {
  key(Qt::Key_Tab);
  ASSERT_EQ(s().Kleinansicht, 1);
  const std::string compact = geo(&f());
  ASSERT_EQ(compact, "50,50 360x450");

  key(Qt::Key_Z);
  expectOpen(0);

  // Closing without any change still prepares a new game.
  keyToFocus(Qt::Key_Return);
  ASSERT_EQ(focused(), f().Bt_Zeitvorgaben_Ende);
  keyToFocus(Qt::Key_Space);
  EXPECT_EQ(geo(&f()), compact);
  EXPECT_EQ(geo(f().Pn_Haupt), "0,0 360x450");
  EXPECT_EQ(f().Lb_Vorgabe1->x(), leftOf(ParkingPlace::Lb_Vorgabe1));
  EXPECT_EQ(f().Pn_WeissBig_unten->x(), leftOf(ParkingPlace::Pn_WeissBig_unten));
  EXPECT_EQ(s().Kleinansicht, 1);
  EXPECT_EQ(focused(), f().BtStart);
  EXPECT_TRUE(f().KeyPreview);
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), "30:00");
  EXPECT_EQ(f().Lb_Spieldauer_gesamt_gross->text(), "00:00");
}

// While the page is shown the keys reach only the focused control: none of them acts on the
// clock or the window.
TEST_F(SettingsPage, TheClocksKeysDoNothingWhileThePageIsShown) {
  key(Qt::Key_Z);
  ASSERT_FALSE(f().KeyPreview);
  const QString text = f().Ed_Zuege__Vorgabe_Ph_1->text();
  BoxAnswers unexpected({});
  for (Qt::Key k :
       {Qt::Key_Space, Qt::Key_Escape, Qt::Key_P, Qt::Key_N, Qt::Key_W, Qt::Key_R, Qt::Key_Z,
        Qt::Key_Tab, Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F8, Qt::Key_F9}) {
    SCOPED_TRACE(QKeySequence(k).toString().toStdString());
    keyToFocus(k);
    EXPECT_EQ(focused(), f().Ed_Zuege__Vorgabe_Ph_1);
  }
  EXPECT_EQ(unexpected.seen(), 0);
  EXPECT_EQ(f().Ed_Zuege__Vorgabe_Ph_1->text(), text);
  EXPECT_EQ(s().Am_Zug, 0);
  EXPECT_EQ(f().ListBx->count(), 0);
  EXPECT_EQ(s().Weiss_links, 1);
  EXPECT_EQ(s().Kleinansicht, 0);
  EXPECT_EQ(f().Time_gesamt->interval(), 1000);
  EXPECT_FALSE(f().Timer_Zugfolge->isActive());
  EXPECT_EQ(f().Pn_ZugRuecknahme->x(), leftOf(ParkingPlace::Pn_ZugRuecknahme));
  EXPECT_EQ(geo(&f()), "503,20 640x712");
  EXPECT_TRUE(f().isVisible());
}

// The keyboard path: Return sends the focus to the close button, whose frame turns red; the
// Left arrow sends it back to the first field, and the frame turns yellow.
TEST_F(SettingsPage, LeftArrowOnTheCloseButtonReturnsToTheFirstField) {
  key(Qt::Key_Z);
  TPanel* frame = f().Pn_Rahmen_Warnstufen_Ende;
  EXPECT_EQ(color(frame), clYellow);
  typeKey(Qt::Key_Return);
  ASSERT_EQ(focused(), f().Bt_Zeitvorgaben_Ende);
  EXPECT_EQ(color(frame), clRed);
  EXPECT_EQ(color(f().Ed_Zuege__Vorgabe_Ph_1), clYellow);

  typeKey(Qt::Key_Left);
  EXPECT_EQ(focused(), f().Ed_Zuege__Vorgabe_Ph_1)
      << focused()->objectName().toStdString() << " has the focus";
  EXPECT_EQ(color(frame), clYellow);
  EXPECT_EQ(color(f().Ed_Zuege__Vorgabe_Ph_1), clRed);
  EXPECT_EQ(f().Lb_Vorgabe1->x(), 0);
}

// The other arrows on the close button must not carry the focus to the parked clock's buttons,
// where a space would act on the clock behind the page.
TEST_F(SettingsPage, ArrowsOnTheCloseButtonStayOnThePage) {
  for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Up}) {
    SCOPED_TRACE(QKeySequence(k).toString().toStdString());
    key(Qt::Key_Z);
    typeKey(Qt::Key_Return);
    ASSERT_EQ(focused(), f().Bt_Zeitvorgaben_Ende);
    const std::int32_t whiteLeft = s().Weiss_links;
    typeKey(k);
    EXPECT_EQ(focused(), f().Bt_Zeitvorgaben_Ende)
        << focused()->objectName().toStdString() << " has the focus";
    // Space now presses the close button, not a button of the clock behind the page.
    typeKey(Qt::Key_Space);
    EXPECT_EQ(f().Lb_Vorgabe1->x(), leftOf(ParkingPlace::Lb_Vorgabe1));
    EXPECT_TRUE(f().KeyPreview);
    EXPECT_EQ(s().Weiss_links, whiteLeft);
    EXPECT_EQ(s().Am_Zug, 0);
  }
}

// Return, or Enter on the keypad, on the focused close button closes the page as a click does,
// when the key comes up again.
TEST_F(SettingsPage, ReturnAndEnterOnTheCloseButtonCloseThePage) {
  for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(QKeySequence(k).toString().toStdString());
    key(Qt::Key_Z);
    ASSERT_EQ(f().Lb_Vorgabe1->pos(), QPoint(0, 0));
    typeKey(Qt::Key_Return);  // from the first field to the close button
    ASSERT_EQ(focused(), f().Bt_Zeitvorgaben_Ende);
    f().Ed_Zeit_erlaubt_Ph1->setText("12:00");  // pasted

    const Qt::KeyboardModifiers mods = k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyPress(focused(), k, mods);
    EXPECT_EQ(f().Lb_Vorgabe1->x(), 0) << "a button acts when its key comes up";
    QTest::keyRelease(focused(), k, mods);
    EXPECT_EQ(f().Lb_Vorgabe1->x(), 3000);
    EXPECT_EQ(geo(&f()), "0,0 1366x768");
    EXPECT_EQ(focused(), f().BtStart);
    EXPECT_TRUE(f().KeyPreview);
    EXPECT_EQ(s().Zeit_Ph1, 720);
    EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), "12:00");
    EXPECT_EQ(s().Am_Zug, 0) << "the clock did not start";
  }
}

// Return held down in a field: its repeats reach the close button, where the focus went, but
// only a fresh press there closes the page.
TEST_F(SettingsPage, AHeldReturnStopsAtTheCloseButton) {
  key(Qt::Key_Z);
  const auto send = [](QEvent::Type type, bool repeat) {
    QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
    QApplication::sendEvent(focused(), &e);
  };
  send(QEvent::KeyPress, false);
  send(QEvent::KeyRelease, true);  // the field sends the focus on
  ASSERT_EQ(focused(), f().Bt_Zeitvorgaben_Ende);
  for (int i = 0; i < 3; ++i) {
    send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, true);
  }
  send(QEvent::KeyRelease, false);
  EXPECT_EQ(focused(), f().Bt_Zeitvorgaben_Ende);
  EXPECT_EQ(f().Lb_Vorgabe1->x(), 0);

  send(QEvent::KeyPress, false);
  send(QEvent::KeyRelease, false);
  EXPECT_EQ(f().Lb_Vorgabe1->x(), 3000);
  EXPECT_EQ(focused(), f().BtStart);
}

TEST_F(SettingsPage, TabStaysOnTheCarryOverBoxes) {
  key(Qt::Key_Z);
  for (TCheckBox* box : {f().Chk_Dat_Ph1, f().Chk_Dat_Ph2}) {
    SCOPED_TRACE(box->objectName().toStdString());
    click(box);
    ASSERT_EQ(focused(), box);
    const bool checked = box->isChecked();
    keyToFocus(Qt::Key_Tab);
    EXPECT_EQ(focused(), box);
    EXPECT_EQ(box->isChecked(), checked);
  }
  EXPECT_EQ(f().Lb_Vorgabe1->x(), 0);
}

// A field that cannot be converted keeps the page open, with the window's keys still off,
// until it is corrected.
TEST_F(SettingsPage, AnUnreadableFieldKeepsThePageOpen) {
  key(Qt::Key_Z);
  keyToFocus(Qt::Key_Return);
  ASSERT_EQ(focused(), f().Bt_Zeitvorgaben_Ende);
  f().Ed_Zeit_erlaubt_Ph2->setText("ab:30");  // pasted

  {
    BoxAnswers answers({QMessageBox::Ok});
    keyToFocus(Qt::Key_Space);
    EXPECT_EQ(answers.texts(), QStringList{"\"ab\" is an invalid integer"});
  }
  windowManagerReturnsFocus();
  EXPECT_EQ(f().Lb_Vorgabe1->pos(), QPoint(0, 0));
  EXPECT_EQ(f().Pn_Haupt->x(), leftOf(ParkingPlace::Pn_Haupt));
  EXPECT_EQ(geo(&f()), "503,20 640x712");
  EXPECT_FALSE(f().KeyPreview);
  key(Qt::Key_Space);
  EXPECT_EQ(s().Am_Zug, 0);

  f().Ed_Zeit_erlaubt_Ph2->setText("6:00");
  click(f().Bt_Zeitvorgaben_Ende);
  EXPECT_EQ(f().Lb_Vorgabe1->x(), leftOf(ParkingPlace::Lb_Vorgabe1));
  EXPECT_TRUE(f().KeyPreview);
  EXPECT_EQ(s().Zeit_Ph2, 360);
}

// Once the game has begun, Z only tells to end it; after a new game the page opens again.
TEST_F(SettingsPage, OpensOnlyBeforeTheFirstPressOfAGame) {
  key(Qt::Key_Space);
  ASSERT_FALSE(f().Bt_Zeitvorgaben->isEnabled());
  {
    BoxAnswers answers({QMessageBox::Ok});
    key(Qt::Key_Z);
    EXPECT_EQ(answers.texts(), QStringList{"Bitte beenden Sie erst das laufende Spiel!"});
  }
  windowManagerReturnsFocus();
  click(f().Bt_Zeitvorgaben);  // disabled: the click goes nowhere
  EXPECT_EQ(f().Lb_Vorgabe1->x(), leftOf(ParkingPlace::Lb_Vorgabe1));
  EXPECT_EQ(f().Pn_Haupt->x(), 503);
  EXPECT_TRUE(f().KeyPreview);
  EXPECT_EQ(s().Am_Zug, 1);

  {
    BoxAnswers answers({QMessageBox::Yes});
    key(Qt::Key_N);
    ASSERT_EQ(answers.seen(), 1);
  }
  windowManagerReturnsFocus();
  key(Qt::Key_Z);
  EXPECT_EQ(f().Lb_Vorgabe1->pos(), QPoint(0, 0));
  EXPECT_FALSE(f().KeyPreview);
}
