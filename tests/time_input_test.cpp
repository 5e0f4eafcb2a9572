// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>

#include "core/convert.h"
#include "support/clock_fixture.h"

// The window's time input on top of the pure time texts (tests/pure/time_text_test.cpp): the
// notice for a second colon, and what a failed reading leaves behind.
namespace {
const QString kOneColonOnly = QStringLiteral("Die Eingabe darf nur 1 Doppelpunkt enthalten!");
}  // namespace

using TimeInput = ClockTest;

// A typed text is replaced by its normalised form; more than one colon is answered with a
// notice and counts as "00:00".
TEST_F(TimeInput, TypedTextsGiveSecondsAndNormalisedText) {
  struct Case {
    const char* typed;
    std::int32_t seconds;
    const char* after;
    bool colonNotice;
  };
  const Case cases[] = {
      {"", 0, "0:00", false},       {"1:75", 135, "2:15", false}, {" 5:30 ", 330, "5:30", false},
      {"-65", -65, "-1:05", false}, {"1:2:3", 0, "0:00", true},   {"::", 0, "0:00", true},
      {"1:2:3:4", 0, "0:00", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    QString text = QString::fromUtf8(c.typed);
    std::int32_t seconds = -1;
    BoxAnswers answers({QMessageBox::Ok});
    f().Zeit_Input(text, seconds);
    EXPECT_EQ(seconds, c.seconds);
    EXPECT_EQ(text, QString::fromUtf8(c.after));
    EXPECT_EQ(answers.texts(), c.colonNotice ? QStringList{kOneColonOnly} : QStringList{});
  }
}

// A failed reading leaves the trimmed text in the caller's text and its seconds untouched.
TEST_F(TimeInput, UnconvertibleTextKeepsTheTrimmedTextAndTheOldSeconds) {
  for (const char* typed : {" ab:30 ", "35791394:08"}) {
    SCOPED_TRACE(typed);
    QString text = QString::fromUtf8(typed);
    std::int32_t seconds = 4711;
    EXPECT_THROW(f().Zeit_Input(text, seconds), EConvertError);
    EXPECT_EQ(text, QString::fromUtf8(typed).trimmed());
    EXPECT_EQ(seconds, 4711);
  }
}

TEST_F(TimeInput, SecondsAreShownWithTheirSign) {
  for (const auto& [seconds, expected] :
       {std::pair<std::int32_t, const char*>{90, "1:30"}, {-65, "-1:05"}}) {
    QString text = QStringLiteral("stale");
    f().Sek_Anzeige(seconds, text);
    EXPECT_EQ(text, QString::fromUtf8(expected)) << seconds;
  }
  EXPECT_EQ(f().Doppelpunkt_Zeichen(QStringLiteral("1:2:3"), u':'), 2);
}
