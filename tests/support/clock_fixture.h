// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "app/clock.h"
#include "options/options_store.h"
#include "support/boxes.h"
#include "support/print.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/parking.h"
#include "window/unit_Schach2.h"

// Place and size of a widget as text ("x,y wxh"), so that a failure shows them readably.
inline std::string geo(const QWidget* w) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(w->x())
      .arg(w->y())
      .arg(w->width())
      .arg(w->height())
      .toStdString();
}

// The Left value of a parking place, to compare with a widget's x().
constexpr int leftOf(ParkingPlace place) {
  return static_cast<int>(place);
}

// The real main window, opened as the program opens it and activated on the offscreen platform,
// as a player sees it after start-up.
class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TForm2& f() { return *form_; }
  Spielstand& s() { return form_->S(); }
  OptionsStore& store() { return clock_->options(); }
  const Options& options() { return store().options(); }
  // Switches one option as the dialog's OK does; writes nothing.
  void setOption(bool Options::*option, bool on) { store().setOption(option, on); }
  // The program ends: the clock and everything it holds go.
  void closeClock();
  // The program starts again: the clock opened anew as the program opens it, with the options
  // file as it lies, its start's questions answered (by a BoxAnswers the caller holds), and
  // activated.
  void reopen();

  // A real key press (and release) delivered to the window.
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier);
  // A real key press to the focused control, e.g. a settings field. Without a focused control
  // the test fails and the key is not sent.
  void keyToFocus(Qt::Key k);
  void typeToFocus(const QString& text);
  // Empties the focused field with Backspace and types the text.
  void retype(const QString& text);
  // A real mouse click through the window at a point of a control (its middle by default),
  // after checking that nothing covers the control there.
  void click(QWidget* w, QPoint at);
  void click(QWidget* w) { click(w, w->rect().center()); }
  // One tick of a timer, as its timeout would deliver it.
  static void tick(TTimer* t, int times = 1);
  // A press of start through the space bar, with the lock ended afterwards.
  void move();
  // The player to move thinks for `seconds`: ticks of the game and the per-move clock.
  void think(int seconds);
  // A take-back, as a player makes it: R, a click on the history line LINE (from 0), "Spiel
  // zurücksetzen", and its notice answered.
  void takeBackTo(int line);
  // Types the given settings fields and reads all settings, which also prepares a new game.
  void settings(std::initializer_list<std::pair<TEdit*, const char*>> fields);
  // On a desktop the window manager activates the window again when a box closes.
  void windowManagerReturnsFocus();

  std::unique_ptr<Clock> clock_;
  TForm2* form_ = nullptr;  // the clock's window
};
