// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/move_record.h"

#include <limits>

#include "core/convert.h"

namespace {
constexpr int kCounterWidth = 5;
constexpr int kTimeWidth = 10;

// The record's fields in record order with their widths: four move counters, then eight times.
struct RecordField {
  std::int32_t MoveRecord::*value;
  int width;
};
constexpr RecordField kRecordFields[] = {
    {&MoveRecord::Zugnummer, kCounterWidth},    {&MoveRecord::Am_Zug, kCounterWidth},
    {&MoveRecord::Zuege_weiss, kCounterWidth},  {&MoveRecord::Zuege_schwarz, kCounterWidth},
    {&MoveRecord::Spieldauer, kTimeWidth},      {&MoveRecord::Gesamt_weiss, kTimeWidth},
    {&MoveRecord::Gesamt_schwarz, kTimeWidth},  {&MoveRecord::Erlaubt_weiss, kTimeWidth},
    {&MoveRecord::Erlaubt_schwarz, kTimeWidth}, {&MoveRecord::Rest_weiss, kTimeWidth},
    {&MoveRecord::Rest_schwarz, kTimeWidth},    {&MoveRecord::Bronstein_Rest, kTimeWidth},
};

constexpr int widthOfAllFields() {
  int sum = 0;
  for (const RecordField& f : kRecordFields)
    sum += f.width;
  return sum;
}
static_assert(widthOfAllFields() == kRecordLength, "the fields must fill the record exactly");

// One field of a record. The smallest 32-bit value is the one that a 10-character field
// cannot hold with its sign: it is written as "2147483648" and must read back as itself.
// Every other text converts as usual, so an edited field beyond 32 bits still fails.
std::int32_t readField(const QString& field) {
  if (field == QLatin1String("2147483648")) return std::numeric_limits<std::int32_t>::min();
  return StrToInt(field);
}
}  // namespace

QString fixedField(const QString& text, int width, QChar fill) {
  if (text.size() >= width) return text.right(width);
  return QString(width - text.size(), fill) + text;
}

QString Integer5(std::int32_t value) {
  return fixedField(QString::number(value), kCounterWidth, u' ');
}
QString Integer10(std::int32_t value) {
  return fixedField(QString::number(value), kTimeWidth, u' ');
}

QString buildRecord(const MoveRecord& r) {
  QString text;
  text.reserve(kRecordLength);
  for (const RecordField& f : kRecordFields)
    text += fixedField(QString::number(r.*f.value), f.width, u' ');
  return text;
}

MoveRecord parseRecord(const QString& text) {
  MoveRecord r;
  qsizetype column = 0;
  // Converts every field before the caller sees any value: a failure leaves nothing half-read.
  for (const RecordField& f : kRecordFields) {
    r.*f.value = readField(text.mid(column, f.width));
    column += f.width;
  }
  return r;
}

QString historyLine(std::int32_t zugnummer, std::int32_t amZug, const QString& spieldauerText) {
  QString side;
  if (amZug == kWeiss)
    side = QStringLiteral("Weiss     (");
  else if (amZug == kSchwarz)
    side = QStringLiteral("Schwarz (");
  else
    side = QStringLiteral("--------(");  // only after a pause that outlived a reset
  return QStringLiteral("Zug:") + Integer5(zugnummer) + QStringLiteral(" -> ") + side +
         spieldauerText + QStringLiteral(")");
}
