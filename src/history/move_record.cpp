#include "history/move_record.h"

#include <array>
#include <limits>

#include "engine/spielstand.h"
#include "toolkit/convert.h"

namespace {
// Field widths in record order; the first four are move counters, the rest times.
constexpr std::array<int, 12> kWidths = {5, 5, 5, 5, 10, 10, 10, 10, 10, 10, 10, 10};

std::array<std::int32_t*, 12> fieldsOf(MoveRecord& r) {
  return {&r.Zugnummer,       &r.Am_Zug,       &r.Zuege_weiss,    &r.Zuege_schwarz,
          &r.Spieldauer,      &r.Gesamt_weiss, &r.Gesamt_schwarz, &r.Erlaubt_weiss,
          &r.Erlaubt_schwarz, &r.Rest_weiss,   &r.Rest_schwarz,   &r.Bronstein_Rest};
}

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
  return fixedField(QString::number(value), 5, u' ');
}
QString Integer10(std::int32_t value) {
  return fixedField(QString::number(value), 10, u' ');
}

MoveRecord recordOf(const Spielstand& s) {
  return {s.Zugnummer,       s.Am_Zug,       s.Zuege_weiss,    s.Zuege_schwarz,
          s.Spieldauer,      s.Gesamt_weiss, s.Gesamt_schwarz, s.Erlaubt_weiss,
          s.Erlaubt_schwarz, s.Rest_weiss,   s.Rest_schwarz,   s.Bronstein_Rest};
}

void assignRecord(Spielstand& s, const MoveRecord& r) {
  s.Zugnummer = r.Zugnummer;
  s.Am_Zug = r.Am_Zug;
  s.Zuege_weiss = r.Zuege_weiss;
  s.Zuege_schwarz = r.Zuege_schwarz;
  s.Spieldauer = r.Spieldauer;
  s.Gesamt_weiss = r.Gesamt_weiss;
  s.Gesamt_schwarz = r.Gesamt_schwarz;
  s.Erlaubt_weiss = r.Erlaubt_weiss;
  s.Erlaubt_schwarz = r.Erlaubt_schwarz;
  s.Rest_weiss = r.Rest_weiss;
  s.Rest_schwarz = r.Rest_schwarz;
  s.Bronstein_Rest = r.Bronstein_Rest;
}

QString buildRecord(const MoveRecord& r) {
  MoveRecord copy = r;
  const auto fields = fieldsOf(copy);
  QString text;
  text.reserve(kRecordLength);
  for (std::size_t i = 0; i < fields.size(); ++i)
    text += fixedField(QString::number(*fields[i]), kWidths[i], u' ');
  return text;
}

MoveRecord parseRecord(const QString& text) {
  MoveRecord r;
  const auto fields = fieldsOf(r);
  qsizetype column = 0;
  // Converts every field before the caller sees any value: a failure leaves nothing half-read.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    *fields[i] = readField(text.mid(column, kWidths[i]));
    column += kWidths[i];
  }
  return r;
}

QString historyLine(std::int32_t zugnummer, std::int32_t amZug, const QString& spieldauerText) {
  QString side;
  if (amZug == 1)
    side = QStringLiteral("Weiss     (");
  else if (amZug == 2)
    side = QStringLiteral("Schwarz (");
  else
    side = QStringLiteral("--------(");  // only after a pause that outlived a reset
  return QStringLiteral("Zug:") + Integer5(zugnummer) + QStringLiteral(" -> ") + side +
         spieldauerText + QStringLiteral(")");
}
