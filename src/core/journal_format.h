// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "core/game_history.h"
#include "core/settings_table.h"
#include "core/spielstand.h"
#include "core/zeitvorgabe.h"

// The journal of the running game: plain text, one line a record, so that a game cut off by a
// crash can be taken up again and a finished one can be read by its players.
//
//   Zugwacht Partie-Journal Format 1
//   Beginn<TAB>2026-12-15 18:30:05<TAB>crc
//   Zeitvorgabe<TAB>40<TAB>30:00<TAB>0:00<TAB>20 ... <TAB>n<TAB>n<TAB>crc
//   Schwarz<TAB>5:00<TAB>0:03<TAB>5:00<TAB>0:00<TAB>5:00<TAB>0:00<TAB>crc      (Format 2 only)
//   Zug<TAB><100-character move record><TAB><history line><TAB>crc
//   Korrektur<TAB><100-character move record><TAB><history line><TAB>crc
//   Ruecknahme<TAB><number of the history line restored, from 1><TAB>crc
//   Stand<TAB><100-character move record><TAB>crc
//
// A Stand line is the running game as it stood at a second of its clock, after the record
// before it: a game cut off between two presses is taken up at its last second, not at its last
// press.
//
// A game that gives Black a time control of its own is written in Format 2, whose Schwarz line
// holds Black's phase times and increments (in the order of kSchwarzSettings). Every other game
// is written in Format 1, which the releases before Format 2 read as well.
//
// Every line after the first ends with a checksum (CRC-16 of the bytes before its last tab, four
// hex digits), so that a line cut off or damaged on the disk is told from a good one.

// The newest format; every format from 1 up to it is read.
inline constexpr int kJournalFormat = 2;

enum class JournalKind { Zug, Korrektur, Ruecknahme, Stand };

// One record the history got: a press or a correction with its move record and history line,
// or a take-back to an earlier record (index from 0); or the running game's state (a record,
// no line, index -1).
struct JournalEvent {
  JournalKind kind = JournalKind::Zug;
  QString record;
  QString line;
  int index = 0;
  bool operator==(const JournalEvent&) const = default;
};

QByteArray journalHeader(const QString& beginn, const Zeitvorgabe& z);
QByteArray journalLine(const JournalEvent& e);

// The history's record at INDEX as an event of the game.
JournalEvent ereignisAus(const GameHistory& history, int index);
// The history's records in order, each after the take-back that went back to the record it
// continued from; last the take-back to the current record where the game stands at an earlier
// one.
QList<JournalEvent> ereignisseAus(const GameHistory& history);

// What a journal holds, as far as it reads cleanly from its start.
struct JournalContent {
  int format = 0;  // 0 where the first line is no journal header
  QString beginn;
  Zeitvorgabe zeitvorgabe;
  bool hasZeitvorgabe = false;
  QList<JournalEvent> events;  // every clean line up to the first that is not, but the states
  QString stand;               // the state after the last event, where a Stand line follows it
  int cleanLines = 0;          // header included
  int badLines = 0;            // lines from the first unreadable one on (a cut line counts)
  bool damaged() const { return badLines > 0; }
  // A game can be taken up: a format this program reads, its time control and at least one
  // record.
  bool restorable() const;
  // The index of the record the game stood at: the last take-back's, else the newest record.
  int currentRecord() const;
  // The game's state after its current record where the journal ends with one: what the clock
  // showed at its last second. Empty where it ends with a record or a take-back.
  QString lastStand() const { return stand; }
  int recordCount() const;
};

// Reads a journal; never throws, whatever the bytes are. Reading stops at the first line that
// does not read cleanly; a journal of a newer format is read no further than its header.
JournalContent readJournal(const QByteArray& bytes);

// The largest journal that is read; anything beyond counts as unreadable.
inline constexpr qsizetype kJournalReadLimit = 16 * 1024 * 1024;
