// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>

// The message box a user sees now: the active modal box once it is shown; null while none is.
QMessageBox* openMessageBox();

// Hands every message box that opens while it lives to `answer`, which must close it. Boxes are
// found from a timer, as a user finds them on the screen, since the code that opens one waits
// inside it.
class BoxWatch final {
 public:
  explicit BoxWatch(std::function<void(QMessageBox&)> answer);
  BoxWatch(const BoxWatch&) = delete;
  BoxWatch& operator=(const BoxWatch&) = delete;

 private:
  std::function<void(QMessageBox&)> answer_;
  QTimer timer_;
};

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

// Answers the modal boxes that open while it lives, one answer each in order (then Ok), and
// records what they said. While none lives, a box that opens is unexpected: it fails the running
// test and is closed (see UnexpectedBoxes), so that the run goes on instead of waiting for an
// answer.
class BoxAnswers final {
 public:
  explicit BoxAnswers(QList<QMessageBox::StandardButton> answers);
  const QStringList& texts() const { return texts_; }
  const QStringList& titles() const { return titles_; }
  int seen() const { return int(texts_.size()); }

 private:
  void answer(QMessageBox& box);

  BoxesExpected expected_;
  QList<QMessageBox::StandardButton> answers_;
  QStringList texts_;
  QStringList titles_;
  BoxWatch watch_{[this](QMessageBox& box) { answer(box); }};
};

// Watches the whole test run for message boxes that no BoxAnswers expects.
class UnexpectedBoxes final {
 public:
  UnexpectedBoxes();

 private:
  BoxWatch watch_;
};
