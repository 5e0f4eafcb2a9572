// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/journal_format.h"
#include "core/move_record.h"
#include "support/print.h"

// The journal of the running game, read back from whatever a crash or a damaged disk left.

namespace {
QString recordWith(std::int32_t zugnummer, std::int32_t amZug, std::int32_t restWeiss) {
  MoveRecord r;
  r.Zugnummer = zugnummer;
  r.Am_Zug = amZug;
  r.Rest_weiss = restWeiss;
  r.Rest_schwarz = 1800;
  return buildRecord(r);
}

Zeitvorgabe someTimeControl() {
  Spielstand s;
  s.Zuege_Ph1 = 40;
  s.Zeit_Ph1 = 5400;
  s.Inkrement_Ph1 = 30;
  s.Zuege_Ph2 = 20;
  s.Zeit_Ph2 = 1800;
  s.Zuege_Ph3 = 999;
  s.Zeit_Ph3 = 900;
  s.Einzelzug_Zeit = 240;
  s.Bronstein_Zeit = 5;
  return zeitvorgabeOf(s, true, false);
}

const QList<JournalEvent> kEvents = {
    {JournalKind::Zug, recordWith(1, 1, 5400), QStringLiteral("Zug:    1 -> Weiss     (0:00)"), 0},
    {JournalKind::Zug, recordWith(1, 2, 5390), QStringLiteral("Zug:    1 -> Schwarz (0:10)"), 1},
    {JournalKind::Korrektur, recordWith(1, 2, 5510),
     QStringLiteral("Korrektur: Weiß 89:50 -> 91:50"), 2},
    {JournalKind::Ruecknahme, {}, {}, 1},
    {JournalKind::Zug, recordWith(2, 1, 5390), QStringLiteral("Zug:    2 -> Weiss     (0:12)"), 3},
};

QByteArray wholeJournal() {
  QByteArray bytes = journalHeader(QStringLiteral("2026-12-15 18:30:05"), someTimeControl());
  for (const JournalEvent& e : kEvents)
    bytes += journalLine(e);
  return bytes;
}

// The bytes of the journal up to the end of its line `n` (0 the format line).
qsizetype endOfLine(const QByteArray& bytes, int n) {
  qsizetype at = -1;
  for (int i = 0; i <= n; ++i)
    at = bytes.indexOf('\n', at + 1);
  return at + 1;
}
}  // namespace

TEST(JournalFormat, AWholeJournalReadsBackAsWritten) {
  const QByteArray bytes = wholeJournal();
  EXPECT_TRUE(bytes.startsWith("Zugwacht Partie-Journal Format 1\nBeginn\t2026-12-15 18:30:05\t"));
  const JournalContent c = readJournal(bytes);
  EXPECT_EQ(c.format, 1);
  EXPECT_EQ(c.beginn, "2026-12-15 18:30:05");
  EXPECT_TRUE(c.hasZeitvorgabe);
  EXPECT_EQ(c.zeitvorgabe, someTimeControl());
  EXPECT_EQ(c.events, kEvents);
  EXPECT_EQ(c.cleanLines, 3 + int(kEvents.size()));
  EXPECT_FALSE(c.damaged());
  EXPECT_TRUE(c.restorable());
  EXPECT_EQ(c.recordCount(), 4);
  EXPECT_EQ(c.currentRecord(), 3);
}

// The running clock's states follow a record each second: the last one after the last record or
// take-back is the game's state; a record or take-back after it makes it history.
TEST(JournalFormat, TheLastStateAfterTheLastRecordIsTheGamesState) {
  const auto state = [](std::int32_t rest) {
    return journalLine({JournalKind::Stand, recordWith(2, 1, rest), {}, -1});
  };
  const QByteArray withStates = wholeJournal() + state(5389) + state(5388);
  const JournalContent c = readJournal(withStates);
  EXPECT_FALSE(c.damaged());
  EXPECT_EQ(c.events, kEvents);
  EXPECT_EQ(c.currentRecord(), 3);
  EXPECT_EQ(c.lastStand(), recordWith(2, 1, 5388));
  const QByteArray takenBack =
      withStates + journalLine({JournalKind::Ruecknahme, {}, {}, 1}) + state(5300);
  EXPECT_EQ(readJournal(takenBack).lastStand(), recordWith(2, 1, 5300));
  EXPECT_EQ(readJournal(withStates + journalLine({JournalKind::Ruecknahme, {}, {}, 1})).lastStand(),
            "");
  // A state needs a record before it, and a record's length.
  const QByteArray early =
      journalHeader(QStringLiteral("2026-12-15 18:30:05"), someTimeControl()) + state(5400);
  EXPECT_TRUE(readJournal(early).damaged());
}

// A take-back as the last line makes its record the current one.
TEST(JournalFormat, ATakeBackAtTheEndNamesTheCurrentRecord) {
  const QByteArray bytes = wholeJournal().left(endOfLine(wholeJournal(), 6));
  const JournalContent c = readJournal(bytes);
  ASSERT_EQ(c.events.size(), 4);
  EXPECT_EQ(c.currentRecord(), 1);
}

// A game that gives Black a control of its own is written in Format 2, with Black's values on a
// line of their own, and reads back whole; without that line it cannot be taken up. Black's values
// that are White's are no control of its own: such a game is written, and read, as Format 1.
TEST(JournalFormat, BlacksOwnControlIsWrittenInFormat2) {
  Zeitvorgabe z = someTimeControl();
  setSchwarz(z, {300, 3, 60, 10, 900, 0});
  QByteArray bytes = journalHeader(QStringLiteral("2026-12-15 18:30:05"), z);
  for (const JournalEvent& e : kEvents)
    bytes += journalLine(e);
  EXPECT_TRUE(bytes.startsWith("Zugwacht Partie-Journal Format 2\nBeginn\t"));
  EXPECT_TRUE(bytes.contains("\nSchwarz\t5:00\t0:03\t1:00\t0:10\t15:00\t0:00\t"));
  const JournalContent c = readJournal(bytes);
  EXPECT_EQ(c.format, 2);
  EXPECT_FALSE(c.damaged());
  EXPECT_TRUE(c.restorable());
  EXPECT_EQ(c.zeitvorgabe, z);
  EXPECT_EQ(c.events, kEvents);

  QByteArray withoutBlack = bytes;
  withoutBlack.remove(endOfLine(bytes, 2), endOfLine(bytes, 3) - endOfLine(bytes, 2));
  EXPECT_FALSE(readJournal(withoutBlack).restorable());
  EXPECT_TRUE(readJournal(withoutBlack).events.isEmpty());

  Zeitvorgabe same = someTimeControl();
  setSchwarz(same, weissWerte(same));
  EXPECT_EQ(same, someTimeControl());
  EXPECT_TRUE(journalHeader(QStringLiteral("2026-12-15 18:30:05"), same)
                  .startsWith("Zugwacht Partie-Journal Format 1\n"));
  QByteArray sameInFormat2 = bytes;
  sameInFormat2.replace("Schwarz\t5:00\t0:03\t1:00\t0:10\t15:00\t0:00",
                        "Schwarz\t90:00\t0:30\t30:00\t0:00\t15:00\t0:00");
  const qsizetype at = endOfLine(sameInFormat2, 2);
  const QByteArray line = sameInFormat2.mid(at, endOfLine(sameInFormat2, 3) - at);
  const QByteArray content = line.left(line.lastIndexOf('\t'));
  sameInFormat2.replace(
      line,
      content + '\t' + QByteArray::number(qChecksum(content), 16).rightJustified(4, '0') + '\n');
  EXPECT_EQ(readJournal(sameInFormat2).zeitvorgabe, someTimeControl());
}

// What a crash, a bad disk or a stranger's file leaves behind: the lines from the start that
// read cleanly, and how many do not.
TEST(JournalFormat, DamagedJournalsGiveTheirCleanLinesAndCountTheRest) {
  const QByteArray whole = wholeJournal();
  const auto replaced = [&](qsizetype at, char c) {
    QByteArray b = whole;
    b[at] = c;
    return b;
  };
  QByteArray badTakeBack = whole.left(endOfLine(whole, 3));
  badTakeBack += journalLine({JournalKind::Ruecknahme, {}, {}, 1});  // only one record before it
  QByteArray newer = whole;
  newer.replace("Format 1", "Format 3");
  QByteArray noLineEnd = whole;
  noLineEnd.chop(1);
  QByteArray longLine = whole.left(endOfLine(whole, 4));
  longLine += QByteArray(5000, 'x') + '\n';
  struct Case {
    const char* name;
    QByteArray bytes;
    int format;
    int events;
    int badLines;
    bool restorable;
  };
  const Case cases[] = {
      {"empty", {}, 0, 0, 0, false},
      {"cut in the middle of the last line", whole.left(endOfLine(whole, 6) + 20), 1, 4, 1, true},
      {"cut before the line end of the last line", noLineEnd, 1, 4, 1, true},
      {"cut in the time control", whole.left(endOfLine(whole, 1) + 30), 1, 0, 1, false},
      {"a changed character in the correction's record", replaced(endOfLine(whole, 4) + 10, '7'), 1,
       2, 3, true},
      {"garbage",
       QByteArray("\x7f"
                  "ELF\x02\x01\x01\0\0\0garbage\n\xff\xfe\n",
                  21),
       0, 0, 2, false},
      {"text of another program", "Hallo\nWelt\n", 0, 0, 2, false},
      {"a newer format", newer, 3, 0, 8, false},
      {"a take-back to a record that is not there", badTakeBack, 1, 1, 1, true},
      {"a line far too long", longLine, 1, 2, 1, true},
      {"header only", whole.left(endOfLine(whole, 0)), 1, 0, 0, false},
      {"Windows line ends", QByteArray(whole).replace("\n", "\r\n"), 0, 0, 8, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const JournalContent c = readJournal(k.bytes);
    EXPECT_EQ(c.format, k.format);
    EXPECT_EQ(c.events.size(), k.events);
    EXPECT_EQ(c.badLines, k.badLines);
    EXPECT_EQ(c.restorable(), k.restorable);
    EXPECT_EQ(c.events, kEvents.mid(0, c.events.size()));
  }
}

// Every prefix of a journal and every single changed byte read without a crash, and never give
// more than the clean lines they start with.
TEST(JournalFormat, EveryCutAndEveryChangedByteIsReadSafely) {
  const QByteArray whole = wholeJournal();
  for (qsizetype n = 0; n <= whole.size(); ++n) {
    const JournalContent c = readJournal(whole.left(n));
    ASSERT_EQ(c.events, kEvents.mid(0, c.events.size())) << "cut at " << n;
  }
  for (qsizetype at = 0; at < whole.size(); ++at) {
    QByteArray b = whole;
    b[at] = char(b[at] ^ 0x04);
    const JournalContent c = readJournal(b);
    ASSERT_EQ(c.events, kEvents.mid(0, c.events.size())) << "byte " << at;
    ASSERT_TRUE(c.damaged() || c.format != 1) << "byte " << at;
  }
}
