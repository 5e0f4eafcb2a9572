// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <limits>

#include "core/convert.h"
#include "support/clock_fixture.h"

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
const QString kOneColonOnly = QStringLiteral("Die Eingabe darf nur 1 Doppelpunkt enthalten!");
}  // namespace

using TimeText = ClockTest;

// Every typed text yields its seconds and is replaced by its normalised form; more than one
// colon is answered with a notice and counts as "00:00".
TEST_F(TimeText, TypedTextsGiveSecondsAndNormalisedText) {
  struct Case {
    const char* typed;
    std::int32_t seconds;
    const char* after;
    bool colonNotice;
  };
  const Case cases[] = {
      {"", 0, "0:00", false},
      {":", 0, "0:00", false},
      {"0", 0, "0:00", false},
      {"5", 5, "0:05", false},
      {"90", 90, "1:30", false},
      {"007", 7, "0:07", false},
      {"120", 120, "2:00", false},
      {"3600", 3600, "60:00", false},
      {"5:", 300, "5:00", false},
      {":30", 30, "0:30", false},
      {"1:5", 65, "1:05", false},
      {"0:9", 9, "0:09", false},
      {"1:75", 135, "2:15", false},
      {"1:60", 120, "2:00", false},
      {"00:00", 0, "0:00", false},
      {"30:00", 1800, "30:00", false},
      {"90:00", 5400, "90:00", false},
      {"125:7", 7507, "125:07", false},
      {"1:2:3", 0, "0:00", true},
      {"::", 0, "0:00", true},
      // Pasted texts: blanks and control characters around the text are dropped.
      {" 5:30 ", 330, "5:30", false},
      {"\t42\n", 42, "0:42", false},
      // The largest values that fit 32 bits, typed as seconds or as minutes.
      {"2147483647", kMax, "35791394:07", false},
      {"35791394:07", kMax, "35791394:07", false},
      // A pasted minus sign gives a negative value, written with a leading minus.
      {"-65", -65, "-1:05", false},
      {"-5", -5, "-0:05", false},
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

// A text that cannot be converted ends the parsing with a conversion failure: the caller's text
// holds the trimmed text, its seconds keep their old value, and the failure names the text.
TEST_F(TimeText, UnconvertibleTextFailsAndKeepsTheOldSeconds) {
  struct Case {
    const char* typed;
    const char* textAfter;
    const char* failingText;
  };
  const Case cases[] = {
      {"ab:30", "ab:30", "ab"},
      {" ab:30 ", "ab:30", "ab"},
      {"5:3x", "5:3x", "3x"},
      {"99999999999", "99999999999", "99999999999"},
      {"1:99999999999", "1:99999999999", "99999999999"},
      // Totals beyond 32 bits are refused as a whole.
      {"35791394:08", "35791394:08", "35791394:08"},
      {"35791395:00", "35791395:00", "35791395:00"},
      {"-35791395:00", "-35791395:00", "-35791395:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    QString text = QString::fromUtf8(c.typed);
    std::int32_t seconds = 4711;
    try {
      f().Zeit_Input(text, seconds);
      ADD_FAILURE() << "no conversion failure";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("\"%1\" is an invalid integer").arg(c.failingText));
    }
    EXPECT_EQ(text, QString::fromUtf8(c.textAfter));
    EXPECT_EQ(seconds, 4711);
  }
}

TEST_F(TimeText, SecondsAreWrittenAsMinutesAndTwoDigitSeconds) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0:00"},
      {5, "0:05"},
      {59, "0:59"},
      {60, "1:00"},
      {3599, "59:59"},
      {3600, "60:00"},
      {999, "16:39"},
      {7200, "120:00"},
      {kMax, "35791394:07"},
      // Negative values: truncated toward zero, the sign in front.
      {-5, "-0:05"},
      {-60, "-1:00"},
      {-65, "-1:05"},
      {kMin, "-35791394:08"},
  };
  for (const auto& [seconds, expected] : cases) {
    QString text = QStringLiteral("stale");
    f().Sek_Anzeige(seconds, text);
    EXPECT_EQ(text, QString::fromUtf8(expected)) << seconds;
  }
}

// What the clock writes, it reads back unchanged, negative values included: a settings field
// shows the normalised text and is read again at every reading of the settings.
TEST_F(TimeText, FormattedTextReadsBackToTheSameValue) {
  std::vector<std::int32_t> values;
  for (std::int32_t v = 0; v <= 4000; ++v)
    values.push_back(v);
  for (std::int32_t v : {59999, 60000, 359999, 1234567, kMax - 60, kMax - 1, kMax})
    values.push_back(v);
  for (std::int32_t v : {-1, -5, -59, -60, -65, -3599, -3600, kMin + 1, kMin})
    values.push_back(v);
  for (std::int32_t v : values) {
    QString formatted;
    f().Sek_Anzeige(v, formatted);
    QString text = formatted;
    std::int32_t seconds = 0;
    try {
      f().Zeit_Input(text, seconds);
    } catch (const EConvertError& e) {
      ADD_FAILURE() << v << ": " << e.what();
      continue;
    }
    EXPECT_EQ(seconds, v) << formatted.toStdString();
    EXPECT_EQ(text, formatted) << v;
  }
}

TEST_F(TimeText, ColonsAreCountedPerPosition) {
  struct Case {
    const char* text;
    char c;
    int count;
  };
  const Case cases[] = {
      {"1:2:3", ':', 2}, {"::", ':', 2},  {":", ':', 1},     {"", ':', 0},
      {"130", ':', 0},   {"a:a", 'a', 2}, {"30:00", '0', 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(f().Doppelpunkt_Zeichen(QString::fromUtf8(c.text), QLatin1Char(c.c)), c.count)
        << c.text << " / " << c.c;
}
