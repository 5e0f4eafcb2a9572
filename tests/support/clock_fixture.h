// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/unit_Schach2.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

// Place and size of a widget as text ("x,y wxh"), so that a failure shows them readably.
inline std::string geo(const QWidget* w) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(w->x())
      .arg(w->y())
      .arg(w->width())
      .arg(w->height())
      .toStdString();
}

// While one lives, message boxes are expected: a helper that answers them itself holds one.
class BoxesExpected final {
 public:
  BoxesExpected() { ++alive_; }
  ~BoxesExpected() { --alive_; }
  BoxesExpected(const BoxesExpected&) = delete;
  BoxesExpected& operator=(const BoxesExpected&) = delete;
  static bool any() { return alive_ > 0; }

 private:
  static inline int alive_ = 0;
};

// Answers the modal boxes that open while it lives, one answer each in order, and records
// what they said. Boxes are found from a timer, as a user would find them on screen. While none
// lives, a box that opens is unexpected: it fails the running test and is closed (see
// UnexpectedBoxes), so that the run goes on instead of waiting for an answer.
class BoxAnswers final {
 public:
  explicit BoxAnswers(QList<QMessageBox::StandardButton> answers);
  ~BoxAnswers();
  const QStringList& texts() const { return texts_; }
  const QStringList& titles() const { return titles_; }
  int seen() const { return int(texts_.size()); }

 private:
  BoxesExpected expected_;
  void poll();
  QList<QMessageBox::StandardButton> answers_;
  QStringList texts_;
  QStringList titles_;
  QTimer timer_;
};

// Watches the whole test run for message boxes that no BoxAnswers expects.
class UnexpectedBoxes final {
 public:
  UnexpectedBoxes();
  UnexpectedBoxes(const UnexpectedBoxes&) = delete;
  UnexpectedBoxes& operator=(const UnexpectedBoxes&) = delete;

 private:
  void poll();
  QTimer timer_;
};

// The real main window, shown and activated on the offscreen platform, as a player sees it
// after start-up.
class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TForm2& f() { return *form_; }
  Spielstand& s() { return form_->S(); }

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
  // Types the given settings fields and reads all settings, which also prepares a new game.
  void settings(std::initializer_list<std::pair<TEdit*, const char*>> fields);
  // On a desktop the window manager activates the window again when a box closes.
  void windowManagerReturnsFocus();

  std::unique_ptr<TForm2> form_;
};
