// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/time_text.h"

#include <cstdlib>
#include <limits>

#include "core/convert.h"

QString secondsToTimeText(std::int32_t seconds) {
  // Division truncates toward zero; the sign is written once, in front.
  const std::int64_t v = seconds;
  // The value is widened first so that even the lowest 32-bit number has a magnitude: -2147483648
  // becomes "-35791394:08".
  const std::int64_t magnitude = std::llabs(v);
  const std::int64_t minutes = magnitude / 60;
  const std::int64_t rest = magnitude % 60;
  QString text;
  text.reserve(8);
  if (v < 0) text += QLatin1Char('-');
  text += QString::number(minutes);
  text += QLatin1Char(':');
  if (rest < 10) text += QLatin1Char('0');
  text += QString::number(rest);
  return text;
}

int countChar(const QString& text, QChar c) {
  return int(text.count(c));
}

QString trimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  // An all-blank text moves first up to last, so the second loop stops at once and the result is
  // empty.
  while (first < last && text[first].unicode() <= u' ')
    ++first;
  while (last > first && text[last - 1].unicode() <= u' ')
    --last;
  return text.mid(first, last - first);
}

std::int32_t timeTextSeconds(const QString& trimmed) {
  const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
  // Only the first colon splits: "1:2:3" leaves "2:3" as the seconds, which is no number and
  // throws.
  QString minutesPart = colon < 0 ? QString() : trimmed.left(colon);
  QString secondsPart = colon < 0 ? trimmed : trimmed.mid(colon + 1);
  if (minutesPart.isEmpty()) minutesPart = QStringLiteral("0");
  if (secondsPart.isEmpty()) secondsPart = QStringLiteral("0");
  const std::int64_t minutes = StrToInt(minutesPart);
  const std::int64_t secs = StrToInt(secondsPart);
  // "-1:05" is minus one minute and five seconds, as the formatter writes it.
  const bool negative = trimBlanks(minutesPart).startsWith(QLatin1Char('-'));
  // The sign is read from the text because "-0" converts to 0: "-0:30" gives 0 - 30 = -30. Seconds
  // may pass 59, so "1:90" gives 150.
  const std::int64_t total = minutes * 60 + (negative ? -secs : secs);
  // The 64-bit total cannot wrap before this test: "35791395:00" is 2147483700, above the 32-bit
  // maximum, and throws.
  if (total < std::numeric_limits<std::int32_t>::min() ||
      total > std::numeric_limits<std::int32_t>::max())
    throw EConvertError(trimmed);
  return static_cast<std::int32_t>(total);
}
