// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zeitverlauf.h"

#include <cstdlib>

#include "core/convert.h"
#include "core/int32.h"
#include "core/move_record.h"
#include "core/settings_table.h"

namespace {

bool isSide(std::int32_t side) {
  return side == kWeiss || side == kSchwarz;
}

// The records in the order they were made, each with the record the game stood at before it.
struct Verzweigung {
  QList<std::optional<MoveRecord>> records;  // nothing for a record that does not read
  QList<RecordKind> kinds;
  QList<int> before;  // -1 for the first
  int tip = -1;       // the record the game stands at
};

std::optional<MoveRecord> gelesen(const QString& record) {
  try {
    return parseRecord(record);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

Verzweigung verzweigungAus(const QList<JournalEvent>& events) {
  Verzweigung v;
  for (const JournalEvent& e : events) {
    if (e.kind == JournalKind::Ruecknahme) {
      if (e.index >= 0 && e.index < v.records.size()) v.tip = e.index;
      continue;
    }
    if (e.kind == JournalKind::Stand) continue;
    v.records.append(gelesen(e.record));
    v.kinds.append(e.kind == JournalKind::Korrektur ? RecordKind::Korrektur : RecordKind::Zug);
    v.before.append(v.tip);
    v.tip = int(v.records.size()) - 1;
  }
  return v;
}

// The records from the game's first to the one it stands at, following each back to the record
// it continued from.
QList<int> linie(const Verzweigung& v) {
  QList<int> line;
  for (int i = v.tip; i >= 0; i = v.before[i])
    line.prepend(i);
  return line;
}

std::int32_t gesamt(const MoveRecord& r, std::int32_t side) {
  return side == kWeiss ? r.Gesamt_weiss : r.Gesamt_schwarz;
}

QString optionalText(const std::optional<std::int32_t>& seconds) {
  return seconds ? stundenText(*seconds) : QString();
}

// A CSV field; quoted only where it holds a separator, a quote or a line break.
QByteArray csvFeld(const QString& text) {
  QByteArray field = text.toUtf8();
  if (!field.contains(';') && !field.contains('"') && !field.contains('\n') &&
      !field.contains('\r'))
    return field;
  return '"' + field.replace("\"", "\"\"") + '"';
}

QByteArray csvZeile(const QStringList& fields) {
  QByteArray line;
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ';';
    line += csvFeld(fields[i]);
  }
  return line + "\r\n";
}

// Moves up to this count stand for the rest of the game, as the clock's own time controls write
// it.
constexpr std::int32_t kGanzePartie = 999;

std::int32_t wert(const Zeitvorgabe& z, std::int32_t Spielstand::*setting) {
  return z.werte[fieldOf(setting)];
}

struct Periode {
  std::int32_t zuege;
  std::int32_t zeit;
  std::int32_t inkrement;
};

}  // namespace

QList<Halbzug> partieVerlauf(const QList<JournalEvent>& events) {
  const Verzweigung v = verzweigungAus(events);
  QList<Halbzug> line;
  bool started = false;
  MoveRecord before;     // the record before the current one in the line
  MoveRecord turnStart;  // the last record that handed the move over
  std::int32_t nummer = 0;
  for (int i : linie(v)) {
    if (!v.records[i]) continue;
    const MoveRecord& r = *v.records[i];
    if (!started) {
      // The first press hands the move to White: it starts the game.
      if (v.kinds[i] == RecordKind::Zug && isSide(r.Am_Zug)) {
        started = true;
        before = turnStart = r;
        nummer = r.Zugnummer;
      }
      continue;
    }
    if (v.kinds[i] == RecordKind::Korrektur) {
      nummer = wrapAdd(nummer, wrapSub(r.Zugnummer, before.Zugnummer));
      line.append({RecordKind::Korrektur, nummer, 0, 0, r.Rest_weiss, r.Rest_schwarz});
      before = r;
      continue;
    }
    const std::int32_t mover = before.Am_Zug;
    if (isSide(mover) && isSide(r.Am_Zug) && r.Am_Zug != mover) {
      const std::int32_t zeit = wrapSub(gesamt(r, mover), gesamt(turnStart, mover));
      line.append({RecordKind::Zug, nummer, mover, zeit, r.Rest_weiss, r.Rest_schwarz});
      if (mover == kSchwarz) nummer = wrapAdd(nummer, 1);
      turnStart = r;
    }
    before = r;
  }
  return line;
}

QString stundenText(std::int32_t seconds) {
  const std::int64_t v = seconds;
  const std::int64_t magnitude = std::llabs(v);
  return QStringLiteral("%1%2:%3:%4")
      .arg(v < 0 ? QStringLiteral("-") : QString())
      .arg(magnitude / 3600)
      .arg(magnitude / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

QStringList verlaufSpalten() {
  return {QStringLiteral("Zug"), QStringLiteral("Weiß: Zeit"), QStringLiteral("Weiß: Rest"),
          QStringLiteral("Schwarz: Zeit"), QStringLiteral("Schwarz: Rest")};
}

QList<VerlaufZeile> verlaufZeilen(const QList<Halbzug>& line) {
  QList<VerlaufZeile> rows;
  for (const Halbzug& h : line) {
    if (h.kind == RecordKind::Korrektur) {
      rows.append({true, h.zugnummer, std::nullopt, h.restWeiss, std::nullopt, h.restSchwarz});
      continue;
    }
    const bool joins = !rows.isEmpty() && !rows.last().korrektur &&
                       rows.last().zugnummer == h.zugnummer && h.seite == kSchwarz &&
                       !rows.last().zeitSchwarz;
    if (!joins) rows.append({false, h.zugnummer, {}, {}, {}, {}});
    VerlaufZeile& row = rows.last();
    if (h.seite == kWeiss) {
      row.zeitWeiss = h.zeit;
      row.restWeiss = h.restWeiss;
    } else {
      row.zeitSchwarz = h.zeit;
      row.restSchwarz = h.restSchwarz;
    }
  }
  return rows;
}

QStringList verlaufTexte(const VerlaufZeile& row) {
  return {row.korrektur ? QStringLiteral("Korrektur") : QString::number(row.zugnummer),
          optionalText(row.zeitWeiss), optionalText(row.restWeiss), optionalText(row.zeitSchwarz),
          optionalText(row.restSchwarz)};
}

QByteArray verlaufCsv(const QList<VerlaufZeile>& rows) {
  QByteArray csv = "\xEF\xBB\xBF" + csvZeile(verlaufSpalten());
  for (const VerlaufZeile& row : rows)
    csv += csvZeile(verlaufTexte(row));
  return csv;
}

VerlaufReihen verlaufReihen(const QList<Halbzug>& line) {
  VerlaufReihen r;
  for (const Halbzug& h : line) {
    if (h.kind != RecordKind::Zug) continue;
    const bool weiss = h.seite == kWeiss;
    (weiss ? r.zeitWeiss : r.zeitSchwarz).append({h.zugnummer, h.zeit});
    (weiss ? r.restWeiss : r.restSchwarz)
        .append({h.zugnummer, weiss ? h.restWeiss : h.restSchwarz});
  }
  return r;
}

QString timeControlTag(const Zeitvorgabe& z) {
  if (wert(z, &Spielstand::Bronstein_Zeit) != 0) return {};
  if (const std::int32_t sanduhr = wert(z, &Spielstand::Sanduhr_Zeit); sanduhr > 0)
    return QStringLiteral("*%1").arg(sanduhr);
  // One tag for both sides: a game with time odds has none.
  if (z.schwarz) return {};
  const Periode phasen[] = {
      {wert(z, &Spielstand::Zuege_Ph1), wert(z, &Spielstand::Zeit_Ph1),
       wert(z, &Spielstand::Inkrement_Ph1)},
      {wert(z, &Spielstand::Zuege_Ph2), wert(z, &Spielstand::Zeit_Ph2),
       wert(z, &Spielstand::Inkrement_Ph2)},
      {wert(z, &Spielstand::Zuege_Ph3), wert(z, &Spielstand::Zeit_Ph3),
       wert(z, &Spielstand::Inkrement_Ph3)},
  };
  const bool addiert[] = {true, z.uebertragPh2, z.uebertragPh3};
  QStringList teile;
  std::int64_t ende = 0;
  for (int k = 0; k < 3; ++k) {
    const Periode& p = phasen[k];
    // A later phase that sets the remaining time anew takes the time left away: no standard form.
    if (p.zuege <= 0 || p.zeit < 0 || p.inkrement < 0 || !addiert[k]) return {};
    if (k == 0 && p.zeit == 0) return {};
    ende += p.zuege;
    if (ende >= kGanzePartie)
      return (teile << (p.inkrement > 0 ? QStringLiteral("%1+%2").arg(p.zeit).arg(p.inkrement)
                                        : QString::number(p.zeit)))
          .join(u':');
    // The standard has no period with both a move count and an increment.
    if (p.inkrement > 0) return {};
    teile << QStringLiteral("%1/%2").arg(p.zuege).arg(p.zeit);
  }
  return {};
}
