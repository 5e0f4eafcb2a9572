// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <limits>

#include "core/move_record.h"
#include "support/clock_fixture.h"

// A record at the edge of the 32-bit range, taken back in the running clock.

namespace {
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
}  // namespace

// An hourglass time of 2147483647 seconds: after one tick Black's remaining time wraps to the
// smallest 32-bit value, whose record field loses its sign. Taking back to that record
// restores it.
class RecordAtTheEdge : public ClockTest {};

TEST_F(RecordAtTheEdge, TakeBackRestoresARemainingTimeThatWrappedToTheSmallestValue) {
  key(Qt::Key_Z);
  TEdit* hourglass = f().Ed_Sanduhr__Zeitvorgabe;
  for (int i = 0; i < 11; ++i)
    keyToFocus(Qt::Key_Down);
  ASSERT_EQ(QApplication::focusWidget(), hourglass);
  hourglass->selectAll();
  typeToFocus("35791394:07");
  keyToFocus(Qt::Key_Return);
  ASSERT_EQ(s().Sanduhr_Zeit, kMax);
  ASSERT_EQ(s().Sanduhr_aktiv, 1);
  QTest::mouseClick(f().Bt_Zeitvorgaben_Ende, Qt::LeftButton);
  ASSERT_TRUE(f().KeyPreview);

  move();                 // White to move, both with 35791394:07
  tick(f().Time_gesamt);  // White 35791394:06, Black one second more: wrapped
  move();                 // Black to move; this record holds the wrapped time
  ASSERT_EQ(s().Rest_schwarz, kMin);
  ASSERT_EQ(f().Ed_Rue->text().mid(80, 10), "2147483648");

  key(Qt::Key_R);
  BoxAnswers answers({QMessageBox::Ok});
  QTest::mouseClick(f().Bt_Spiel_zuruecksetzen, Qt::LeftButton);

  EXPECT_EQ(answers.texts(), QStringList{"Setzen Sie nun das Spiel mit der Leertaste fort!\r\n\r\n"
                                         "Schwarz zieht!    Zug: 1 -> Zeit: 0:01"});
  EXPECT_EQ(s().Rest_schwarz, kMin);
  EXPECT_EQ(s().Rest_weiss, kMax - 1);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_EQ(f().BtStart->text(), "Schwarz zieht!  -> [Leertaste]");
  const std::pair<TLabel*, const char*> labels[] = {
      {f().Lb_Rest_weiss_gross, "35791394:06"},
      {f().Lb_Restzeit_weiss_klein, "35791394:06"},
      {f().Lb_Rest_schwarz_gross, ":-("},
      {f().Lb_Restzeit_schwarz_klein, ":-("},
      {f().Lb_Spieldauer_gesamt_gross, "0:01"},
      {f().Lb_Zuege_gross, "1"},
      {f().L_weiss_ges1, "0:01"},
      {f().L_schwa_ges1, "0:00"},
      {f().Lb_Spielzeit_aktuell_proZug_weiss, "0:00"},
      {f().Lb_Spielzeit_aktuell_proZug_schwarz, "0:00"},
  };
  for (const auto& [label, text] : labels)
    EXPECT_EQ(label->text(), text) << label->objectName().toStdString();
  EXPECT_FALSE(f().Time_gesamt->isActive());
  EXPECT_FALSE(f().Timer_zug->isActive());
}
