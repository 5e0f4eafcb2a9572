#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>
#include <ostream>
#include <string>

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

// Answers the modal boxes that open while it lives, one answer each in order, and records
// what they said. Boxes are found from a timer, as a user would find them on screen.
class BoxAnswers final {
 public:
  explicit BoxAnswers(QList<QMessageBox::StandardButton> answers);
  ~BoxAnswers();
  const QStringList& texts() const { return texts_; }
  const QStringList& titles() const { return titles_; }
  int seen() const { return int(texts_.size()); }

 private:
  void poll();
  QList<QMessageBox::StandardButton> answers_;
  QStringList texts_;
  QStringList titles_;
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
  // A real key press to the focused control, e.g. a settings field.
  void keyToFocus(Qt::Key k);
  void typeToFocus(const QString& text);
  // One tick of a timer, as its timeout would deliver it.
  static void tick(TTimer* t, int times = 1);
  // A press of start through the space bar, with the lock ended afterwards.
  void move();

  std::unique_ptr<TForm2> form_;
};
