// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <utility>

QMessageBox* openMessageBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  return box && box->isVisible() ? box : nullptr;
}

BoxWatch::BoxWatch(std::function<void(QMessageBox&)> answer) : answer_(std::move(answer)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (QMessageBox* box = openMessageBox()) answer_(*box);
  });
  timer_.start(0);
}

BoxAnswers::BoxAnswers(QList<QMessageBox::StandardButton> answers) : answers_(std::move(answers)) {}

void BoxAnswers::answer(QMessageBox& box) {
  texts_ << box.text();
  titles_ << box.windowTitle();
  const QMessageBox::StandardButton answer =
      answers_.isEmpty() ? QMessageBox::Ok : answers_.takeFirst();
  QAbstractButton* button = box.button(answer);
  if (!button) button = box.buttons().value(0);
  button->click();
}

namespace {
// Closes the box with its refusing button where it has one (No, Cancel), else with its first,
// so that a question is answered with its cautious choice.
void closeUnexpected(QMessageBox& box) {
  if (BoxesExpected::any()) return;
  ADD_FAILURE() << "Unexpected message box: " << box.text().toStdString();
  QAbstractButton* button = box.buttons().value(0);
  for (QAbstractButton* b : box.buttons()) {
    const QMessageBox::ButtonRole role = box.buttonRole(b);
    if (role == QMessageBox::NoRole || role == QMessageBox::RejectRole) button = b;
  }
  if (button)
    button->click();
  else
    box.reject();
}
}  // namespace

UnexpectedBoxes::UnexpectedBoxes() : watch_(closeUnexpected) {}
