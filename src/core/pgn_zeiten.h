// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/zeitverlauf.h"

// The clock's times in a game's PGN: after every move of the main line one comment
// {[%clk 1:55:21] [%emt 0:05:42]} (the mover's remaining time after the move and the time the
// move took, the commands of the PGN supplement in the form broadcasts and lichess write them).
// Every other byte of the file stays as it was.

// The largest PGN file that is read.
inline constexpr qsizetype kPgnLeseGrenze = 16 * 1024 * 1024;

// A clock command in a comment after a main-line move: the bytes [anfang, ende) of "[%clk ...]"
// or "[%emt ...]".
struct PgnBefehl {
  int zug = 0;  // the main-line move it follows, from 0
  qsizetype anfang = 0;
  qsizetype ende = 0;
  bool clk = false;  // else %emt
};

// What the reader found in a file holding one game.
struct PgnGelesen {
  QString fehler;  // empty where the file reads cleanly; else what is wrong, in German
  // Where each move of the main line ends: after its SAN, check mark and suffix annotation.
  QList<qsizetype> zuege;
  // The clock commands of the comments that follow a main-line move before the next move or
  // variation, in the order of the file.
  QList<PgnBefehl> befehle;
  bool hatTimeControl = false;
  qsizetype nachLetztemTag = -1;  // just after the last tag pair's "]"; -1 where there is none
  qsizetype anfang = 0;           // the first byte after a UTF-8 byte order mark
  QByteArray zeilenende = "\n";   // the file's line end: its first one
};

// Reads any bytes, never failing: a file larger than kPgnLeseGrenze, one that is no PGN or is
// damaged (a comment or a variation that does not end, a word that is no move, a byte that has
// no place outside a comment) or that holds more than one game, gives a message naming what and
// where.
PgnGelesen pgnLesen(const QByteArray& bytes);

// One main-line move's times in seconds: the mover's remaining time after it and the time it took.
struct PgnZeit {
  std::int32_t clk = 0;
  std::int32_t emt = 0;
};
// The times of the game's half-moves, in their order; corrections have none.
QList<PgnZeit> pgnZeiten(const QList<Halbzug>& line);

struct PgnMitZeiten {
  QByteArray pgn;
  QString fehler;  // empty where it worked; then nothing is to be written
};

// The PGN with the times after each main-line move: a comment after the move's SAN, or where the
// comments after it hold %clk or %emt already, those replaced (a second one of either is
// removed). A TimeControl tag (TIMECONTROL, where not empty) is added after the last tag where
// the game has none. Times below zero are written as 0:00:00. A main line with another number of
// moves than ZEITEN gives a message naming both numbers.
PgnMitZeiten pgnMitZeiten(const QByteArray& bytes, const QList<PgnZeit>& zeiten,
                          const QString& timeControl);
