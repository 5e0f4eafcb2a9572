// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <utility>

#include "correction/korrektur_dialog.h"
#include "journal/game_journal.h"
#include "journal/journal_writer.h"
#include "options/options_file.h"
#include "support/clock_fixture.h"
#include "support/modal_script.h"
#include "time_history/verlauf_dialog.h"
#include "time_history/verlauf_grafik.h"

// The option "Verlauf der Bedenkzeit nach der Partie [V]": V, while no clock runs, shows where
// the game's time went, as a chart and a table, and writes it as CSV or into the game's PGN.

namespace {
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

void press(QPushButton* b) {
  QTest::mouseClick(b, Qt::LeftButton);
}

// Chooses PATH in the file dialog that opens and takes it, as the dialog's button does.
void choose(QFileDialog& d, const QString& path) {
  d.selectFile(path);
  static_cast<QDialog&>(d).accept();
}

QStringList rowTexts(const QTableWidget& t, int row) {
  QStringList texts;
  for (int c = 0; c < t.columnCount(); ++c)
    texts << (t.item(row, c) ? t.item(row, c)->text() : QStringLiteral("<none>"));
  return texts;
}

// The table and the chart of the game TimeHistoryWindow::play() plays.
const QList<QStringList> kRows = {
    {"1", "0:00:12", "0:29:58", "0:00:30", "0:29:40"},
    {"2", "0:00:00", "0:30:08", "0:00:45", "0:29:05"},
    {"Korrektur", "", "0:30:03", "", "0:31:05"},
    {"3", "0:00:15", "0:30:03", "0:00:20", "0:30:55"},
};
const QByteArray kCsv =
    "\xEF\xBB\xBF"
    "Zug;Wei\xC3\x9F: Zeit;Wei\xC3\x9F: Rest;Schwarz: Zeit;Schwarz: Rest\r\n"
    "1;0:00:12;0:29:58;0:00:30;0:29:40\r\n"
    "2;0:00:00;0:30:08;0:00:45;0:29:05\r\n"
    "Korrektur;;0:30:03;;0:31:05\r\n"
    "3;0:00:15;0:30:03;0:00:20;0:30:55\r\n";
const QByteArray kMoves = "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *\n";
const QByteArray kMovesWithTimes =
    "1. e4 {[%clk 0:29:58] [%emt 0:00:12]} e5 {[%clk 0:29:40] [%emt 0:00:30]} 2. Nf3 {[%clk "
    "0:30:08] [%emt 0:00:00]} Nc6 {[%clk 0:29:05] [%emt 0:00:45]} 3. Bb5 {[%clk 0:30:03] [%emt "
    "0:00:15]} a6 {[%clk 0:30:55] [%emt 0:00:20]} *\n";
}  // namespace

class TimeHistoryWindow : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    setOption(&Options::verlauf, true);
    setOption(&Options::korrektur, true);
    ASSERT_TRUE(dir_.isValid());
  }

  // The player to move thinks: SECONDS of a Bronstein delay, then SECONDS on the clock.
  void bedenken(int delay, int seconds) {
    for (int i = 0; i < delay; ++i) {
      tick(f().Time_gesamt);
      tick(f().Timer_zug);
      tick(f().Timer_Bronstein);
    }
    think(seconds);
  }
  // A press that ends the pause, with its notice answered.
  void endPause() {
    BoxAnswers answers({QMessageBox::Ok});
    move();
    windowManagerReturnsFocus();
    ASSERT_EQ(answers.texts(), QStringList{"Die Pause wird ohne Zugwechsel beendet!"});
  }

  // A game with an increment of 10 s and a Bronstein delay of 3 s: a pause in Black's first
  // move, White's second move made within the delay, the arbiter's two minutes for Black in a
  // pause of White's third move, and Black's third move pressed by accident, taken back and
  // made again. It ends in a pause.
  void play() {
    settings({{f().Ed_Inkrement_Ph_1, "0:10"}, {f().Ed_Bronstein__Zeitvorgabe, "0:03"}});
    move();
    bedenken(3, 12);
    move();
    bedenken(3, 10);
    key(Qt::Key_P);
    endPause();
    think(20);
    move();
    bedenken(2, 0);
    move();
    bedenken(3, 45);
    move();
    bedenken(3, 5);
    key(Qt::Key_P);
    ModalScript<KorrekturDialog> correction([](KorrekturDialog& d) {
      press(d.Bt_Korrektur_plus_schwarz);
      press(d.Bt_Korrektur_OK);
    });
    key(Qt::Key_K);
    windowManagerReturnsFocus();
    ASSERT_EQ(correction.opened(), 1);
    endPause();
    think(10);
    move();
    bedenken(3, 4);
    move();  // by accident
    key(Qt::Key_R);
    key(Qt::Key_Up);
    {
      BoxAnswers answers({QMessageBox::Ok});
      key(Qt::Key_Backspace);
      windowManagerReturnsFocus();
      ASSERT_EQ(answers.seen(), 1);
    }
    move();  // the clock runs again, for Black
    bedenken(3, 20);
    move();
    key(Qt::Key_P);
    ASSERT_EQ(f().Verlauf().count(), 12);
    ASSERT_FALSE(f().clockRuns());
  }

  // V with SCRIPT run on the dialog; the number of times it opened.
  int showHistory(std::function<void(Dlg_Verlauf&)> script) {
    ModalScript<Dlg_Verlauf> watch(std::move(script));
    key(Qt::Key_V);
    windowManagerReturnsFocus();
    return watch.opened();
  }

  QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

  QTemporaryDir dir_;
};

// The table has a row per move number and one for the correction; a pause's end, the press by
// accident and the press after the take-back are no moves; a move's time is what the mover's
// clock counted, without the delay. The chart shows the same values; Schließen closes.
TEST_F(TimeHistoryWindow, TableAndChartOfAGame) {
  play();
  EXPECT_EQ(showHistory([](Dlg_Verlauf& d) {
              EXPECT_EQ(d.objectName(), "Dlg_Verlauf");
              EXPECT_EQ(d.windowTitle(), "Verlauf der Bedenkzeit");
              EXPECT_TRUE(d.isModal());
              const QTableWidget& t = *d.Tb_Verlauf;
              EXPECT_EQ(t.objectName(), "Tb_Verlauf");
              QStringList headers;
              for (int c = 0; c < t.columnCount(); ++c)
                headers << t.horizontalHeaderItem(c)->text();
              EXPECT_EQ(headers, (QStringList{"Zug", "Weiß: Zeit", "Weiß: Rest", "Schwarz: Zeit",
                                              "Schwarz: Rest"}));
              ASSERT_EQ(t.rowCount(), kRows.size());
              for (int r = 0; r < t.rowCount(); ++r)
                EXPECT_EQ(rowTexts(t, r), kRows[r]) << r;

              const VerlaufGrafik& g = *d.Gr_Verlauf;
              EXPECT_EQ(g.objectName(), "Gr_Verlauf");
              EXPECT_TRUE(g.isVisible());
              const VerlaufReihen& r = g.reihen();
              EXPECT_EQ(r.zeitWeiss, (QList<VerlaufPunkt>{{1, 12}, {2, 0}, {3, 15}}));
              EXPECT_EQ(r.restWeiss, (QList<VerlaufPunkt>{{1, 1798}, {2, 1808}, {3, 1803}}));
              EXPECT_EQ(r.zeitSchwarz, (QList<VerlaufPunkt>{{1, 30}, {2, 45}, {3, 20}}));
              EXPECT_EQ(r.restSchwarz, (QList<VerlaufPunkt>{{1, 1780}, {2, 1745}, {3, 1855}}));
              EXPECT_EQ(VerlaufGrafik::achsentitel(),
                        (QStringList{"Zug", "Restzeit nach dem Zug", "Zeit für den Zug"}));
              EXPECT_EQ(VerlaufGrafik::legende(), headers.mid(1));

              for (const auto& [b, text] : {std::pair{d.Bt_Verlauf_CSV, "Als CSV speichern…"},
                                            std::pair{d.Bt_Verlauf_PGN, "Zeiten in PGN eintragen…"},
                                            std::pair{d.Bt_Verlauf_Schliessen, "Schließen"}})
                EXPECT_EQ(b->text(), QString::fromUtf8(text));
              press(d.Bt_Verlauf_Schliessen);
              EXPECT_FALSE(d.isVisible());
            }),
            1);
  EXPECT_TRUE(f().isActiveWindow());
}

// The CSV of the game, byte for byte, under the name the file dialog gave (with its suffix).
TEST_F(TimeHistoryWindow, CsvOfTheGame) {
  play();
  showHistory([this](Dlg_Verlauf& d) {
    ModalScript<QFileDialog> file([this](QFileDialog& fd) { choose(fd, path("verlauf")); });
    BoxAnswers notice({QMessageBox::Ok});
    press(d.Bt_Verlauf_CSV);
    EXPECT_EQ(file.opened(), 1);
    EXPECT_EQ(notice.texts(), QStringList{"Der Verlauf steht in " + path("verlauf.csv") + "."});
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(fileBytes(path("verlauf.csv")), kCsv);
}

// The times go into NAME-mit-Zeiten.pgn beside the chosen PGN; an existing one is replaced only
// after a Yes; the chosen file is never written, also where the new name leads to it; a PGN with
// another number of moves is told and nothing is written.
TEST_F(TimeHistoryWindow, TimesIntoThePgnBesideIt) {
  play();
  writeFile(path("partie.pgn"), kMoves);
  writeFile(path("kurz.pgn"), "1. e4 e5 2. Nf3 Nc6 3. Bb5 *");
  writeFile(path("link.pgn"), kMoves);
  ASSERT_TRUE(QFile::link(path("link.pgn"), path("link-mit-Zeiten.pgn")));
  const auto writeTimes = [this](Dlg_Verlauf& d, const char* pgn,
                                 QList<QMessageBox::StandardButton> answers) {
    ModalScript<QFileDialog> file([this, pgn](QFileDialog& fd) { choose(fd, path(pgn)); });
    BoxAnswers boxes(std::move(answers));
    press(d.Bt_Verlauf_PGN);
    EXPECT_EQ(file.opened(), 1);
    return boxes.texts();
  };
  showHistory([&](Dlg_Verlauf& d) {
    const QString target = path("partie-mit-Zeiten.pgn");
    EXPECT_EQ(writeTimes(d, "partie.pgn", {QMessageBox::Ok}),
              QStringList{"Die Partie mit den Zeiten steht in " + target + "."});
    EXPECT_EQ(fileBytes(target), kMovesWithTimes);
    EXPECT_EQ(fileBytes(path("partie.pgn")), kMoves);

    writeFile(target, "alt");
    const QString question = target + " gibt es schon. Ersetzen?";
    EXPECT_EQ(writeTimes(d, "partie.pgn", {QMessageBox::No}), QStringList{question});
    EXPECT_EQ(fileBytes(target), "alt");
    EXPECT_EQ(writeTimes(d, "partie.pgn", {QMessageBox::Yes, QMessageBox::Ok}).value(0), question);
    EXPECT_EQ(fileBytes(target), kMovesWithTimes);

    EXPECT_EQ(writeTimes(d, "link.pgn", {QMessageBox::Ok}),
              QStringList{path("link-mit-Zeiten.pgn") +
                          " führt zur gewählten Datei selbst; sie bleibt, wie sie ist."});
    EXPECT_EQ(fileBytes(path("link.pgn")), kMoves);

    EXPECT_EQ(writeTimes(d, "kurz.pgn", {QMessageBox::Ok}),
              QStringList{"Die Hauptvariante der PGN-Datei hat 5 Halbzüge, die Uhr hat 6 gezählt. "
                          "Es wurde nichts geschrieben."});
    EXPECT_FALSE(QFile::exists(path("kurz-mit-Zeiten.pgn")));
    press(d.Bt_Verlauf_Schliessen);
  });
}

// Before the first press the dialog shows an empty game, and Escape closes it; while a clock runs
// V says when the history can be seen; after a flag the game is decided and V shows it. With the
// option off V does nothing, as without it.
TEST_F(TimeHistoryWindow, OnlyWhileNoClockRunsAndOnlyWithItsOption) {
  settings({{f().Ed_Zeit_erlaubt_Ph1, "0:05"}});
  EXPECT_EQ(showHistory([](Dlg_Verlauf& d) {
              EXPECT_EQ(d.Tb_Verlauf->rowCount(), 0);
              EXPECT_EQ(d.Gr_Verlauf->reihen(), VerlaufReihen());
              QTest::keyClick(&d, Qt::Key_Escape);
              EXPECT_FALSE(d.isVisible());
            }),
            1);
  EXPECT_TRUE(f().isActiveWindow());

  move();
  think(2);
  move();
  {
    BoxAnswers answers({QMessageBox::Ok});
    EXPECT_EQ(showHistory([](Dlg_Verlauf& d) { d.reject(); }), 0);
    EXPECT_EQ(answers.texts(),
              QStringList{"Der Verlauf lässt sich zeigen, solange keine Uhr läuft: vor dem ersten "
                          "Zug, in der Pause [P] oder nach Zeitablauf."});
  }

  think(6);  // Black's flag falls; the clock runs on
  ASSERT_TRUE(f().clockRuns());
  EXPECT_EQ(
      showHistory([](Dlg_Verlauf& d) {
        ASSERT_EQ(d.Tb_Verlauf->rowCount(), 1);
        EXPECT_EQ(rowTexts(*d.Tb_Verlauf, 0), (QStringList{"1", "0:00:02", "0:00:03", "", ""}));
        d.reject();
      }),
      1);

  setOption(&Options::verlauf, false);
  EXPECT_EQ(showHistory([](Dlg_Verlauf& d) { d.reject(); }), 0);
}

// A game taken up after a crash has the course it had: the press by accident that was taken
// back is no move, whether the saved game saw the take-back or was begun after it (the option
// switched on in the last pause).
TEST_F(TimeHistoryWindow, AGameTakenUpAfterACrashKeepsItsCourse) {
  const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
  const Options base = options();  // the time history and the correction
  for (const bool savedFromTheStart : {true, false}) {
    SCOPED_TRACE(savedFromTheStart ? "saved from the start" : "saved from the last pause");
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    Options o = base;
    o.partieSichern = savedFromTheStart;
    ASSERT_TRUE(writeOptions(o, {}));
    reopen();
    play();
    setOption(&Options::partieSichern, true);
    clock_->journal().writer()->waitUntilWritten();

    o.partieSichern = true;
    ASSERT_TRUE(writeOptions(o, {}));
    {
      BoxAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
      reopen();
      ASSERT_EQ(answers.seen(), 2);
    }
    EXPECT_EQ(showHistory([](Dlg_Verlauf& d) {
                const QTableWidget& t = *d.Tb_Verlauf;
                ASSERT_EQ(t.rowCount(), kRows.size());
                for (int r = 0; r < t.rowCount(); ++r)
                  EXPECT_EQ(rowTexts(t, r), kRows[r]) << r;
                d.reject();
              }),
              1);
    closeClock();  // before its folder goes
  }
  qputenv("XDG_DATA_HOME", oldHome);
}

// The PGN's time control tag is the game's: a game with time odds gets none, also where the odds'
// option was switched off in the pause before V, which leaves the game its odds.
TEST_F(TimeHistoryWindow, AGameWithTimeOddsGetsNoTimeControlTag) {
  writeFile(path("partie.pgn"), "1. e4 e5 *\n");
  for (const bool odds : {false, true}) {
    SCOPED_TRACE(odds ? "Black 5:00 against 30:00" : "both 30:00");
    setOption(&Options::zeitJeSpieler, true);
    if (odds) f().Lb_Vorgabe1->findChild<TEdit*>("Ed_Zeit_erlaubt_Ph1_schwarz")->setText("5:00");
    settings({{f().Ed_Zuege__Vorgabe_Ph_1, "999"}});  // a control in one period, which has a tag
    move();
    move();
    think(2);
    move();
    key(Qt::Key_P);
    setOption(&Options::zeitJeSpieler, false);
    ASSERT_EQ(s().Zeit_Ph1_schwarz, odds ? 300 : 1800);
    showHistory([this](Dlg_Verlauf& d) {
      ModalScript<QFileDialog> file([this](QFileDialog& fd) { choose(fd, path("partie.pgn")); });
      BoxAnswers notice({QMessageBox::Ok, QMessageBox::Ok});
      press(d.Bt_Verlauf_PGN);
      press(d.Bt_Verlauf_Schliessen);
    });
    const QByteArray written = fileBytes(path("partie-mit-Zeiten.pgn"));
    EXPECT_TRUE(written.contains("1. e4 {[%clk")) << written.toStdString();
    EXPECT_EQ(written.contains("[TimeControl "), !odds) << written.toStdString();
    ASSERT_TRUE(QFile::remove(path("partie-mit-Zeiten.pgn")));
    BoxAnswers answers({QMessageBox::Yes});
    key(Qt::Key_N);
    windowManagerReturnsFocus();
  }
}
