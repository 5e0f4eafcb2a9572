// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "core/game_history.h"
#include "core/journal_format.h"
#include "core/zeitvorgabe.h"

// Where a game's time went: its line of half-moves from the history's records, as a table, as a
// chart's series and as CSV.

// One step of the game's line: a half-move, or an arbiter's correction.
struct Halbzug {
  RecordKind kind = RecordKind::Zug;
  std::int32_t zugnummer = 0;  // the move the half-move belongs to
  std::int32_t seite = 0;      // who moved: kWeiss or kSchwarz (0 for a correction)
  std::int32_t zeit = 0;       // seconds the move took on the mover's clock
  std::int32_t restWeiss = 0;  // both remaining times after it
  std::int32_t restSchwarz = 0;
  bool operator==(const Halbzug&) const = default;
};

// The game's line from the history's events in the order they happened (records and take-backs;
// the states of Stand lines are passed over). A take-back makes the line end at the record it
// restored; a later record continues from there, so what was taken back is not part of it. The
// first press starts the game and is no move; a record after which the same side is to move (a
// press that only ended a pause, a press refused by the switch lock, the press that starts the
// clock again after a take-back) is none either. A half-move's time is what the mover's clock
// counted, as the clock's time per move shows it: a Bronstein delay is not counted. Move numbers
// count from the game's first record and follow an arbiter's change of the move number. A record
// that does not read as a move record is passed over.
QList<Halbzug> partieVerlauf(const QList<JournalEvent>& events);

// A duration as hours, minutes and seconds ("1:55:21", "0:05:42"); negative with a leading minus.
QString stundenText(std::int32_t seconds);

// One row of the table: a move number with White's and Black's half-move (either may be missing),
// or a correction with both remaining times after it.
struct VerlaufZeile {
  bool korrektur = false;
  std::int32_t zugnummer = 0;
  std::optional<std::int32_t> zeitWeiss;
  std::optional<std::int32_t> restWeiss;
  std::optional<std::int32_t> zeitSchwarz;
  std::optional<std::int32_t> restSchwarz;
  bool operator==(const VerlaufZeile&) const = default;
};

// The table's column titles: "Zug", "Weiß: Zeit", "Weiß: Rest", "Schwarz: Zeit", "Schwarz: Rest".
QStringList verlaufSpalten();
// One row per move number; a correction is a row of its own, and the half-move after it begins a
// new row.
QList<VerlaufZeile> verlaufZeilen(const QList<Halbzug>& line);
// A row as the table shows it: the move number (or "Korrektur"), then the times as stundenText,
// empty where the row has none.
QStringList verlaufTexte(const VerlaufZeile& row);

// The table for spreadsheets: UTF-8 with a byte order mark (so that German spreadsheet programs
// take it as UTF-8), semicolons, the column titles, then the rows, each line ended by CR LF.
QByteArray verlaufCsv(const QList<VerlaufZeile>& rows);

// A point of a chart's series: a move number and seconds.
struct VerlaufPunkt {
  std::int32_t zug = 0;
  std::int32_t sekunden = 0;
  bool operator==(const VerlaufPunkt&) const = default;
};

// The chart's four series over the move number, one point per half-move.
struct VerlaufReihen {
  QList<VerlaufPunkt> zeitWeiss;
  QList<VerlaufPunkt> restWeiss;
  QList<VerlaufPunkt> zeitSchwarz;
  QList<VerlaufPunkt> restSchwarz;
  bool operator==(const VerlaufReihen&) const = default;
};
VerlaufReihen verlaufReihen(const QList<Halbzug>& line);

// The time control as a PGN TimeControl tag's value ("5400+30", "40/7200:1800+30", "*900"), or
// empty where the standard's forms cannot write it: a Bronstein delay, a period with both a move
// count and an increment, a later phase that replaces the remaining time instead of adding to it,
// phases that do not reach to the end of the game, or Black's own control (time odds) outside
// hourglass mode.
QString timeControlTag(const Zeitvorgabe& z);
