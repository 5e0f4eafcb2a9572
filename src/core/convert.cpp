// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/convert.h"

// Parses decimal text into a signed 32-bit number and throws EConvertError, which quotes the text,
// for anything else.
EConvertError::EConvertError(QString text)
    : message_(QStringLiteral("\"%1\" is an invalid integer").arg(text)),
      what_(message_.toStdString()) {}

std::int32_t StrToInt(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i] == QLatin1Char(' '))
    ++i;
  bool negative = false;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  if (i == n) throw EConvertError(text);
  std::int64_t value = 0;
  // The negative side reaches one further, so -2147483648 is accepted.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  for (; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') throw EConvertError(text);
    value = value * 10 + (c - u'0');
    // Checked after each digit, so the 64-bit value itself cannot overflow on long input.
    if (value > limit) throw EConvertError(text);
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}
