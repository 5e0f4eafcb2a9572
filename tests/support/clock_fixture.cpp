// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/clock_fixture.h"

#include <QApplication>
#include <QPushButton>

BoxAnswers::BoxAnswers(QList<QMessageBox::StandardButton> answers) : answers_(std::move(answers)) {
  timer_.setInterval(0);
  QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
  timer_.start();
}

BoxAnswers::~BoxAnswers() {
  timer_.stop();
}

void BoxAnswers::poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  texts_ << box->text();
  titles_ << box->windowTitle();
  const QMessageBox::StandardButton answer =
      answers_.isEmpty() ? QMessageBox::Ok : answers_.takeFirst();
  QAbstractButton* button = box->button(answer);
  if (!button) button = box->buttons().value(0);
  button->click();
}

UnexpectedBoxes::UnexpectedBoxes() {
  timer_.setInterval(0);
  QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
  timer_.start();
}

// Closes the box with its refusing button where it has one (No, Cancel), else with its first,
// so that a question is answered with its cautious choice.
void UnexpectedBoxes::poll() {
  if (BoxesExpected::any()) return;
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  ADD_FAILURE() << "Unexpected message box: " << box->text().toStdString();
  QAbstractButton* button = box->buttons().value(0);
  for (QAbstractButton* b : box->buttons()) {
    const QMessageBox::ButtonRole role = box->buttonRole(b);
    if (role == QMessageBox::NoRole || role == QMessageBox::RejectRole) button = b;
  }
  if (button)
    button->click();
  else
    box->reject();
}

void ClockTest::SetUp() {
  form_ = std::make_unique<TForm2>();
  form_->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

void ClockTest::TearDown() {
  form_.reset();
}

void ClockTest::key(Qt::Key k, Qt::KeyboardModifiers mods) {
  QTest::keyClick(form_.get(), k, mods);
}

namespace {
// The focused control; a failure of the running test where there is none, since Qt's test keys
// would end the whole run on a null widget.
QWidget* focusedOrFail() {
  QWidget* w = QApplication::focusWidget();
  if (!w) ADD_FAILURE() << "No control has the focus to receive the key";
  return w;
}
}  // namespace

void ClockTest::keyToFocus(Qt::Key k) {
  if (QWidget* w = focusedOrFail()) QTest::keyClick(w, k);
}

void ClockTest::typeToFocus(const QString& text) {
  if (QWidget* w = focusedOrFail()) QTest::keyClicks(w, text);
}

void ClockTest::retype(const QString& text) {
  auto* edit = qobject_cast<TEdit*>(QApplication::focusWidget());
  ASSERT_NE(edit, nullptr) << "no settings field has the focus";
  keyToFocus(Qt::Key_End);
  for (int guard = 0; guard < 64 && !edit->text().isEmpty(); ++guard)
    keyToFocus(Qt::Key_Backspace);
  ASSERT_EQ(edit->text(), "");
  typeToFocus(text);
}

void ClockTest::click(QWidget* w, QPoint at) {
  const QPoint p = w->mapTo(form_.get(), at);
  ASSERT_EQ(f().childAt(p), w) << w->objectName().toStdString() << " is covered";
  QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
}

void ClockTest::tick(TTimer* t, int times) {
  for (int i = 0; i < times; ++i)
    QMetaObject::invokeMethod(t, "timeout");
}

void ClockTest::move() {
  key(Qt::Key_Space);
  tick(form_->Timer_rot_Zugpause);
}

void ClockTest::think(int seconds) {
  tick(form_->Time_gesamt, seconds);
  tick(form_->Timer_zug, seconds);
}

void ClockTest::settings(std::initializer_list<std::pair<TEdit*, const char*>> fields) {
  for (const auto& [edit, text] : fields)
    edit->setText(QString::fromUtf8(text));
  form_->Alle_Vorgaben_einlesen();
}

void ClockTest::windowManagerReturnsFocus() {
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}
