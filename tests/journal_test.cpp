// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <vector>

#include "core/journal_format.h"
#include "core/move_record.h"
#include "core/time_text.h"
#include "correction/korrektur_dialog.h"
#include "journal/game_journal.h"
#include "journal/journal_writer.h"
#include "options/options_dialog.h"
#include "options/options_file.h"
#include "support/clock_fixture.h"
#include "support/modal_script.h"

// The running game saved as it goes: every record of the history also in the journal on the
// disk, finished games moved beside it, and a game cut off offered again at the next start.

namespace {
QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}
}  // namespace

class Journal : public ClockTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    oldHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home_.path().toUtf8());
    ClockTest::SetUp();
  }
  void TearDown() override {
    ClockTest::TearDown();
    qputenv("XDG_DATA_HOME", oldHome_);
  }

  QString folder() const { return home_.path() + QStringLiteral("/Zugwacht"); }
  QString running() const { return folder() + QStringLiteral("/laufende-partie.txt"); }
  QStringList finished() const {
    return QDir(folder() + QStringLiteral("/partien")).entryList(QDir::Files, QDir::Name);
  }
  QByteArray finishedContents(const QString& name) const {
    return contentsOf(folder() + QStringLiteral("/partien/") + name);
  }
  void written() { clock_->journal().writer()->waitUntilWritten(); }
  QStringList historyLines() {
    QStringList lines;
    for (int i = 0; i < f().ListBo->count(); ++i)
      lines << f().ListBo->item(i)->text();
    return lines;
  }
  // A game with its own time control, three presses, a take-back to the second record and a
  // correction in a pause; the journal then lies on the disk as a crash leaves it.
  void gameCutOff() {
    setOption(&Options::partieSichern, true);
    setOption(&Options::korrektur, true);
    settings({{f().Ed_Zeit_erlaubt_Ph1, "25:00"}, {f().Ed_Inkrement_Ph_1, "5"}});
    f().Chk_Dat_Ph1->setChecked(true);
    move();
    think(7);
    move();
    think(4);
    move();
    takeBackTo(1);
    move();
    think(2);
    key(Qt::Key_P);
    ModalScript<KorrekturDialog> script([](KorrekturDialog& d) {
      QTest::mouseClick(d.Bt_Korrektur_plus_schwarz, Qt::LeftButton);
      QTest::mouseClick(d.Bt_Korrektur_OK, Qt::LeftButton);
    });
    key(Qt::Key_K);
    windowManagerReturnsFocus();
    ASSERT_EQ(script.opened(), 1);
    written();
    cutOff_ = {recordOf(s()), zeitvorgabeOf(s(), true, false), historyLines()};
  }
  // The game under way, a game taken up among them, ends with N.
  void endGame() {
    if (f().ListBo->count() == 0) return;
    BoxAnswers answers({QMessageBox::Yes});
    key(Qt::Key_N);
    windowManagerReturnsFocus();
  }
  // White 25:00 + 5 s; where Black's fields are shown, Black 5:00 + 3 s with ODDS, else White's
  // control. Three presses: Black to move.
  void threePresses(bool odds) {
    if (auto* time = f().Lb_Vorgabe1->findChild<TEdit*>("Ed_Zeit_erlaubt_Ph1_schwarz")) {
      time->setText(odds ? "5:00" : "25:00");
      f().Lb_Vorgabe1->findChild<TEdit*>("Ed_Inkrement_Ph_1_schwarz")->setText(odds ? "3" : "5");
    }
    settings({{f().Ed_Zeit_erlaubt_Ph1, "25:00"}, {f().Ed_Inkrement_Ph_1, "5"}});
    move();
    think(7);
    move();
    think(4);
    move();
  }
  // The next start after a crash, with the options file as it lies: the game is taken up and
  // stands as STATE left it, the move handed back.
  void takeUpAfterACrash(const MoveRecord& state) {
    BoxAnswers boxes({QMessageBox::Yes, QMessageBox::Ok});
    reopen();
    EXPECT_EQ(boxes.seen(), 2);
    MoveRecord now = recordOf(s());
    now.Am_Zug = now.Am_Zug == kWeiss ? kSchwarz : kWeiss;
    EXPECT_EQ(now, state);
  }
  // O, in the options dialog a click on each named box, as a player ticks it, then OK.
  void chooseOptions(const std::vector<const char*>& boxes) {
    ModalScript<Dlg_Optionen> dialog([&](Dlg_Optionen& d) {
      for (const char* name : boxes) {
        auto* box = d.findChild<QCheckBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        QTest::mouseClick(box, Qt::LeftButton, {}, {6, box->height() / 2});
      }
      QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Bt_Optionen_OK")),
                        Qt::LeftButton);
    });
    key(Qt::Key_O);
    windowManagerReturnsFocus();
    ASSERT_EQ(dialog.opened(), 1);
  }
  // The next start of the program in the same home, with the option on.
  QStringList startAgain(QList<QMessageBox::StandardButton> answers) {
    Options o;
    o.partieSichern = true;
    EXPECT_TRUE(writeOptions(o, {}));
    BoxAnswers boxes(std::move(answers));
    reopen();
    return boxes.texts();
  }

  struct CutOff {
    MoveRecord state;
    Zeitvorgabe zeitvorgabe;
    QStringList lines;
  } cutOff_;
  QTemporaryDir home_;
  QByteArray oldHome_;
};

// Presses, a take-back and a correction reach the journal with the time control of the game;
// what it holds reads back as the game's history.
TEST_F(Journal, EveryRecordOfTheHistoryIsInTheJournal) {
  gameCutOff();
  const JournalContent c = readJournal(contentsOf(running()));
  EXPECT_FALSE(c.damaged());
  EXPECT_EQ(c.zeitvorgabe, cutOff_.zeitvorgabe);
  EXPECT_EQ(c.zeitvorgabe.werte[1], 1500);
  ASSERT_EQ(c.events.size(), 6);
  const JournalKind kinds[] = {JournalKind::Zug,        JournalKind::Zug, JournalKind::Zug,
                               JournalKind::Ruecknahme, JournalKind::Zug, JournalKind::Korrektur};
  QStringList lines;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(c.events[i].kind, kinds[i]) << i;
    if (c.events[i].kind == JournalKind::Ruecknahme) {
      EXPECT_EQ(c.events[i].index, 1);
      continue;
    }
    EXPECT_EQ(c.events[i].record, f().ListBx->line(int(lines.size())));
    lines << c.events[i].line;
  }
  EXPECT_EQ(lines, cutOff_.lines);
  EXPECT_TRUE(lines.last().startsWith("Korrektur: S "));
  EXPECT_TRUE(finished().isEmpty());
}

// A game taken up again stands as a take-back to its last record leaves it: its time control, its
// history, the clock still until the next press; the journal goes on in the same file.
TEST_F(Journal, AGameCutOffIsOfferedAndTakenUp) {
  gameCutOff();
  const QByteArray before = contentsOf(running());
  QString weiss;
  QString schwarz;
  f().Sek_Anzeige(cutOff_.state.Rest_weiss, weiss);
  f().Sek_Anzeige(cutOff_.state.Rest_schwarz, schwarz);
  const QStringList boxes = startAgain({QMessageBox::Yes, QMessageBox::Ok});
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[0], QStringLiteral("Die letzte Partie wurde unterbrochen (Zug %1, Weiß %2, "
                                     "Schwarz %3). Fortsetzen?")
                          .arg(cutOff_.state.Zugnummer)
                          .arg(weiss, schwarz));
  EXPECT_TRUE(boxes[1].startsWith("Setzen Sie nun das Spiel mit der Leertaste fort!"));

  MoveRecord now = recordOf(s());
  now.Am_Zug = now.Am_Zug == 1 ? 2 : 1;
  EXPECT_EQ(now, cutOff_.state);
  EXPECT_EQ(zeitvorgabeOf(s(), f().Chk_Dat_Ph1->isChecked(), f().Chk_Dat_Ph2->isChecked()),
            cutOff_.zeitvorgabe);
  EXPECT_EQ(f().Ed_Zeit_erlaubt_Ph1->text(), "25:00");
  EXPECT_EQ(historyLines(), cutOff_.lines);
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), weiss);
  EXPECT_FALSE(f().Time_gesamt->isActive());
  EXPECT_FALSE(f().Bt_Zeitvorgaben->isEnabled());

  // The window's first activation leaves the restored game alone; the next press goes on.
  EXPECT_EQ(historyLines(), cutOff_.lines);
  move();
  written();
  const QByteArray after = contentsOf(running());
  EXPECT_TRUE(after.startsWith(before));
  const JournalContent c = readJournal(after);
  EXPECT_FALSE(c.damaged());
  ASSERT_EQ(c.events.size(), 8);
  EXPECT_EQ(c.events[6].kind, JournalKind::Ruecknahme);
  EXPECT_EQ(c.events[6].index, int(cutOff_.lines.size()) - 1);
  EXPECT_EQ(c.events[7].record, f().ListBx->line(f().ListBx->count() - 1));
}

// A game cut off right after a take-back stands, taken up, at the record the take-back restored,
// not at the newest one.
TEST_F(Journal, AGameCutOffRightAfterATakeBackStandsAtTheRestoredRecord) {
  setOption(&Options::partieSichern, true);
  move();
  think(3);
  move();
  think(2);
  move();
  takeBackTo(1);
  written();
  const MoveRecord restored = recordOf(s());
  const QStringList lines = historyLines();
  ASSERT_EQ(readJournal(contentsOf(running())).events.last().kind, JournalKind::Ruecknahme);

  startAgain({QMessageBox::Yes, QMessageBox::Ok});
  EXPECT_EQ(recordOf(s()), restored);
  EXPECT_EQ(historyLines(), lines);
  EXPECT_EQ(f().Ed_Rue->text(), f().ListBx->line(1));
}

// The records handed to the journal are made durable on the disk before the writer is idle.
TEST_F(Journal, EachPressIsSyncedToTheDisk) {
  setOption(&Options::partieSichern, true);
  move();
  written();
  const int before = clock_->journal().writer()->durableWrites();
  move();
  move();
  written();
  // The writer may sync both records at once.
  EXPECT_GT(clock_->journal().writer()->durableWrites(), before);
}

// A journal left behind is offered whatever the options file says: here the option reads as off.
// Taken up, the game is saved on as it goes until it ends.
TEST_F(Journal, AGameCutOffIsOfferedAlsoWhereTheOptionReadsOff) {
  gameCutOff();
  const int events = int(readJournal(contentsOf(running())).events.size());
  writeFile(optionsFilePath(), "[Notiz]\nText=hallo\n\n[Optionen]\nPartieSichern=vielleicht\n");
  {
    BoxAnswers boxes({QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Ok});
    reopen();
    ASSERT_EQ(boxes.seen(), 3);
    EXPECT_TRUE(boxes.texts()[0].contains("Optionen/PartieSichern"))
        << boxes.texts()[0].toStdString();
    EXPECT_TRUE(boxes.texts()[1].startsWith("Die letzte Partie wurde unterbrochen"));
  }
  EXPECT_FALSE(options().partieSichern);
  EXPECT_EQ(historyLines(), cutOff_.lines);
  move();
  written();
  EXPECT_EQ(readJournal(contentsOf(running())).events.size(), events + 2);
  {
    BoxAnswers answers({QMessageBox::Yes});
    key(Qt::Key_N);
    windowManagerReturnsFocus();
  }
  EXPECT_FALSE(QFile::exists(running()));
  EXPECT_EQ(finished().size(), 1);
}

// One program at a time keeps the journal: a second one started beside the first says once that
// its game is not saved, touches nothing of the first's, and runs as a clock all the same.
TEST_F(Journal, ASecondProgramLeavesTheFirstsJournalAlone) {
  Options o;
  o.partieSichern = true;
  ASSERT_TRUE(writeOptions(o, {}));
  store().set(o);
  move();
  move();
  written();
  const QByteArray first = contentsOf(running());

  std::unique_ptr<Clock> second;
  {
    BoxAnswers told({QMessageBox::Ok});
    second = openClock();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->started(); }));
    ASSERT_EQ(told.seen(), 1);
    EXPECT_TRUE(told.texts()[0].startsWith("Eine andere Zugwacht sichert gerade ihre Partie"));
  }
  EXPECT_TRUE(second->options().options().partieSichern);
  EXPECT_EQ(second->journal().writer(), nullptr);
  QTest::keyClick(&second->window(), Qt::Key_Space);
  EXPECT_EQ(second->window().S().Zugnummer, 1);
  second.reset();
  EXPECT_EQ(contentsOf(running()), first);
  EXPECT_TRUE(finished().isEmpty());

  windowManagerReturnsFocus();
  move();
  written();
  EXPECT_EQ(readJournal(contentsOf(running())).events.size(), 3);
}

// Only a regular file is a journal: a pipe in its place (which would hold the start, waiting for
// a writer) is told and left alone, and the clock starts without saving the game.
TEST_F(Journal, APipeInTheJournalsPlaceIsToldAndLeftAlone) {
  Options o;
  o.partieSichern = true;
  ASSERT_TRUE(writeOptions(o, {}));
  QDir().mkpath(folder());
  ASSERT_EQ(::mkfifo(QFile::encodeName(running()).constData(), 0600), 0);
  {
    BoxAnswers told({QMessageBox::Ok});
    reopen();
    ASSERT_EQ(told.seen(), 1);
    EXPECT_TRUE(told.texts()[0].contains("keine gewöhnliche Datei"));
  }
  move();
  move();
  EXPECT_EQ(s().Zugnummer, 1);
  EXPECT_EQ(clock_->journal().writer(), nullptr);
  EXPECT_FALSE(QFileInfo(running()).isFile());
  EXPECT_TRUE(finished().isEmpty());
}

// The running clock's state is saved every second: a game cut off while a player thinks is taken
// up at its last second, not at the press before it, also after a second cut before any press.
TEST_F(Journal, AGameCutOffWhileAPlayerThinksKeepsTheTimeUsed) {
  setOption(&Options::partieSichern, true);
  move();
  think(3);
  move();
  think(5);
  written();
  const MoveRecord atTheCut = recordOf(s());
  const QStringList lines = historyLines();
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "first start" : "cut again before a press");
    QStringList boxes = startAgain({QMessageBox::Yes, QMessageBox::Ok});
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(
        boxes[0].contains(QStringLiteral("Schwarz ") + secondsToTimeText(atTheCut.Rest_schwarz)))
        << boxes[0].toStdString();
    MoveRecord now = recordOf(s());
    now.Am_Zug = now.Am_Zug == 1 ? 2 : 1;
    EXPECT_EQ(now, atTheCut);
    EXPECT_EQ(historyLines(), lines);
    written();
  }
}

// The question comes once the clock is on the screen, over it: the player sees what is being
// restored and the clock behind it.
TEST_F(Journal, TheQuestionComesOverTheClockOnTheScreen) {
  gameCutOff();
  Options o;
  o.partieSichern = true;
  ASSERT_TRUE(writeOptions(o, {}));
  QStringList seen;
  bool overTheClock = false;
  {
    const BoxesExpected expected;
    const BoxWatch watch([&](QMessageBox& box) {
      if (seen.isEmpty())
        overTheClock = form_ && box.parentWidget() == form_ && form_->isVisible() &&
                       form_->windowHandle()->isExposed();
      seen << box.text();
      QAbstractButton* yes = box.button(QMessageBox::Yes);
      (yes ? yes : box.button(QMessageBox::Ok))->click();
    });
    reopen();
  }
  ASSERT_FALSE(seen.isEmpty());
  EXPECT_TRUE(seen[0].startsWith("Die letzte Partie wurde unterbrochen"));
  EXPECT_TRUE(overTheClock);
}

// No: the journal goes to the finished games, and the clock starts as usual.
TEST_F(Journal, AGameCutOffAndNotTakenUpIsKeptWithTheFinishedGames) {
  gameCutOff();
  const QByteArray journal = contentsOf(running());
  const QStringList boxes = startAgain({QMessageBox::No});
  EXPECT_EQ(boxes.size(), 1);
  EXPECT_EQ(f().ListBo->count(), 0);
  EXPECT_EQ(s().Zugnummer, 0);
  EXPECT_EQ(f().Ed_Zeit_erlaubt_Ph1->text(), "30:00");
  EXPECT_FALSE(QFile::exists(running()));
  const QString beginn = readJournal(journal).beginn;
  const QString name = QString(beginn).replace(u' ', u'_').replace(u':', u'-') + ".txt";
  EXPECT_EQ(finished(), QStringList{name});
  EXPECT_EQ(finishedContents(name), journal);
}

// A new game, and the program's end answered Yes, move the journal to the finished games.
TEST_F(Journal, AGameThatEndsNormallyGoesToTheFinishedGames) {
  setOption(&Options::partieSichern, true);
  move();
  move();
  written();
  const QByteArray first = contentsOf(running());
  ASSERT_FALSE(first.isEmpty());
  {
    BoxAnswers answers({QMessageBox::Yes});
    key(Qt::Key_N);
    windowManagerReturnsFocus();
  }
  written();
  EXPECT_FALSE(QFile::exists(running()));
  ASSERT_EQ(finished().size(), 1);
  EXPECT_EQ(finishedContents(finished()[0]), first);

  move();
  written();
  const QByteArray second = contentsOf(running());
  {
    BoxAnswers answers({QMessageBox::Yes});
    EXPECT_TRUE(f().close());
    EXPECT_EQ(answers.texts(), QStringList{"Wirklich beenden?"});
  }
  written();
  EXPECT_FALSE(QFile::exists(running()));
  // Both games began within the same second here: the second one gets a name of its own.
  ASSERT_EQ(finished().size(), 2);
  QStringList contents{finishedContents(finished()[0]), finishedContents(finished()[1])};
  EXPECT_TRUE(contents.contains(QString::fromUtf8(second)));
}

// A journal cut in the middle of a line: its clean lines are offered, the file itself is kept
// under a name that says it is damaged, and the game goes on in a fresh journal.
TEST_F(Journal, ADamagedJournalOffersItsCleanLinesAndIsKept) {
  gameCutOff();
  QByteArray journal = contentsOf(running());
  journal.chop(30);  // the correction's line is cut
  writeFile(running(), journal);
  const QStringList boxes = startAgain({QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Ok});
  ASSERT_EQ(boxes.size(), 3);
  // Every line counts, the running clock's states among them; the cut one has no line end.
  const int lines = int(journal.count('\n')) + 1;
  EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Die Sicherung der letzten Partie ist beschädigt: "
                                                 "1 von %1 Zeilen konnten nicht gelesen werden.")
                                      .arg(lines)))
      << boxes[0].toStdString();
  EXPECT_TRUE(boxes[1].startsWith("Die letzte Partie wurde unterbrochen (Zug "));
  EXPECT_EQ(historyLines(), cutOff_.lines.mid(0, cutOff_.lines.size() - 1));
  ASSERT_EQ(finished().size(), 1);
  EXPECT_TRUE(finished()[0].endsWith("_beschaedigt.txt"));
  EXPECT_EQ(finishedContents(finished()[0]), journal);
  written();
  const JournalContent fresh = readJournal(contentsOf(running()));
  EXPECT_FALSE(fresh.damaged());
  EXPECT_EQ(fresh.recordCount(), cutOff_.lines.size() - 1);
}

// Nothing to offer: garbage, or a journal of a newer program. It is reported and kept, and the
// clock starts as usual.
TEST_F(Journal, AnUnreadableJournalIsReportedAndKept) {
  QByteArray newer = journalHeader(QStringLiteral("2026-12-15 18:30:05"), {});
  newer.replace("Format 1", "Format 7");
  const QByteArray cases[] = {QByteArray("\0\0\0\xff garbage\n", 13), newer};
  for (const QByteArray& bytes : cases) {
    writeFile(running(), bytes);
    const QStringList boxes = startAgain({QMessageBox::Ok});
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Die Sicherung der letzten Partie ist beschädigt"));
    EXPECT_FALSE(QFile::exists(running()));
    EXPECT_EQ(s().Zugnummer, 0);
    EXPECT_EQ(f().ListBo->count(), 0);
  }
  const QStringList kept = finished();
  ASSERT_EQ(kept.size(), 2);
  for (const QString& name : kept)
    EXPECT_TRUE(name.contains("_beschaedigt")) << name.toStdString();
  const QStringList contents{QString::fromLatin1(finishedContents(kept[0])),
                             QString::fromLatin1(finishedContents(kept[1]))};
  EXPECT_TRUE(contents.contains(QString::fromLatin1(newer)));
}

// Where the folder cannot be written the player is told once, as the option is switched on and at
// the next start, not in the middle of the game; the game runs on without its journal.
TEST_F(Journal, AFolderThatCannotBeWrittenIsToldOnceBeforeTheGame) {
  writeFile(home_.path() + QStringLiteral("/Zugwacht"), "a file where the folder belongs");
  {
    BoxAnswers answers({QMessageBox::Ok});
    setOption(&Options::partieSichern, true);
    ASSERT_EQ(answers.seen(), 1);
    EXPECT_TRUE(
        answers.texts()[0].startsWith("Die laufende Partie wird nicht gesichert:\nDer "
                                      "Ordner "));
    for (int i = 0; i < 4; ++i) {
      move();
      written();
      QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(answers.seen(), 1);
  }
  EXPECT_EQ(s().Zugnummer, 2);
  EXPECT_EQ(f().ListBo->count(), 4);
  EXPECT_EQ(f().findChild<QLabel*>(QStringLiteral("Lb_Sicherung_Hinweis")), nullptr);

  const QStringList boxes = startAgain({QMessageBox::Ok});
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0].contains("kann nicht beschrieben werden")) << boxes[0].toStdString();
}

namespace {
// Files of this process may grow no further than `size` while it lives, as on a full disk; the
// signal such a write raises is ignored, so that the write fails instead.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t size) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{size, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
};
}  // namespace

// A disk that fills in the middle of a game: the player is told in the window, without a box that
// would take the next press, and every press still switches.
TEST_F(Journal, AWriteFailureInTheGameIsANoticeAndEveryPressSwitches) {
  setOption(&Options::partieSichern, true);
  move();
  move();
  written();
  {
    const FileSizeLimit full(rlim_t(QFileInfo(running()).size()));
    for (int i = 0; i < 4; ++i)
      move();
  }
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(s().Zugnummer, 3);
  EXPECT_EQ(f().ListBo->count(), 6);
  EXPECT_TRUE(f().clockRuns());
  auto* notice = f().findChild<QLabel*>(QStringLiteral("Lb_Sicherung_Hinweis"));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_TRUE(notice->text().startsWith("Die laufende Partie wird nicht gesichert:"));
  EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);
  EXPECT_NE(QApplication::focusWidget(), notice);
  {
    BoxAnswers answers({QMessageBox::Yes});
    key(Qt::Key_N);
    windowManagerReturnsFocus();
  }
  EXPECT_FALSE(notice->isVisible());
}

// Told while no clock runs (the option switched on in a pause), the failure is a message box.
TEST_F(Journal, AFailureWhileNoClockRunsIsAMessage) {
  writeFile(home_.path() + QStringLiteral("/Zugwacht"), "a file where the folder belongs");
  move();
  key(Qt::Key_P);
  BoxAnswers answers({QMessageBox::Ok});
  setOption(&Options::partieSichern, true);
  clock_->journal().writer()->waitUntilWritten();
  QCoreApplication::sendPostedEvents();
  ASSERT_EQ(answers.seen(), 1);
  EXPECT_TRUE(answers.texts()[0].startsWith("Die laufende Partie wird nicht gesichert:"));
}

// With the option off nothing is written and nothing is asked at start.
TEST_F(Journal, WithoutTheOptionNothingIsWrittenOrAsked) {
  move();
  move();
  EXPECT_EQ(clock_->journal().writer(), nullptr);
  EXPECT_FALSE(QFile::exists(folder()));
  writeFile(running(), journalHeader(QStringLiteral("2026-12-15 18:30:05"), {}));
  reopen();  // an unexpected box fails the test
  EXPECT_TRUE(QFile::exists(running()));
}

// A game with time odds is saved in the journal's newer format with Black's own control, and is
// taken up with both sides' controls: with the option on at the next start, and with it off,
// which the game then switches on. A game without odds keeps the present format and is taken up
// with Black playing White's control.
TEST_F(Journal, BothSidesControlsAreTakenUpWithTheGame) {
  const struct {
    const char* name;
    bool odds;  // Black 5:00 + 3 s against White 25:00 + 5 s; else both the latter
    bool optionAtRestart;
    const char* format;
  } cases[] = {{"odds, the option on at the restart", true, true, "Format 2\n"},
               {"odds, the option off at the restart", true, false, "Format 2\n"},
               {"no odds", false, true, "Format 1\n"}};
  const auto black = [this](const char* name) {
    return f().Lb_Vorgabe1->findChild<TEdit*>(QString::fromLatin1(name));
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    endGame();  // the game taken up before
    setOption(&Options::partieSichern, true);
    setOption(&Options::zeitJeSpieler, true);
    threePresses(c.odds);
    written();
    const MoveRecord state = recordOf(s());
    EXPECT_TRUE(
        contentsOf(running()).startsWith(QByteArray("Zugwacht Partie-Journal ") + c.format));

    Options o;
    o.partieSichern = true;
    o.zeitJeSpieler = c.optionAtRestart;
    ASSERT_TRUE(writeOptions(o, {}));
    takeUpAfterACrash(state);
    EXPECT_TRUE(options().zeitJeSpieler);
    EXPECT_EQ(s().Zeit_Ph1, 1500);
    EXPECT_EQ(s().Zeit_Ph1_schwarz, c.odds ? 300 : 1500);
    EXPECT_EQ(black("Ed_Zeit_erlaubt_Ph1_schwarz")->text(), c.odds ? "5:00" : "25:00");
    EXPECT_EQ(black("Ed_Inkrement_Ph_1_schwarz")->text(), c.odds ? "0:03" : "0:05");
    // The next press hands the move to White and credits Black's own increment once more.
    move();
    EXPECT_EQ(s().Rest_schwarz, state.Rest_schwarz + (c.odds ? 3 : 5));
    EXPECT_EQ(s().Rest_weiss, state.Rest_weiss);
  }
}

// Saving switched on while the game waits after a take-back: the journal begun then stands at
// the restored record too, so a crash gives back the game as it stood, not as it was before.
TEST_F(Journal, AJournalBegunAfterATakeBackStandsAtTheRestoredRecord) {
  threePresses(false);
  takeBackTo(1);
  const MoveRecord restored = recordOf(s());
  setOption(&Options::partieSichern, true);
  written();
  EXPECT_EQ(readJournal(contentsOf(running())).currentRecord(), 1);

  startAgain({QMessageBox::Yes, QMessageBox::Ok});
  EXPECT_EQ(recordOf(s()), restored);
  EXPECT_EQ(f().Ed_Rue->text(), f().ListBx->line(1));
}

// A journal begun in a pause holds the control the game plays, whatever the time odds' option
// says then: switched off, or off and on again, in that pause, it leaves Black its own control in
// the game and in the journal; switched on, it gives a game without odds none. Taken up after a
// crash, each side plays the control it played, with the option as the dialog left it.
TEST_F(Journal, AJournalBegunInAPauseHoldsTheControlTheGamePlays) {
  constexpr const char* kOdds = "Chk_Zeit_je_Spieler";
  constexpr const char* kJournal = "Chk_Partie_sichern";
  const struct {
    const char* name;
    bool odds;  // Black 5:00 + 3 s against White 25:00 + 5 s; else both the latter
    std::vector<std::vector<const char*>> pause;  // the options dialogs in the pause, in order
  } cases[] = {
      {"odds off, then the journal on", true, {{kOdds}, {kJournal}}},
      {"the journal on, then odds off", true, {{kJournal}, {kOdds}}},
      {"odds off and the journal on in one dialog", true, {{kOdds, kJournal}}},
      {"odds off, on again, then the journal on", true, {{kOdds}, {kOdds}, {kJournal}}},
      {"no odds: odds on, then the journal on", false, {{kOdds}, {kJournal}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    endGame();  // the game taken up before
    setOption(&Options::partieSichern, false);
    setOption(&Options::zeitJeSpieler, c.odds);
    threePresses(c.odds);
    key(Qt::Key_P);
    for (const auto& boxes : c.pause)
      chooseOptions(boxes);
    ASSERT_TRUE(options().partieSichern);
    // Options never change a game under way.
    EXPECT_EQ(s().Zeit_Ph1_schwarz, c.odds ? 300 : 1500);
    EXPECT_EQ(s().Inkrement_Ph1_schwarz, c.odds ? 3 : 5);
    written();
    const MoveRecord state = recordOf(s());
    takeUpAfterACrash(state);
    EXPECT_EQ(s().Zeit_Ph1, 1500);
    EXPECT_EQ(s().Inkrement_Ph1, 5);
    EXPECT_EQ(s().Zeit_Ph1_schwarz, c.odds ? 300 : 1500);
    EXPECT_EQ(s().Inkrement_Ph1_schwarz, c.odds ? 3 : 5);
    // Black's press gets Black's increment, White's press White's.
    move();
    EXPECT_EQ(s().Rest_schwarz, state.Rest_schwarz + (c.odds ? 3 : 5));
    think(2);
    move();
    EXPECT_EQ(s().Rest_weiss, state.Rest_weiss - 2 + 5);
  }
}
