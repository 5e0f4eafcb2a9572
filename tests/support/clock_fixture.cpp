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

void ClockTest::keyToFocus(Qt::Key k) {
  QTest::keyClick(QApplication::focusWidget(), k);
}

void ClockTest::typeToFocus(const QString& text) {
  QTest::keyClicks(QApplication::focusWidget(), text);
}

void ClockTest::tick(TTimer* t, int times) {
  for (int i = 0; i < times; ++i)
    QMetaObject::invokeMethod(t, "timeout");
}

void ClockTest::move() {
  key(Qt::Key_Space);
  tick(form_->Timer_rot_Zugpause);
}
