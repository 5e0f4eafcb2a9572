// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdint>
#include <limits>

#include "history/move_record.h"
#include "support/clock_fixture.h"
#include "toolkit/convert.h"

// Records at the edge of the 32-bit range: what the clock writes always reads back.

namespace {
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A value written into a 10-character field (Rest_weiss) or a 5-character one (Zugnummer)
// of a record, and read back.
std::int32_t throughWideField(std::int32_t v) {
  MoveRecord r;
  r.Rest_weiss = v;
  return parseRecord(buildRecord(r)).Rest_weiss;
}
std::int32_t throughNarrowField(std::int32_t v) {
  MoveRecord r;
  r.Zugnummer = v;
  return parseRecord(buildRecord(r)).Zugnummer;
}

// A record whose field 10 (columns 71-80) holds `field`, every other field 0.
QString recordWithField10(const QString& field) {
  return buildRecord(MoveRecord{}).replace(70, 10, field);
}
}  // namespace

TEST(RecordEdges, WrittenValuesReadBackExactlyWithinTheFieldAndWithoutFailureBeyondIt) {
  struct Case {
    std::int32_t value;
    std::int32_t wide;    // read back from a 10-character field
    std::int32_t narrow;  // read back from a 5-character field
  };
  const Case cases[] = {
      {0, 0, 0},
      {-1, -1, -1},
      {99999, 99999, 99999},
      {-9999, -9999, -9999},
      {100000, 100000, 0},      // the 5-character field keeps "00000"
      {123456, 123456, 23456},  // ... and "23456"
      {-10000, -10000, 10000},  // the sign is the first character dropped
      {-999999999, -999999999, 99999},
      {kMax, kMax, 83647},
      {-1000000000, 1000000000, 0},  // "1000000000": the 10-character field loses the sign
      {kMin + 1, kMax, 83647},
      {kMin, kMin, 83648},  // "2147483648", the one field without a sign that is no 32-bit number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(throughWideField(c.value), c.wide);
    EXPECT_EQ(throughNarrowField(c.value), c.narrow);
  }
}

TEST(RecordEdges, OnlyTheWrittenFormOfTheSmallestValueReadsBeyondTheRange) {
  EXPECT_EQ(parseRecord(recordWithField10("2147483648")).Rest_weiss, kMin);
  EXPECT_EQ(parseRecord(recordWithField10(" 123456789")).Rest_weiss, 123456789);
  // Edited fields beyond the 32-bit range stay conversion failures.
  for (const char* field : {"2147483649", "4294967296", "9999999999"})
    EXPECT_THROW(parseRecord(recordWithField10(QString::fromLatin1(field))), EConvertError)
        << field;
}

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
