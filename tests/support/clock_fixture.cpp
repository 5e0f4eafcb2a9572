// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/clock_fixture.h"

#include <QApplication>

// Drives the real clock window for the tests, with a newly opened clock for each one. Keys go to
// the window itself or to the focused control, and clicks go through the native window, so they
// land on whatever is on top. Time passes by delivering timer timeouts directly instead of
// waiting. The window pointer is valid only while the clock that owns the window lives.
void ClockTest::SetUp() {
  reopen();
}

void ClockTest::TearDown() {
  closeClock();
}

void ClockTest::closeClock() {
  form_ = nullptr;
  clock_.reset();
}

void ClockTest::reopen() {
  // Without this the assignment below would destroy the old clock only after the new one had been
  // opened.
  closeClock();
  clock_ = openClock();
  form_ = &clock_->window();
  ASSERT_TRUE(QTest::qWaitFor([this] { return clock_->started(); }));
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
}

void ClockTest::key(Qt::Key k, Qt::KeyboardModifiers mods) {
  QTest::keyClick(form_, k, mods);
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
  // The limit ends the loop after 64 presses if the field does not empty; the check below then
  // fails.
  for (int guard = 0; guard < 64 && !edit->text().isEmpty(); ++guard)
    keyToFocus(Qt::Key_Backspace);
  ASSERT_EQ(edit->text(), "");
  typeToFocus(text);
}

void ClockTest::click(QWidget* w, QPoint at) {
  const QPoint p = w->mapTo(form_, at);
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
  // The ticks do not alternate: think(3) delivers three to the game clock, then three to the
  // per-move clock.
  tick(form_->Time_gesamt, seconds);
  tick(form_->Timer_zug, seconds);
}

void ClockTest::takeBackTo(int line) {
  key(Qt::Key_R);
  QListWidget* list = form_->ListBo;
  QListWidgetItem* item = list->item(line);
  ASSERT_NE(item, nullptr) << "no history line " << line;
  // An item outside the visible part has its rectangle outside the viewport, where the click would
  // miss it.
  list->scrollToItem(item);
  click(list->viewport(), list->visualItemRect(item).center());
  BoxAnswers answers({QMessageBox::Ok});
  click(form_->Bt_Spiel_zuruecksetzen);
  windowManagerReturnsFocus();
}

void ClockTest::settings(std::initializer_list<std::pair<TEdit*, const char*>> fields) {
  for (const auto& [edit, text] : fields)
    edit->setText(QString::fromUtf8(text));
  form_->Alle_Vorgaben_einlesen();
}

void ClockTest::windowManagerReturnsFocus() {
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
}
