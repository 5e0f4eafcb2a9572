// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "core/spielstand.h"

// A number right-aligned in a field of `width` characters, filled on the left with `fill`;
// a longer text keeps only its last `width` characters.
QString fixedField(const QString& text, int width, QChar fill);
QString Integer5(std::int32_t value);
QString Integer10(std::int32_t value);

inline constexpr int kRecordLength = 100;

// The recorded part of the game state, and the game state with a record's values put back.
inline MoveRecord recordOf(const Spielstand& s) {
  return s;
}
inline void assignRecord(Spielstand& s, const MoveRecord& r) {
  static_cast<MoveRecord&>(s) = r;
}

// The 100-character record: four fields of 5 and eight of 10 characters.
QString buildRecord(const MoveRecord& r);
// Reads a record back; throws EConvertError at the first field that is no number.
MoveRecord parseRecord(const QString& text);
// "Zug:    1 -> Weiss     (0:00)": move number, side to move, game time.
QString historyLine(std::int32_t zugnummer, std::int32_t amZug, const QString& spieldauerText);
