// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/pgn_zeiten.h"
#include "support/print.h"

// The clock's times written into a game's PGN: every byte of the file kept but the comments
// inserted after the main line's moves, commands already there replaced, and a file that is no
// single clean game told, with nothing written.

namespace {
const QByteArray kPartie =
    "[Event \"Vereinsmeisterschaft\"]\n"
    "[Site \"K\xC3\xB6ln\"]\n"
    "[White \"M\xC3\xBCller, Anna\"]\n"
    "[Black \"Schmidt, Bernd\"]\n"
    "[Result \"1-0\"]\n"
    "\n"
    "{Er\xC3\xB6"
    "ffnung: Spanisch} 1. e4 e5 2. Nf3 $1 {der \xC3\xBC"
    "bliche Zug} Nc6\n"
    "(2... d6 {Philidor} 3. d4 (3. Bc4) exd4) 3. Bb5!? a6 ; ein Zeilenkommentar { }\n"
    "%eine Escape-Zeile (\n"
    "4.Ba4 Nf6 5. O-O+ Be7 1-0\n";

QList<PgnZeit> zeiten(int n) {
  QList<PgnZeit> z;
  for (int i = 0; i < n; ++i)
    z.append({5400 - 61 * i, 7 * i});
  return z;
}

// The PGN without the comments and the tag the times brought: COMMENTS counts the comments.
QByteArray ohneZeiten(QByteArray pgn, const QByteArray& zeilenende, int& comments) {
  static const QRegularExpression kommentar(
      QStringLiteral(" \\{\\[%clk \\d+:\\d\\d:\\d\\d\\] \\[%emt \\d+:\\d\\d:\\d\\d\\]\\}"));
  QString text = QString::fromLatin1(pgn);
  comments = int(text.count(kommentar));
  text.remove(kommentar);
  pgn = text.toLatin1();
  pgn.replace(zeilenende + "[TimeControl \"5400+30\"]", "");
  pgn.replace("[TimeControl \"5400+30\"]" + zeilenende + zeilenende, "");
  return pgn;
}
}  // namespace

// After every main-line move (after a suffix annotation, before a NAG, a comment or a variation)
// one comment with both times; the moves in variations get none. Outside the comments and the
// TimeControl tag, after the last tag or where there is none at the start, every byte is kept:
// tags, comments, line comments, escape lines, variations, NAGs, the result, line ends, a byte
// order mark.
TEST(PgnZeiten, RoundTripKeepsEveryOtherByte) {
  const QByteArray crlf =
      "\xEF\xBB\xBF"
      "1. d4 d5\r\n2. c4 {Damengambit} *\r\n";
  const struct {
    const char* name;
    QByteArray pgn;
    int moves;
    QByteArray zeilenende;
  } cases[] = {{"tags, variations, LF", kPartie, 10, "\n"},
               {"no tags, CRLF, BOM", crlf, 3, "\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PgnMitZeiten out = pgnMitZeiten(c.pgn, zeiten(c.moves), QStringLiteral("5400+30"));
    ASSERT_EQ(out.fehler, QString());
    int comments = 0;
    EXPECT_EQ(ohneZeiten(out.pgn, c.zeilenende, comments), c.pgn);
    EXPECT_EQ(comments, c.moves);
    EXPECT_EQ(out.pgn.count("TimeControl"), 1);
  }

  const QByteArray lang = pgnMitZeiten(kPartie, zeiten(10), QStringLiteral("5400+30")).pgn;
  for (const char* part :
       {"[Result \"1-0\"]\n[TimeControl \"5400+30\"]\n\n{Er",
        "1. e4 {[%clk 1:30:00] [%emt 0:00:00]} e5 {[%clk 1:28:59] [%emt 0:00:07]} 2. Nf3 {",
        "[%emt 0:00:14]} $1 {der",
        "Nc6 {[%clk 1:26:57] [%emt 0:00:21]}\n(2... d6 {Philidor} 3. d4 "
        "(3. Bc4) exd4) 3. Bb5!? {[%clk 1:25:56] [%emt 0:00:28]} a6 {",
        "4.Ba4 {",
        "5. O-O+ {[%clk 1:21:52] [%emt 0:00:56]} Be7 {[%clk 1:20:51] [%emt 0:01:03]} 1-0\n"})
    EXPECT_TRUE(lang.contains(part)) << part;
  EXPECT_EQ(
      pgnMitZeiten(crlf, zeiten(3), QStringLiteral("5400+30")).pgn,
      "\xEF\xBB\xBF[TimeControl \"5400+30\"]\r\n\r\n1. d4 {[%clk 1:30:00] [%emt 0:00:00]} d5 "
      "{[%clk 1:28:59] [%emt 0:00:07]}\r\n2. c4 {[%clk 1:27:58] [%emt 0:00:14]} {Damengambit} "
      "*\r\n");
}

// %clk and %emt after a main-line move are replaced where they stand; a second one of either goes,
// one of them missing is added beside the other. Commands in variations stay; a TimeControl tag
// that is there stays; a negative time is 0:00:00. Writing the times again changes nothing.
TEST(PgnZeiten, ClockCommandsAreReplacedNotDoubled) {
  const QByteArray pgn =
      "[TimeControl \"300\"]\n"
      "1. e4 {[%clk 0:10:00]} e5 { [%clk 0:09:00] [%emt 0:00:10] } (1... c5 {[%clk 0:10:00]})\n"
      "2. Nf3 {[%emt 0:00:05] gut} Nc6 {[%clk 1:00:00] [%clk 2:00:00]} *";
  const QList<PgnZeit> z = {{-5, 1}, {200, 2}, {300, 3}, {400, 4}};
  const PgnMitZeiten out = pgnMitZeiten(pgn, z, QStringLiteral("5400+30"));
  ASSERT_EQ(out.fehler, QString());
  EXPECT_EQ(out.pgn,
            "[TimeControl \"300\"]\n"
            "1. e4 {[%clk 0:00:00] [%emt 0:00:01]} e5 { [%clk 0:03:20] [%emt 0:00:02] } (1... c5 "
            "{[%clk 0:10:00]})\n"
            "2. Nf3 {[%clk 0:05:00] [%emt 0:00:03] gut} Nc6 {[%clk 0:06:40] [%emt 0:00:04] } *");
  EXPECT_EQ(pgnMitZeiten(out.pgn, z, QString()).pgn, out.pgn);
}

TEST(PgnZeiten, AnotherNumberOfMovesWritesNothing) {
  const PgnMitZeiten out = pgnMitZeiten("1. e4 e5 (1... c5 2. Nf3) *", zeiten(3), QString());
  EXPECT_EQ(out.pgn, QByteArray());
  EXPECT_EQ(
      out.fehler,
      "Die Hauptvariante der PGN-Datei hat 2 Halbzüge, die Uhr hat 3 gezählt. Es wurde nichts "
      "geschrieben.");
}

// Whatever the bytes, the reader answers: a file that is no single clean game is told with what
// and where, and nothing is written.
TEST(PgnZeiten, DamagedFilesAreToldWithTheirPlace) {
  QByteArray zuGross(kPgnLeseGrenze + 1, ' ');
  zuGross.prepend("1. e4");
  const struct {
    QByteArray pgn;
    const char* fehler;
  } cases[] = {
      {"", "Die Datei enthält keine PGN-Partie."},
      {"\n{nur ein Kommentar}\n", "Die Datei enthält keine PGN-Partie."},
      {"1. e4\n{offen", "Die PGN-Datei ist beschädigt: Der Kommentar ab Zeile 2 endet nicht"},
      {"1. e4 e5\n2. Nf3 )", "Die PGN-Datei ist beschädigt: Zeile 2: „)“ ohne „(“."},
      {"1. e4 (1. d4\nd5 (1... c5)", "Die Variante ab Zeile 1 endet nicht (es fehlt „)“)."},
      {"1. e4 (1. d4\n*)", "Zeile 2: ein Ergebnis innerhalb einer Variante."},
      {"[Event \"x]\n1. e4", "Zeile 1: Das Tag ist unvollständig."},
      {"[Event x]", "Zeile 1: Das Tag ist unvollständig."},
      {"1. e4 (1. d4 [Event \"x\"])", "Zeile 1: ein Tag „[“ innerhalb einer Variante."},
      {"1. e4\n\nHallo Welt", "Zeile 3: „Hallo“ ist kein Zug."},
      {QByteArray("1. e4\0e5", 8), "Zeile 1: unerwartetes Byte 0x00."},
      {"1. e4 \xC3\xA4", "Zeile 1: unerwartetes Byte 0xc3."},
      {"1. e4 \"e5\"", "Zeile 1: unerwartetes Zeichen „\"“."},
      {"1. e4 $ e5", "Zeile 1: „$“ ohne Nummer."},
      {"[Event \"a\"]\n1. e4 *\n\n[Event \"b\"]\n1. d4 *", "mehr als eine Partie"},
      {"1. e4 1-0 2. d4", "mehr als eine Partie"},
      {zuGross, "Die PGN-Datei ist größer als 16 MiB."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pgn.left(40).toStdString());
    const PgnGelesen g = pgnLesen(c.pgn);
    EXPECT_TRUE(g.fehler.contains(QString::fromUtf8(c.fehler))) << g.fehler.toStdString();
    EXPECT_TRUE(g.zuege.isEmpty());
    const PgnMitZeiten out = pgnMitZeiten(c.pgn, {}, QStringLiteral("60"));
    EXPECT_EQ(out.fehler, g.fehler);
    EXPECT_EQ(out.pgn, QByteArray());
  }
}

// A second command of a kind that goes leaves no bytes behind that join into a new one.
TEST(PgnZeiten, ARemovedSecondCommandJoinsNoNewOne) {
  const QByteArray in = "1. e4 {[%clk 1:00] [%emt 0:01] [%[%emt 0:02]clk 2:00]} *";
  const PgnMitZeiten out = pgnMitZeiten(in, {{5400, 7}}, QString());
  ASSERT_TRUE(out.fehler.isEmpty());
  EXPECT_EQ(pgnLesen(out.pgn).befehle.size(), 2);
  EXPECT_EQ(pgnMitZeiten(out.pgn, {{5400, 7}}, QString()).pgn, out.pgn);
}
