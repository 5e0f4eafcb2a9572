// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "support/clock_fixture.h"

// Destroying the window runs none of the clock's handlers: the game state they work on is
// gone before Qt takes the children apart.
class WindowDestruction : public ClockTest {};

TEST_F(WindowDestruction, WithTheSettingsPageOpenAndAnUnreadableFieldFocused) {
  key(Qt::Key_Z);
  keyToFocus(Qt::Key_Down);
  TEdit* field = f().Ed_Zeit_erlaubt_Ph1;
  ASSERT_EQ(QApplication::focusWidget(), field);
  // Any evaluation of the settings would now show the error box.
  field->selectAll();
  field->insert("ab:30");

  BoxAnswers answers({});
  closeClock();
  QCoreApplication::processEvents();
  EXPECT_EQ(answers.seen(), 0);
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}
