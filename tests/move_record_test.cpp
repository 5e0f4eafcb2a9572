// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <limits>

#include "history/move_record.h"
#include "support/clock_fixture.h"
#include "toolkit/convert.h"

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The record of the first press of a default game, and the one after White's 7-second move.
const QString kFirstRecord = QStringLiteral(
    "    1    1    0    0         0         0         0      1800      1800      1800      1800"
    "         0");
const MoveRecord kFirst{1, 1, 0, 0, 0, 0, 0, 1800, 1800, 1800, 1800, 0};

// The record text with the columns from `column` (counted from 1) replaced by `part`.
QString patched(QString text, int column, const QString& part) {
  return text.replace(column - 1, part.size(), part);
}
}  // namespace

// --- field formatting ------------------------------------------------------------------------

TEST(MoveRecordFields, NumbersAreRightAlignedAndCutToTheirLastCharacters) {
  struct Case {
    std::int32_t value;
    const char* five;
    const char* ten;
  };
  const Case cases[] = {
      {0, "    0", "         0"},          {7, "    7", "         7"},
      {1800, " 1800", "      1800"},       {99999, "99999", "     99999"},
      {123456, "23456", "    123456"},  // leading digit dropped
      {-50, "  -50", "       -50"},        {-9999, "-9999", "     -9999"},
      {-10000, "10000", "    -10000"},  // minus sign dropped with the leading character
      {-999999999, "99999", "-999999999"}, {-1000000000, "00000", "1000000000"},
      {kMax, "83647", "2147483647"},       {kMin, "83648", "2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Integer5(c.value), QString::fromLatin1(c.five));
    EXPECT_EQ(Integer10(c.value), QString::fromLatin1(c.ten));
  }
}

// --- the record --------------------------------------------------------------------------------

TEST(MoveRecordFields, KnownRecordsAreWrittenToTheCharacter) {
  EXPECT_EQ(buildRecord(kFirst), kFirstRecord);
  EXPECT_EQ(buildRecord({1, 2, 1, 0, 7, 7, 0, 1800, 1800, 1793, 1800, 0}),
            QStringLiteral("    1    2    1    0         7         7         0      1800      1800"
                           "      1793      1800         0"));
  // A negative remaining time keeps its sign: seven blanks and "-50" in field 10.
  EXPECT_EQ(buildRecord({3, 1, 2, 2, 0, 0, 0, 0, 0, -50, 0, 0}).mid(70, 10),
            QStringLiteral("       -50"));
}

TEST(MoveRecordFields, EveryValueWithinItsFieldReadsBackUnchanged) {
  const MoveRecord cases[] = {
      kFirst,
      {1, 2, 1, 0, 7, 7, 0, 1800, 1800, 1793, 1800, 0},
      {99999, 2, 99999, 99999, kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax},
      {-9999, 0, -9999, -9999, -999999999, -999999999, -999999999, -999999999, -999999999,
       -999999999, -999999999, -999999999},
      {1060, 1, 1059, 1059, 123456, 60000, 63456, 999, 999, -50, 999, 3},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const MoveRecord& r : cases) {
    const QString text = buildRecord(r);
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(text.size(), kRecordLength);
    EXPECT_EQ(parseRecord(text), r);
  }
}

TEST(MoveRecordFields, ValuesTooLongForTheirFieldReadBackCut) {
  MoveRecord r = kFirst;
  r.Zugnummer = 123456;
  r.Rest_weiss = -1000000000;
  r.Zuege_schwarz = -10000;
  const MoveRecord back = parseRecord(buildRecord(r));
  EXPECT_EQ(back.Zugnummer, 23456);
  EXPECT_EQ(back.Rest_weiss, 1000000000);
  EXPECT_EQ(back.Zuege_schwarz, 10000);
}

TEST(MoveRecordFields, TextsThatDoNotConvertFailWithTheFieldInTheMessage) {
  struct Case {
    const char* what;
    QString text;
    QString field;  // the text the failure names
  };
  const Case cases[] = {
      {"letter in field 7", patched(kFirstRecord, 48, "x"), "       x 0"},
      {"letter as the last character", patched(kFirstRecord, 100, "O"), "         O"},
      {"blank field 12", patched(kFirstRecord, 91, QString(10, u' ')), QString(10, u' ')},
      {"two signs", patched(kFirstRecord, 21, "       +-5"), "       +-5"},
      {"sign without digits", patched(kFirstRecord, 1, "    -"), "    -"},
      {"blank inside a number", patched(kFirstRecord, 51, "     18 00"), "     18 00"},
      {"beyond 32 bits", patched(kFirstRecord, 21, "2147483649"), "2147483649"},
      {"text ends inside field 12", kFirstRecord.left(95), "     "},
      {"text ends before field 9", kFirstRecord.left(60), ""},
      {"design text of the edit", "Ed_Rue", "Ed_Ru"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      parseRecord(c.text);
      ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("\"%1\" is an invalid integer").arg(c.field));
    }
  }
}

TEST(MoveRecordFields, HistoryLineNamesTheMoveTheSideToMoveAndTheGameTime) {
  EXPECT_EQ(historyLine(1, 1, "0:00"), QStringLiteral("Zug:    1 -> Weiss     (0:00)"));
  EXPECT_EQ(historyLine(1, 1, "0:00").size(), 29);
  EXPECT_EQ(historyLine(1, 2, "0:07"), QStringLiteral("Zug:    1 -> Schwarz (0:07)"));
  EXPECT_EQ(historyLine(123456, 2, "90:00"), QStringLiteral("Zug:23456 -> Schwarz (90:00)"));
}

// --- reading a record into the running clock ---------------------------------------------------

class MoveRecordWindow : public ClockTest {
 protected:
  // A game in progress: three presses, time used on both sides.
  void playSomeMoves() {
    move();
    tick(f().Time_gesamt, 7);
    tick(f().Timer_zug, 7);
    move();
    tick(f().Time_gesamt, 5);
    tick(f().Timer_zug, 5);
    move();
    tick(f().Time_gesamt, 2);
    tick(f().Timer_zug, 2);
  }
};

TEST_F(MoveRecordWindow, ARecordWithALetterInField7ChangesNoValue) {
  playSomeMoves();
  const MoveRecord before = recordOf(s());
  const std::int32_t phase = s().Spielphase;
  const std::int32_t zugzeitWeiss = s().Zugzeit_weiss;
  const QString restShown = f().Lb_Rest_weiss_gross->text();

  key(Qt::Key_P);  // the clocks stand still while the players look back

  // Every other field differs from the game, so a partial reading would show.
  const MoveRecord other{9, 2, 9, 8, 900, 400, 500, 60, 60, 30, 30, 1};
  const QString bad = patched(buildRecord(other), 48, "5x");
  ASSERT_EQ(bad.mid(40, 10), QStringLiteral("       5x0"));
  f().Ed_Rue->setText(bad);
  EXPECT_THROW(f().gemerkten_Spielstand_uebernehmen(), EConvertError);
  EXPECT_EQ(recordOf(s()), before);

  // Reached from a button's handler, the failure ends the handler and is reported; the program
  // goes on with the game as it was.
  f().Bt_Spiel_zuruecksetzen->OnClick = [this] { f().gemerkten_Spielstand_uebernehmen(); };
  BoxAnswers answers({QMessageBox::Ok});
  f().Bt_Spiel_zuruecksetzen->click();
  EXPECT_EQ(answers.texts(), QStringList{"\"       5x0\" is an invalid integer"});
  EXPECT_EQ(recordOf(s()), before);
  EXPECT_EQ(s().Spielphase, phase);
  EXPECT_EQ(s().Zugzeit_weiss, zugzeitWeiss);
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), restShown);
}

TEST_F(MoveRecordWindow, AWrittenRecordReadsBackIntoTheTwelveValuesOnly) {
  playSomeMoves();
  const QString first = f().ListBx->line(0);
  const std::int32_t zugzeitWeiss = s().Zugzeit_weiss;
  const std::int32_t zugzeitSchwarz = s().Zugzeit_schwarz;
  const QString spieldauerShown = f().Lb_Spieldauer_gesamt_gross->text();
  ASSERT_EQ(s().Spieldauer, 14);

  f().Ed_Rue->setText(first);
  f().gemerkten_Spielstand_uebernehmen();
  EXPECT_EQ(recordOf(s()), kFirst);
  EXPECT_EQ(buildRecord(recordOf(s())), first);
  // Per-move times are not part of a record, and the caller redraws.
  EXPECT_EQ(s().Zugzeit_weiss, zugzeitWeiss);
  EXPECT_EQ(s().Zugzeit_schwarz, zugzeitSchwarz);
  EXPECT_EQ(f().Lb_Spieldauer_gesamt_gross->text(), spieldauerShown);
}
