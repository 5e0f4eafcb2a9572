// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/journal_format.h"

#include <QDateTime>
#include <optional>

#include "core/convert.h"
#include "core/move_record.h"
#include "core/time_text.h"

namespace {
// Writes a game's journal as lines of text and reads it back. journalHeader() and journalLine()
// seal their lines with a checksum, except the very first one; readJournal() passes the lines in
// order to readLine(), which goes by the line number to tell the header, the start time and the
// time control from the records. Reading stops at the first line that fails and keeps what came
// before it. ereignisseAus() turns a GameHistory into the same events, with the take-backs worked
// out from each entry's `before`.
const QByteArray kHeaderStart = QByteArrayLiteral("Zugwacht Partie-Journal Format ");
constexpr char kTab = '\t';
constexpr qsizetype kLongestLine = 1000;
constexpr qsizetype kLongestHistoryLine = 200;
const QString kBeginnFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString kSchwarzLine = QStringLiteral("Schwarz");
constexpr int kFormatSchwarz = 2;  // the first format with Black's own time control

// The lines before the first record: the header, Beginn, the time control, and Black's.
int headerLines(int format) {
  return format >= kFormatSchwarz ? 4 : 3;
}

const char* kindName(JournalKind k) {
  switch (k) {
    case JournalKind::Zug:
      return "Zug";
    case JournalKind::Korrektur:
      return "Korrektur";
    case JournalKind::Ruecknahme:
      return "Ruecknahme";
    case JournalKind::Stand:
      return "Stand";
  }
  return "";
}

// A line with its checksum and line end.
QByteArray sealed(const QByteArray& content) {
  const quint16 crc = qChecksum(content);
  // Padded to four digits (2f becomes 002f), because unsealed() expects exactly that width.
  return content + kTab + QByteArray::number(crc, 16).rightJustified(4, '0') + '\n';
}

// The content of a sealed line without its line end, or nothing where the checksum is wrong.
std::optional<QByteArray> unsealed(const QByteArray& line) {
  const qsizetype tab = line.lastIndexOf(kTab);
  // The last tab is the one before the checksum, as the content has tabs of its own; tab and four
  // digits make 5.
  if (tab < 0 || line.size() - tab != 5) return std::nullopt;
  const QByteArray content = line.left(tab);
  const QByteArray crc = QByteArray::number(qChecksum(content), 16).rightJustified(4, '0');
  if (line.mid(tab + 1) != crc) return std::nullopt;
  return content;
}

QString onOff(bool on) {
  return on ? QStringLiteral("j") : QStringLiteral("n");
}

// Refuses control characters and the replacement character, which fromUtf8() puts in place of
// bytes that are not valid UTF-8.
bool isPlainText(const QString& text) {
  for (QChar c : text)
    if (c.unicode() < u' ' || c == QChar::ReplacementCharacter) return false;
  return true;
}

std::optional<Zeitvorgabe> readZeitvorgabe(const QStringList& f) {
  // The line's name, the settings, then the two carry-over flags.
  if (f.size() != 1 + kSettingsFieldCount + 2 || f[0] != QLatin1String("Zeitvorgabe"))
    return std::nullopt;
  Zeitvorgabe z;
  for (int i = 0; i < kSettingsFieldCount; ++i) {
    const QString& text = f[1 + i];
    // StrToInt() throws on a malformed count; readLine() catches that and reports the line as bad.
    z.werte[std::size_t(i)] = isMoveCountSetting(i) ? StrToInt(text) : timeTextSeconds(text);
  }
  const auto flag = [](const QString& t) -> std::optional<bool> {
    if (t == QLatin1String("j")) return true;
    if (t == QLatin1String("n")) return false;
    return std::nullopt;
  };
  const auto c2 = flag(f[1 + kSettingsFieldCount]);
  const auto c3 = flag(f[2 + kSettingsFieldCount]);
  if (!c2 || !c3) return std::nullopt;
  z.uebertragPh2 = *c2;
  z.uebertragPh3 = *c3;
  return z;
}

// Black's values as the Schwarz line holds them, all times.
std::optional<SchwarzWerte> readSchwarz(const QStringList& f) {
  if (f.size() != 1 + kSchwarzFieldCount || f[0] != kSchwarzLine) return std::nullopt;
  SchwarzWerte werte{};
  for (int j = 0; j < kSchwarzFieldCount; ++j)
    werte[std::size_t(j)] = timeTextSeconds(f[1 + j]);
  return werte;
}

// One record line, checked against the records read before it.
std::optional<JournalEvent> readEvent(const QStringList& f, int recordsBefore) {
  JournalEvent e;
  if (f.size() == 2 && f[0] == QLatin1String(kindName(JournalKind::Ruecknahme))) {
    e.kind = JournalKind::Ruecknahme;
    const std::int32_t number = StrToInt(f[1]);
    // The file counts records from 1 and the index from 0: a take-back to 3 needs at least three
    // records before it and becomes index 2.
    if (number < 1 || number > recordsBefore) return std::nullopt;
    e.index = number - 1;
    return e;
  }
  if (f.size() == 2 && f[0] == QLatin1String(kindName(JournalKind::Stand))) {
    // A Stand line needs a record before it, but is none itself and so gets no index.
    if (recordsBefore < 1 || f[1].size() != kRecordLength) return std::nullopt;
    parseRecord(f[1]);  // throws where a field is no number
    e.kind = JournalKind::Stand;
    e.record = f[1];
    e.index = -1;
    return e;
  }
  if (f.size() != 3) return std::nullopt;
  if (f[0] == QLatin1String(kindName(JournalKind::Zug)))
    e.kind = JournalKind::Zug;
  else if (f[0] == QLatin1String(kindName(JournalKind::Korrektur)))
    e.kind = JournalKind::Korrektur;
  else
    return std::nullopt;
  e.record = f[1];
  e.line = f[2];
  if (e.record.size() != kRecordLength) return std::nullopt;
  parseRecord(e.record);  // throws where a field is no number
  if (e.line.isEmpty() || e.line.size() > kLongestHistoryLine || !isPlainText(e.line))
    return std::nullopt;
  // The place this record takes in the history, since take-backs and Stand lines are not counted.
  e.index = recordsBefore;
  return e;
}

// Reads one line into the content; false where it does not read cleanly. RECORDS counts the
// records read so far, so that a long journal reads in time linear in its length.
bool readLine(JournalContent& c, int lineNo, const QByteArray& raw, int& records) {
  if (raw.size() > kLongestLine) return false;
  if (lineNo == 0) {
    if (!raw.startsWith(kHeaderStart)) return false;
    const QByteArray number = raw.mid(kHeaderStart.size());
    bool ok = false;
    const int format = number.toInt(&ok);
    // Comparing with the number written anew refuses other spellings that toInt() accepts, such as
    // 01 or +1.
    if (!ok || format < 1 || number != QByteArray::number(format)) return false;
    // Stored before the comparison, so that the content names the format even where it is newer
    // than this reader and the line counts as bad.
    c.format = format;
    return format <= kJournalFormat;
  }
  const auto content = unsealed(raw);
  if (!content) return false;
  const QString text = QString::fromUtf8(*content);
  const QStringList f = text.split(QLatin1Char(kTab));
  try {
    if (lineNo == 1) {
      if (f.size() != 2 || f[0] != QLatin1String("Beginn")) return false;
      if (!QDateTime::fromString(f[1], kBeginnFormat).isValid()) return false;
      c.beginn = f[1];
      return true;
    }
    if (lineNo == 2) {
      const auto z = readZeitvorgabe(f);
      if (!z) return false;
      c.zeitvorgabe = *z;
      // From format 2 on the time control is complete only with Black's line, so a journal that
      // ends before it is not restorable.
      c.hasZeitvorgabe = headerLines(c.format) == 3;
      return true;
    }
    if (lineNo < headerLines(c.format)) {
      const auto schwarz = readSchwarz(f);
      if (!schwarz) return false;
      setSchwarz(c.zeitvorgabe, *schwarz);
      c.hasZeitvorgabe = true;
      return true;
    }
    const auto e = readEvent(f, records);
    if (!e) return false;
    if (e->kind == JournalKind::Stand) {
      c.stand = e->record;
      return true;
    }
    // A Stand holds only until the next event, so `stand` is filled only if no record or take-back
    // was read after it.
    c.stand.clear();
    c.events.append(*e);
    if (e->kind == JournalKind::Zug || e->kind == JournalKind::Korrektur) ++records;
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}
}  // namespace

QByteArray journalHeader(const QString& beginn, const Zeitvorgabe& z) {
  QStringList fields{QStringLiteral("Zeitvorgabe")};
  for (int i = 0; i < kSettingsFieldCount; ++i) {
    const std::int32_t v = z.werte[std::size_t(i)];
    fields << settingText(i, v);
  }
  fields << onOff(z.uebertragPh2) << onOff(z.uebertragPh3);
  // The higher format number is written only where Black has a time control of his own; otherwise
  // the header stays at format 1 and has one line less.
  QByteArray header = kHeaderStart + QByteArray::number(z.schwarz ? kFormatSchwarz : 1) + '\n' +
                      sealed("Beginn" + QByteArray(1, kTab) + beginn.toUtf8()) +
                      sealed(fields.join(QLatin1Char(kTab)).toUtf8());
  if (z.schwarz) {
    QStringList schwarz{kSchwarzLine};
    for (std::int32_t v : *z.schwarz)
      schwarz << secondsToTimeText(v);
    header += sealed(schwarz.join(QLatin1Char(kTab)).toUtf8());
  }
  return header;
}

QByteArray journalLine(const JournalEvent& e) {
  QByteArray content = kindName(e.kind);
  content += kTab;
  if (e.kind == JournalKind::Ruecknahme)
    content += QByteArray::number(e.index + 1);
  else if (e.kind == JournalKind::Stand)
    content += e.record.toUtf8();
  else
    content += e.record.toUtf8() + kTab + e.line.toUtf8();
  return sealed(content);
}

JournalEvent ereignisAus(const GameHistory& history, int index) {
  const HistoryEntry& e = history.at(index);
  return {e.kind == RecordKind::Korrektur ? JournalKind::Korrektur : JournalKind::Zug, e.record,
          e.line, index};
}

QList<JournalEvent> ereignisseAus(const GameHistory& history) {
  QList<JournalEvent> events;
  for (int i = 0; i < history.count(); ++i) {
    const int before = history.at(i).before;
    // A record that does not follow its direct predecessor was made after a take-back: if record 3
    // has `before` 0, a take-back to index 0 goes ahead of it. The first record's -1 gives none.
    if (before >= 0 && before != i - 1) events.append({JournalKind::Ruecknahme, {}, {}, before});
    events.append(ereignisAus(history, i));
  }
  // A take-back after which no new record was made shows only in the current index.
  if (history.current() < history.count() - 1)
    events.append({JournalKind::Ruecknahme, {}, {}, history.current()});
  return events;
}

bool JournalContent::restorable() const {
  return format >= 1 && format <= kJournalFormat && hasZeitvorgabe && recordCount() > 0;
}

int JournalContent::recordCount() const {
  int n = 0;
  for (const JournalEvent& e : events)
    n += e.kind == JournalKind::Zug || e.kind == JournalKind::Korrektur ? 1 : 0;
  return n;
}

int JournalContent::currentRecord() const {
  int current = -1;
  for (const JournalEvent& e : events)
    if (e.kind != JournalKind::Stand) current = e.index;
  return current;
}

JournalContent readJournal(const QByteArray& bytes) {
  JournalContent c;
  const bool tooLong = bytes.size() > kJournalReadLimit;
  QList<QByteArray> lines = bytes.left(kJournalReadLimit).split('\n');
  // After the last line end there is nothing, or a line that was cut off.
  if (lines.last().isEmpty()) lines.removeLast();
  // A last line without its line end counts as bad even if its checksum would fit; this also
  // covers a line split by the read limit.
  const bool cut = !bytes.isEmpty() && !bytes.left(kJournalReadLimit).endsWith('\n');
  int records = 0;
  for (int i = 0; i < lines.size(); ++i) {
    const bool last = i == lines.size() - 1;
    if ((last && cut) || !readLine(c, i, lines[i], records)) {
      // The failing line and all after it, since later records build on the earlier ones.
      c.badLines = int(lines.size()) - i;
      break;
    }
    ++c.cleanLines;
  }
  // Where the limit falls exactly on a line end no line fails, so the unread rest is reported as
  // one bad line.
  if (tooLong && c.badLines == 0) c.badLines = 1;
  return c;
}
