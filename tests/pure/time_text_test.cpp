// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/convert.h"
#include "core/time_text.h"
#include "support/print.h"

// The clock's time texts as functions: what a typed text is worth, how seconds are written,
// and that the two agree.
namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A typed text as the settings fields read it: trimmed, then converted.
std::int32_t typedSeconds(const char* typed) {
  return timeTextSeconds(trimBlanks(QString::fromUtf8(typed)));
}
}  // namespace

// Every typed text yields its seconds, written back in its normalised form.
TEST(TimeText, TypedTextsGiveSecondsAndNormalisedText) {
  struct Case {
    const char* typed;
    std::int32_t seconds;
    const char* after;
  };
  const Case cases[] = {
      {"", 0, "0:00"},
      {":", 0, "0:00"},
      {"0", 0, "0:00"},
      {"5", 5, "0:05"},
      {"90", 90, "1:30"},
      {"007", 7, "0:07"},
      {"120", 120, "2:00"},
      {"3600", 3600, "60:00"},
      {"5:", 300, "5:00"},
      {":30", 30, "0:30"},
      {"1:5", 65, "1:05"},
      {"0:9", 9, "0:09"},
      {"1:75", 135, "2:15"},
      {"1:60", 120, "2:00"},
      {"00:00", 0, "0:00"},
      {"30:00", 1800, "30:00"},
      {"90:00", 5400, "90:00"},
      {"125:7", 7507, "125:07"},
      // Pasted texts: blanks and control characters around the text are dropped.
      {" 5:30 ", 330, "5:30"},
      {"\t42\n", 42, "0:42"},
      // The largest values that fit 32 bits, typed as seconds or as minutes.
      {"2147483647", kMax, "35791394:07"},
      {"35791394:07", kMax, "35791394:07"},
      // A pasted minus sign gives a negative value, written with a leading minus; before the
      // minutes it applies to the seconds too.
      {"-65", -65, "-1:05"},
      {"-5", -5, "-0:05"},
      {"-1:05", -65, "-1:05"},
      {"-0:30", -30, "-0:30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::int32_t seconds = typedSeconds(c.typed);
    EXPECT_EQ(seconds, c.seconds);
    EXPECT_EQ(secondsToTimeText(seconds), QString::fromUtf8(c.after));
  }
}

// A text that cannot be converted ends the reading with a conversion failure that names the
// part that failed, or the whole text for a total beyond 32 bits.
TEST(TimeText, UnconvertibleTextFailsNamingTheText) {
  struct Case {
    const char* typed;
    const char* failingText;
  };
  const Case cases[] = {
      {"ab:30", "ab"},
      {" ab:30 ", "ab"},
      {"5:3x", "3x"},
      {"1:2:3", "2:3"},
      {"99999999999", "99999999999"},
      {"1:99999999999", "99999999999"},
      // Totals beyond 32 bits are refused as a whole.
      {"35791394:08", "35791394:08"},
      {"35791395:00", "35791395:00"},
      {"-35791395:00", "-35791395:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    try {
      typedSeconds(c.typed);
      ADD_FAILURE() << "no conversion failure";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("\"%1\" is an invalid integer").arg(c.failingText));
    }
  }
}

TEST(TimeText, SecondsAreWrittenAsMinutesAndTwoDigitSeconds) {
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
    EXPECT_EQ(secondsToTimeText(seconds), QString::fromUtf8(expected)) << seconds;
  }
}

// What the clock writes, it reads back unchanged, negative values included: a settings field
// shows the normalised text and is read again at every reading of the settings.
TEST(TimeText, FormattedTextReadsBackToTheSameValue) {
  std::vector<std::int32_t> values;
  for (std::int32_t v = 0; v <= 4000; ++v)
    values.push_back(v);
  for (std::int32_t v : {59999, 60000, 359999, 1234567, kMax - 60, kMax - 1, kMax})
    values.push_back(v);
  for (std::int32_t v : {-1, -5, -59, -60, -65, -3599, -3600, kMin + 1, kMin})
    values.push_back(v);
  for (std::int32_t v : values) {
    const QString formatted = secondsToTimeText(v);
    std::int32_t seconds = 0;
    try {
      seconds = timeTextSeconds(formatted);
    } catch (const EConvertError& e) {
      ADD_FAILURE() << v << ": " << e.what();
      continue;
    }
    EXPECT_EQ(seconds, v) << formatted.toStdString();
    EXPECT_EQ(secondsToTimeText(seconds), formatted) << v;
  }
}

TEST(TimeText, ColonsAreCountedPerPosition) {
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
    EXPECT_EQ(countChar(QString::fromUtf8(c.text), QLatin1Char(c.c)), c.count)
        << c.text << " / " << c.c;
}
