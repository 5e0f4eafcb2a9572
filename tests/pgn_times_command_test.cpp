// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "core/journal_format.h"
#include "core/move_record.h"
#include "core/preset.h"
#include "support/print.h"

// zugwacht --pgn-zeiten PARTIE PGN: the real program, started without any display, prints the
// PGN with the saved game's times (exit code 0); a file it cannot use is told on standard error
// (exit code 1); wrong arguments give the usage (exit code 2).

namespace {
// Returns void because ASSERT_TRUE leaves the function with a plain return. A failed open
// therefore ends only this helper, and the calling test runs on. The QFile destructor closes the
// file, so the bytes are on disk before the program is started.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A finished game of 25 minutes: White 12 s, Black 18 s.
QByteArray journal() {
  // The numbers must agree with each other: 1800 - 12 = 1788 for White, 1800 - 18 = 1782 for
  // Black, and 12 + 18 = 30 for the whole game.
  const MoveRecord records[] = {
      {1, 1, 0, 0, 0, 0, 0, 1800, 1800, 1800, 1800, 0},
      {1, 2, 1, 0, 12, 12, 0, 1800, 1800, 1788, 1800, 0},
      {2, 1, 1, 1, 30, 12, 18, 1800, 1800, 1788, 1782, 0},
  };
  QByteArray bytes =
      journalHeader(QStringLiteral("2026-12-15 18:30:05"), zeitvorgabeOf(kBt_Blitz_25));
  for (const MoveRecord& r : records)
    bytes += journalLine({JournalKind::Zug, buildRecord(r), QStringLiteral("Zug"), 0});
  return bytes;
}

struct Result {
  // Differs from the exit codes 0, 1 and 2 that the test expects, so a run that never finished
  // can't pass for a real result.
  int exitCode = -1;
  QByteArray out;
  QString err;
};

Result zugwacht(const QStringList& arguments) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Removed from the child's copy of the environment only; with one of them left in, the run would
  // not prove that the program works without a display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(QString::fromLatin1(name));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(ZUGWACHT_PROGRAM), arguments);
  // False after 60 seconds or if the program could not be started. The default Result is returned
  // then, and the QProcess destructor kills a child that is still running.
  if (!p.waitForFinished(60000)) return {};
  return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}
}  // namespace

TEST(PgnTimesCommand, ExitCodesWithoutADisplay) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto path = [&dir](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
  writeFile(path("partie.txt"), journal());
  // The appended line is the one unreadable line of the seven that the error message below counts.
  writeFile(path("kaputt.txt"), journal() + "Zug\tkein Datensatz\t0000\n");
  // Two half-moves, matching the two moves in journal(); kurz.pgn has just one and is refused for
  // that.
  writeFile(path("partie.pgn"), "1. e4 e5 *\n");
  writeFile(path("offen.pgn"), "1. e4 {e5 *\n");
  writeFile(path("kurz.pgn"), "1. e4 *\n");

  const Result ok = zugwacht({"--pgn-zeiten", path("partie.txt"), path("partie.pgn")});
  EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
  // The clock values are the remaining seconds of the records: 1788 s is 0:29:48 and 1782 s is
  // 0:29:42.
  EXPECT_EQ(ok.out,
            "[TimeControl \"1800\"]\n\n1. e4 {[%clk 0:29:48] [%emt 0:00:12]} e5 {[%clk 0:29:42] "
            "[%emt 0:00:18]} *\n");
  EXPECT_EQ(ok.err, QString());

  const struct {
    QStringList arguments;
    int exitCode;
    // Only the beginning of the expected text, since the usage that follows "Aufruf:" is not
    // spelled out here.
    QString err;
  } cases[] = {
      {{"--pgn-zeiten", path("fehlt.txt"), path("partie.pgn")},
       1,
       "zugwacht: " + path("fehlt.txt") + " gibt es nicht.\n"},
      {{"--pgn-zeiten", path("kaputt.txt"), path("partie.pgn")},
       1,
       "zugwacht: Die Partie in " + path("kaputt.txt") +
           " ist beschädigt: 1 von 7 Zeilen lassen sich nicht lesen.\n"},
      {{"--pgn-zeiten", path("partie.txt"), path("offen.pgn")},
       1,
       "zugwacht: " + path("offen.pgn") +
           ": Die PGN-Datei ist beschädigt: Der Kommentar ab Zeile 1 endet nicht (es fehlt "
           "„}“).\n"},
      {{"--pgn-zeiten", path("partie.txt"), path("kurz.pgn")},
       1,
       "zugwacht: " + path("kurz.pgn") +
           ": Die Hauptvariante der PGN-Datei hat 1 Halbzüge, die Uhr hat 2 gezählt. Es wurde "
           "nichts geschrieben.\n"},
      {{"--pgn-zeiten", path("partie.txt")},
       2,
       "zugwacht: --pgn-zeiten braucht zwei Dateien: PARTIE und PGN.\n\nAufruf:"},
      {{"--pgn-zeiten", path("partie.txt"), path("partie.pgn"), path("kurz.pgn")},
       2,
       "zugwacht: --pgn-zeiten braucht zwei Dateien"},
      {{"--pgn-zeiten", "--schnell", path("partie.txt"), path("partie.pgn")},
       2,
       "zugwacht: Unbekannte Option: --schnell\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const Result run = zugwacht(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
    // A failed run must leave standard output empty, so that redirecting it never yields a partial
    // PGN.
    EXPECT_EQ(run.out, QByteArray());
  }
}
