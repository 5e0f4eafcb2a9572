// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// The clock's one way of writing a duration: minutes, a colon, two-digit seconds ("1:30",
// "90:00"); never hours. Negative values carry a leading minus ("-1:05").
QString secondsToTimeText(std::int32_t seconds);

// What a time field answers to a text with more than one colon.
inline QString oneColonOnlyText() {
  return QStringLiteral("Die Eingabe darf nur 1 Doppelpunkt enthalten!");
}

// Number of positions of `text` that hold `c`.
int countChar(const QString& text, QChar c);

// `text` without leading and trailing blanks and control characters.
QString trimBlanks(const QString& text);

// Seconds of a trimmed time text: without a colon it is seconds; before the first colon stand
// minutes, and a minus before the minutes applies to the seconds too; an empty part counts as 0.
// Throws EConvertError for a part that is no 32-bit decimal number, and for a total outside the
// 32-bit range (with the whole text).
std::int32_t timeTextSeconds(const QString& trimmed);
