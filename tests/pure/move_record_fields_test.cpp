// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "core/convert.h"
#include "core/move_record.h"
#include "support/print.h"
#include "support/records.h"

namespace {
// kMax has ten digits and just fills a ten-character field; kMin needs eleven characters with its
// sign.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
}  // namespace

// --- field formatting ------------------------------------------------------------------------

TEST(MoveRecordFields, NumbersAreRightAlignedAndCutToTheirLastCharacters) {
  struct Case {
    std::int32_t value;
    const char* five;
    const char* ten;
  };
  // -9999 just fits five characters; -10000 has six, so the cut takes its sign. In ten characters
  // the same step lies between -999999999 and -1000000000.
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
  // A record is four fields of five characters, then eight of ten, 100 in all, with no separators.
  // Field 10 therefore starts at offset 4 * 5 + 5 * 10 = 70, where the negative time is looked up
  // below.
  EXPECT_EQ(buildRecord(kFirst), kFirstRecord);
  EXPECT_EQ(buildRecord({1, 2, 1, 0, 7, 7, 0, 1800, 1800, 1793, 1800, 0}),
            QStringLiteral("    1    2    1    0         7         7         0      1800      1800"
                           "      1793      1800         0"));
  // A negative remaining time keeps its sign: seven blanks and "-50" in field 10.
  EXPECT_EQ(buildRecord({3, 1, 2, 2, 0, 0, 0, 0, 0, -50, 0, 0}).mid(70, 10),
            QStringLiteral("       -50"));
}

TEST(MoveRecordFields, EveryValueWithinItsFieldReadsBackUnchanged) {
  // These include the widest values that still fit: 99999 and -9999 in five characters, kMax and
  // -999999999 in ten.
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
    // Fields are found by position alone, so one of the wrong width would shift all those behind
    // it.
    EXPECT_EQ(text.size(), kRecordLength);
    EXPECT_EQ(parseRecord(text), r);
  }
}

TEST(MoveRecordFields, ValuesTooLongForTheirFieldReadBackCut) {
  MoveRecord r = kFirst;
  r.Zugnummer = 123456;
  r.Rest_weiss = -1000000000;
  r.Zuege_schwarz = -10000;
  // What the cut leaves is still a number, so parseRecord does not throw: the loss is silent, and
  // a negative time comes back positive.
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
  // Positions given to patched count from 1: field 5 starts at 21, field 8 at 51, field 12 at 91.
  // Cut to 60 characters, the text ends with field 8, so field 9 is read as empty. In the last
  // case neither "Ed_Ru" nor the leftover "e" is a number; the failure names the first.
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
      // Reached only when parseRecord returns, so a text it wrongly accepts fails the test.
      ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("\"%1\" is an invalid integer").arg(c.field));
    }
  }
}

TEST(MoveRecordFields, HistoryLineNamesTheMoveTheSideToMoveAndTheGameTime) {
  EXPECT_EQ(historyLine(1, 1, "0:00"), QStringLiteral("Zug:    1 -> Weiss     (0:00)"));
  // 4 characters for "Zug:", 5 for the number, 4 for the arrow, 10 for "Weiss" with its five
  // blanks and 6 for the time. "Schwarz" with its blank takes 8, so its time starts two characters
  // earlier.
  EXPECT_EQ(historyLine(1, 1, "0:00").size(), 29);
  EXPECT_EQ(historyLine(1, 2, "0:07"), QStringLiteral("Zug:    1 -> Schwarz (0:07)"));
  // The move number is cut as in the record's five-character fields: 123456 shows as 23456.
  EXPECT_EQ(historyLine(123456, 2, "90:00"), QStringLiteral("Zug:23456 -> Schwarz (90:00)"));
}
