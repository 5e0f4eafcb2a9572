// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/move_record.h"

// The record of the first press of a default game, as text and as values.
inline const QString kFirstRecord = QStringLiteral(
    "    1    1    0    0         0         0         0      1800      1800      1800      1800"
    "         0");
inline const MoveRecord kFirst{1, 1, 0, 0, 0, 0, 0, 1800, 1800, 1800, 1800, 0};

// The record text with the columns from `column` (counted from 1) replaced by `part`.
inline QString patched(QString text, int column, const QString& part) {
  return text.replace(column - 1, part.size(), part);
}
