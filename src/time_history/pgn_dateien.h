// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The files of the game's times: what is read, where a PGN with the times goes, and the command
// line's way to it.

struct DateiInhalt {
  QByteArray bytes;
  QString fehler;  // why the file cannot be read, in German; empty where it was read
};

// At most LIMIT + 1 bytes of the file at PATH, so that the reader can tell a file that is too
// large.
DateiInhalt dateiLesen(const QString& path, qsizetype limit);

// NAME-mit-Zeiten.pgn in the folder of the PGN file at PATH.
QString pgnMitZeitenPfad(const QString& path);

// zugwacht --pgn-zeiten PARTIE PGN: the PGN with the times of the saved game (a journal of the
// running game or of a finished one), for standard output; or a German message for standard
// error and exit code 1.
struct PgnZeitenAntwort {
  int exitCode = 0;
  QByteArray out;
  QString err;
};
PgnZeitenAntwort pgnZeitenBefehl(const QString& partie, const QString& pgn);
