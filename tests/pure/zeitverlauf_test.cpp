// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "core/move_record.h"
#include "core/preset.h"
#include "core/zeitverlauf.h"
#include "support/print.h"

// The game's line from the history's records: which records are moves, their times, the move
// numbers, corrections, and what a take-back leaves of it.

namespace {
// A record of the history from the values it holds: move number, side to move, the time used by
// each side and both remaining times.
JournalEvent zug(std::int32_t nr, std::int32_t amZug, std::int32_t gesamtW, std::int32_t gesamtS,
                 std::int32_t restW, std::int32_t restS) {
  MoveRecord r;
  r.Zugnummer = nr;
  r.Am_Zug = amZug;
  r.Gesamt_weiss = gesamtW;
  r.Gesamt_schwarz = gesamtS;
  r.Rest_weiss = restW;
  r.Rest_schwarz = restS;
  return {JournalKind::Zug, buildRecord(r), QStringLiteral("Zug"), 0};
}
JournalEvent korrektur(std::int32_t nr, std::int32_t amZug, std::int32_t gesamtW,
                       std::int32_t gesamtS, std::int32_t restW, std::int32_t restS) {
  JournalEvent e = zug(nr, amZug, gesamtW, gesamtS, restW, restS);
  e.kind = JournalKind::Korrektur;
  return e;
}
JournalEvent ruecknahme(int index) {
  return {JournalKind::Ruecknahme, {}, {}, index};
}

Halbzug weiss(std::int32_t nr, std::int32_t zeit, std::int32_t restW, std::int32_t restS) {
  return {RecordKind::Zug, nr, kWeiss, zeit, restW, restS};
}
Halbzug schwarz(std::int32_t nr, std::int32_t zeit, std::int32_t restW, std::int32_t restS) {
  return {RecordKind::Zug, nr, kSchwarz, zeit, restW, restS};
}
}  // namespace

// A game with an increment of 10 s: a pause ended by a press, a correction that gives Black two
// minutes and moves the move number on by one, and a press by accident taken back; the press
// that starts the clock again after the take-back counts its counters on once more, as the clock
// does, and is no move.
TEST(PartieVerlauf, PausesCorrectionsAndATakeBackAreNoMoves) {
  const QList<JournalEvent> events = {
      zug(1, 1, 0, 0, 1800, 1800),          // 0: the first press
      zug(1, 2, 12, 0, 1798, 1800),         // 1: White 12 s, +10
      zug(1, 2, 12, 10, 1798, 1790),        // 2: a pause in Black's move ended by a press
      zug(2, 1, 12, 30, 1798, 1780),        // 3: Black 30 s in all
      zug(2, 1, 12, 30, 1798, 1780),        // 4: a press refused by the switch lock
      zug(2, 2, 12, 30, 1808, 1780),        // 5: White 0 s (within a delay)
      korrektur(3, 2, 12, 35, 1808, 1895),  // 6: Black +2:00, move 2 -> 3
      zug(4, 1, 12, 40, 1808, 1900),        // 7: Black 10 s
      zug(4, 2, 20, 40, 1810, 1900),        // 8: White 8 s, by accident
      ruecknahme(7),                        //    back to the state after record 7
      zug(5, 1, 12, 40, 1808, 1910),        // 9: the press that starts the clock again
      zug(5, 2, 17, 40, 1813, 1910),        // 10: White 5 s
  };
  const QList<Halbzug> expected = {
      weiss(1, 12, 1798, 1800),   schwarz(1, 30, 1798, 1780),
      weiss(2, 0, 1808, 1780),    {RecordKind::Korrektur, 3, 0, 0, 1808, 1895},
      schwarz(3, 10, 1808, 1900), weiss(4, 5, 1813, 1910),
  };
  EXPECT_EQ(partieVerlauf(events), expected);
}

// A take-back may go to a record that an earlier take-back had left behind: the line is the one
// that record belonged to. Before the first press nothing counts, nor does a record that does
// not read.
TEST(PartieVerlauf, FollowsEachRecordBackToTheOneItContinued) {
  JournalEvent kaputt = zug(1, 2, 5, 0, 1795, 1800);
  kaputt.record[40] = u'x';
  const QList<JournalEvent> events = {
      zug(0, 0, 0, 0, 0, 0),        // 0: a press that only ended a pause left by a reset
      zug(1, 1, 0, 0, 1800, 1800),  // 1: the first press
      kaputt,                       // 2: passed over
      zug(1, 2, 5, 0, 1795, 1800),  // 3: White 5 s
      zug(2, 1, 5, 7, 1795, 1793),  // 4: Black 7 s
      ruecknahme(3),                //    Black's move taken back
      zug(2, 2, 5, 0, 1795, 1800),  // 5: the clock started again
      zug(3, 1, 5, 9, 1795, 1791),  // 6: Black 9 s instead
      ruecknahme(4),                //    back to Black's first try after all
      ruecknahme(99),               //    no such record: passed over
  };
  EXPECT_EQ(partieVerlauf(events),
            (QList<Halbzug>{weiss(1, 5, 1795, 1800), schwarz(1, 7, 1795, 1793)}));
  EXPECT_EQ(partieVerlauf({}), QList<Halbzug>());
}

TEST(StundenText, HoursMinutesSecondsWithTheClocksMinus) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0:00:00"},
      {59, "0:00:59"},
      {342, "0:05:42"},
      {3600, "1:00:00"},
      {6942, "1:55:42"},
      {360000, "100:00:00"},
      {-5, "-0:00:05"},
      {-3661, "-1:01:01"},
      {std::numeric_limits<std::int32_t>::min(), "-596523:14:08"},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(stundenText(seconds), text) << seconds;
}

// One row per move number; a correction is a row of its own and the half-move after it starts a
// new row. The CSV holds exactly the table's texts.
TEST(VerlaufZeilen, TableAndCsv) {
  const QList<Halbzug> line = {
      weiss(1, 12, 1798, 1800),   schwarz(1, 30, 1798, 1780),
      weiss(2, 0, 1808, 1780),    {RecordKind::Korrektur, 2, 0, 0, 1808, 1900},
      schwarz(2, 3725, 1808, -4),
  };
  const QList<VerlaufZeile> rows = verlaufZeilen(line);
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(verlaufTexte(rows[0]), (QStringList{"1", "0:00:12", "0:29:58", "0:00:30", "0:29:40"}));
  EXPECT_EQ(verlaufTexte(rows[1]), (QStringList{"2", "0:00:00", "0:30:08", "", ""}));
  EXPECT_EQ(verlaufTexte(rows[2]), (QStringList{"Korrektur", "", "0:30:08", "", "0:31:40"}));
  EXPECT_EQ(verlaufTexte(rows[3]), (QStringList{"2", "", "", "1:02:05", "-0:00:04"}));
  EXPECT_EQ(verlaufCsv(rows), QByteArray("\xEF\xBB\xBF"
                                         "Zug;Weiß: Zeit;Weiß: Rest;Schwarz: Zeit;Schwarz: Rest\r\n"
                                         "1;0:00:12;0:29:58;0:00:30;0:29:40\r\n"
                                         "2;0:00:00;0:30:08;;\r\n"
                                         "Korrektur;;0:30:08;;0:31:40\r\n"
                                         "2;;;1:02:05;-0:00:04\r\n"));

  const VerlaufReihen reihen = verlaufReihen(line);
  EXPECT_EQ(reihen.zeitWeiss, (QList<VerlaufPunkt>{{1, 12}, {2, 0}}));
  EXPECT_EQ(reihen.restWeiss, (QList<VerlaufPunkt>{{1, 1798}, {2, 1808}}));
  EXPECT_EQ(reihen.zeitSchwarz, (QList<VerlaufPunkt>{{1, 30}, {2, 3725}}));
  EXPECT_EQ(reihen.restSchwarz, (QList<VerlaufPunkt>{{1, 1780}, {2, -4}}));
}

// The time controls as the standard's TimeControl tag writes them, and those it cannot: a
// Bronstein delay, a later phase that replaces the remaining time, an increment within a period
// of a given number of moves, phases that end before the game does, time odds.
TEST(TimeControlTag, ThePresetsInTheStandardsForm) {
  const auto mitUebertrag = [](Preset p) {
    Zeitvorgabe z = zeitvorgabeOf(p);
    z.uebertragPh2 = z.uebertragPh3 = true;
    return z;
  };
  Zeitvorgabe endetVorher = mitUebertrag(kBt_120_60_30);
  endetVorher.werte[fieldOf(&Spielstand::Zuege_Ph3)] = 10;
  // Black 1:00 against White's 3:00: one tag cannot say it; in hourglass mode Black's are unused.
  const auto mitVorgabe = [](Preset p) {
    Zeitvorgabe z = zeitvorgabeOf(p);
    setSchwarz(z, {60, 0, 0, 0, 0, 0});
    return z;
  };
  const std::pair<Zeitvorgabe, const char*> cases[] = {
      {zeitvorgabeOf(kBt_Vorgabe7), "5400+30"},
      {zeitvorgabeOf(kBt_Blitz_3), "180"},
      {zeitvorgabeOf(kBt_Zuege_sonst), "1800+20"},
      {zeitvorgabeOf(kBt_ohne_Zeitdruck), "59940"},
      {zeitvorgabeOf(kBt_Sanduhr_Vorgabe), "*900"},
      {mitUebertrag(kBt_120_60_30), "40/7200:20/3600:1800"},
      {zeitvorgabeOf(kBt_120_60_30), ""},
      {mitUebertrag(kBt_Fischer_kurz), ""},
      {zeitvorgabeOf(kBt_Bronstein), ""},
      {zeitvorgabeOf(kBt_Sanduhr_und_Bronstein), ""},
      {endetVorher, ""},
      {mitVorgabe(kBt_Blitz_3), ""},
      {mitVorgabe(kBt_Sanduhr_Vorgabe), "*900"},
  };
  for (const auto& [z, tag] : cases)
    EXPECT_EQ(timeControlTag(z), tag) << tag;
}
