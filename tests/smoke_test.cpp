// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/clock_fixture.h"

using Smoke = ClockTest;

TEST_F(Smoke, FirstPressStartsWhiteAndRecordsIt) {
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), "30:00");
  key(Qt::Key_Space);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_EQ(f().ListBo->line(0), "Zug:    1 -> Weiss     (0:00)");
  // This must exist before N is pressed, since the key call returns only once the question is
  // answered; No keeps the running game.
  BoxAnswers answers({QMessageBox::No});
  key(Qt::Key_N);
  EXPECT_EQ(answers.texts(), QStringList{"Wollen Sie ein neues Spiel vorbereiten?"});
  EXPECT_EQ(s().Am_Zug, 1);
}
