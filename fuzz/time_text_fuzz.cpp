// SPDX-License-Identifier: GPL-3.0-or-later
// Any text through the time-text reader: it converts or reports a conversion failure, and
// what the formatter writes for a value reads back as that value.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "check.h"
#include "core/convert.h"
#include "core/time_text.h"

namespace {
bool isTimeText(const QString& t) {
  qsizetype i = t.startsWith(QLatin1Char('-')) ? 1 : 0;
  const qsizetype colon = t.indexOf(QLatin1Char(':'));
  if (colon <= i || colon != t.size() - 3) return false;
  for (; i < t.size(); ++i)
    if (i != colon && !t[i].isDigit()) return false;
  return t[colon + 1] <= QLatin1Char('5');
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString trimmed = trimBlanks(text);
  FUZZ_CHECK(trimBlanks(trimmed) == trimmed);
  FUZZ_CHECK(countChar(text, QLatin1Char(':')) <= text.size());
  std::int32_t seconds = 0;
  try {
    seconds = timeTextSeconds(trimmed);
  } catch (const EConvertError& e) {
    FUZZ_CHECK(e.message().endsWith(QStringLiteral("\" is an invalid integer")));
    return 0;
  }
  const QString written = secondsToTimeText(seconds);
  FUZZ_CHECK(isTimeText(written));
  FUZZ_CHECK(timeTextSeconds(written) == seconds);
  return 0;
}
