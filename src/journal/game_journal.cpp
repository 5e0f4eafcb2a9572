// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/game_journal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QStandardPaths>
#include <algorithm>

#include "core/journal_format.h"
#include "core/move_record.h"
#include "core/time_text.h"
#include "journal/journal_writer.h"
#include "options/options_store.h"
#include "toolkit/boxes.h"
#include "toolkit/check_box.h"
#include "window/announcements.h"
#include "window/unit_Schach2.h"

namespace {
// $XDG_DATA_HOME/Zugwacht: the running journal and the folder of finished games.
QString journalFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/Zugwacht");
}
QString runningJournal() {
  return journalFolder() + QLatin1Char('/') + JournalWriter::runningName();
}
// Beside the journal: held by the one program that keeps it.
QString journalLock() {
  return journalFolder() + QStringLiteral("/laufende-partie.lock");
}
QString finishedGames() {
  return journalFolder() + QLatin1Char('/') + JournalWriter::finishedFolder();
}

const QString kBeginnFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A finished game's file name: its start date and time.
QString archiveNameOf(const QDateTime& beginn) {
  return beginn.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

RecordKind recordKindOf(JournalKind kind) {
  return kind == JournalKind::Korrektur ? RecordKind::Korrektur : RecordKind::Zug;
}

}  // namespace

GameJournal::GameJournal(TForm2& form, const OptionsStore& options, QObject* parent)
    : QObject(parent), form_(form), options_(options) {
  connect(&options, &OptionsStore::changed, this, [this](const Options& before) {
    if (before.partieSichern != on()) switched();
  });
  connect(&form, &TForm2::recordAdded, this, &GameJournal::recordAdded);
  connect(&form, &TForm2::tookBack, this, &GameJournal::tookBack);
  connect(&form, &TForm2::ticked, this, &GameJournal::secondPassed);
  connect(&form, &TForm2::newGame, this, &GameJournal::gameOver);
  connect(&form, &TForm2::newGame, this, [this] {
    if (notice_) notice_->hide();
  });
  connect(&form, &TForm2::ending, this, &GameJournal::gameOver);
}

GameJournal::~GameJournal() {
  writer_.reset();
  lock_.reset();  // after the last write
}

bool GameJournal::on() const {
  return options_.on(&Options::partieSichern);
}

void GameJournal::switched() {
  if (!on()) {
    gameOver();
    writer_.reset();
    lock_.reset();
    return;
  }
  // At start the other program, or a folder that cannot be written, is told once the clock is
  // on the screen (offerCutOffGame).
  if (!holdsJournal()) {
    if (form_.isVisible()) tellOtherProgram();
    return;
  }
  if (form_.isVisible()) tellUnwritableFolder();
  if (noFile_) return;
  if (!writer_) makeWriter();
  // A game under way is saved from here on, with everything it has recorded so far.
  if (!running_ && form_.Verlauf().count() > 0) begin();
}

// A lock that cannot be made (a folder that cannot be written) is no other program's: the player
// is told why the game is not saved (tellUnwritableFolder).
bool GameJournal::holdsJournal() {
  if (lock_) return true;
  QDir().mkpath(journalFolder());
  auto lock = std::make_unique<QLockFile>(journalLock());
  if (lock->tryLock(0)) {
    lock_ = std::move(lock);
    return true;
  }
  return lock->error() != QLockFile::LockFailedError;
}

// Told as soon as the option is on, not at the first press in the middle of a game.
void GameJournal::tellUnwritableFolder() {
  if (lock_) return;
  tellFailure(QStringLiteral("Der Ordner %1 kann nicht beschrieben werden.").arg(journalFolder()));
}

// Told once a run: the other program's files stay as they are.
void GameJournal::tellOtherProgram() {
  if (otherProgramTold_) return;
  otherProgramTold_ = true;
  ShowMessage(QStringLiteral("Eine andere Zugwacht sichert gerade ihre Partie in %1.\n"
                             "Diese Partie wird nicht gesichert.")
                  .arg(journalFolder()));
}

void GameJournal::makeWriter() {
  writer_ = std::make_unique<JournalWriter>(journalFolder(), [this](const QString& what) {
    QMetaObject::invokeMethod(
        this, [this, what] { tellFailure(what); }, Qt::QueuedConnection);
  });
}

// Starts the journal of the running game with its time control and every record it has. The
// control is the one the game plays, not the fields': begun in a pause, after the time odds were
// switched off or on, the fields no longer tell Black's.
void GameJournal::begin() {
  const QDateTime now = QDateTime::currentDateTime();
  writer_->begin(journalHeader(now.toString(kBeginnFormat), form_.Zeitvorgabe_der_Partie()),
                 archiveNameOf(now));
  QByteArray lines;
  for (const JournalEvent& e : ereignisseAus(form_.Verlauf()))
    lines += journalLine(e);
  writer_->append(lines);
  running_ = true;
}

void GameJournal::recordAdded(int index) {
  if (!saves() || !writer_) return;
  if (!running_) return begin();  // the first record of a game starts its journal
  writer_->append(journalLine(ereignisAus(form_.Verlauf(), index)));
}

void GameJournal::tookBack(int index) {
  if (!saves() || !writer_ || index < 0) return;
  if (!running_) return begin();  // which ends at the record taken back to
  writer_->append(journalLine({JournalKind::Ruecknahme, {}, {}, index}));
}

void GameJournal::secondPassed() {
  if (!running_ || !writer_) return;
  writer_->append(journalLine({JournalKind::Stand, buildRecord(recordOf(form_.S())), {}, -1}));
}

// A game that ends normally goes to the folder of finished games.
void GameJournal::gameOver() {
  if (!running_) return;
  writer_->finish();
  running_ = false;
  if (takenUp_ && !on()) {
    writer_.reset();
    lock_.reset();
  }
  takenUp_ = false;
}

void GameJournal::tellFailure(const QString& what) {
  if (failureTold_) return;
  failureTold_ = true;
  const QString text = QStringLiteral("Die laufende Partie wird nicht gesichert:\n") + what +
                       QStringLiteral("\n\nDas Spiel läuft ohne Sicherung weiter.");
  if (form_.clockRuns())
    showNotice(text);
  else
    ShowMessage(text);
}

void GameJournal::showNotice(const QString& text) {
  if (!notice_) {
    notice_ = new QLabel(&form_);
    notice_->setObjectName(QStringLiteral("Lb_Sicherung_Hinweis"));
    notice_->setFocusPolicy(Qt::NoFocus);
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice_->setWordWrap(true);
    notice_->setMargin(6);
    notice_->setStyleSheet(
        QStringLiteral("QLabel { background: #FFFF80; color: black; border: 1px solid black; }"));
  }
  notice_->setText(text);
  notice_->setFixedWidth(std::min(form_.width() - 16, 480));
  notice_->adjustSize();
  notice_->move(8, 8);
  notice_->raise();
  notice_->show();
  announce(notice_, text.simplified());
}

// What of a journal left behind reads cleanly is offered; a damaged journal is kept beside the
// finished games. With the option off, a journal that holds no game to take up is left alone.
void GameJournal::offerCutOffGame() {
  const bool left = QFile::exists(runningJournal());
  if (!on() && !left) return;
  // Another program's journal, of a game under way there: neither offered nor touched.
  if (!holdsJournal()) {
    if (on()) tellOtherProgram();
    return;
  }
  if (on()) tellUnwritableFolder();
  if (left) offerHeldJournal();
  if (!saves()) lock_.reset();
}

void GameJournal::offerHeldJournal() {
  const QString path = runningJournal();
  // A pipe would hold the program at its opening; a device or a folder is no journal either.
  if (!QFileInfo(path).isFile()) {
    noFile_ = true;
    gameOver();
    writer_.reset();
    lock_.reset();
    ShowMessage(QStringLiteral("%1 ist keine gewöhnliche Datei und bleibt, wie es ist.\n"
                               "Die laufende Partie wird nicht gesichert.")
                    .arg(path));
    return;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (!on()) return;
    ShowMessage(
        QStringLiteral("Die unterbrochene Partie in %1 kann nicht gelesen werden.").arg(path));
    return;
  }
  const JournalContent content = readJournal(file.read(kJournalReadLimit + 1));
  file.close();
  if (!on() && !content.restorable()) return;
  const QDateTime beginn = QDateTime::fromString(content.beginn, kBeginnFormat);
  const QString archiveName =
      archiveNameOf(beginn.isValid() ? beginn : QFileInfo(path).lastModified());

  bool kept = false;  // the journal no longer lies in the running game's place
  if (content.damaged()) {
    const QString keptAs =
        moveIntoFolder(path, finishedGames(), archiveName + QStringLiteral("_beschaedigt"));
    kept = !keptAs.isEmpty();
    const QString otherFormat =
        content.format > kJournalFormat
            ? QStringLiteral(
                  "Sie ist im Format %1 geschrieben, dieses Programm liest bis Format "
                  "%2.\n")
                  .arg(content.format)
                  .arg(kJournalFormat)
            : QString();
    ShowMessage(QStringLiteral("Die Sicherung der letzten Partie ist beschädigt: %1 von %2 Zeilen "
                               "konnten nicht gelesen werden.\n%3%4")
                    .arg(content.badLines)
                    .arg(content.badLines + content.cleanLines)
                    .arg(otherFormat, kept
                                          ? QStringLiteral("Sie bleibt erhalten als %1").arg(keptAs)
                                          : QStringLiteral("Sie bleibt liegen in %1").arg(path)));
  }
  if (!content.restorable()) {
    if (!kept) moveIntoFolder(path, finishedGames(), archiveName);
    return;
  }

  QStringList records;
  for (const JournalEvent& e : content.events)
    if (e.kind == JournalKind::Zug || e.kind == JournalKind::Korrektur) records << e.record;
  // The times the clock showed at its last second where the journal has them.
  const QString lastStand = content.lastStand();
  const MoveRecord stand =
      parseRecord(lastStand.isEmpty() ? records[content.currentRecord()] : lastStand);
  const QString question =
      QStringLiteral(
          "Die letzte Partie wurde unterbrochen (Zug %1, Weiß %2, Schwarz %3). Fortsetzen?")
          .arg(stand.Zugnummer)
          .arg(secondsToTimeText(stand.Rest_weiss), secondsToTimeText(stand.Rest_schwarz));
  // Before the window is shown the question stands on its own on the screen.
  if (MessageBox(form_.isVisible() ? &form_ : nullptr, question,
                 QStringLiteral("Sicherheitsabfrage"), MB_YESNO | MB_ICONQUESTION) != IDYES) {
    if (!kept) moveIntoFolder(path, finishedGames(), archiveName);
    return;
  }
  restore(content, !content.damaged(), archiveName);
}

// The game of a journal, as a take-back to its current record makes it. The journal goes on where
// it was; a damaged one, kept aside, is written anew from its clean lines. The time control is
// read first: reading the settings prepares a new game.
void GameJournal::restore(const JournalContent& content, bool resumeFile,
                          const QString& archiveName) {
  form_.Zeitvorgabe_setzen(content.zeitvorgabe);
  if (!writer_) makeWriter();
  takenUp_ = !on();
  if (resumeFile) {
    writer_->resume(archiveName);
  } else {
    writer_->begin(journalHeader(content.beginn, content.zeitvorgabe), archiveName);
    QByteArray lines;
    for (const JournalEvent& e : content.events)
      lines += journalLine(e);
    writer_->append(lines);
  }
  running_ = true;

  QList<HistoryEntry> entries;
  int tip = -1;  // the record the game stands at
  for (const JournalEvent& e : content.events) {
    if (e.kind == JournalKind::Ruecknahme && e.index >= 0 && e.index < entries.size())
      tip = e.index;
    if (e.kind != JournalKind::Zug && e.kind != JournalKind::Korrektur) continue;
    entries.append({recordKindOf(e.kind), e.record, e.line, tip});
    tip = int(entries.size()) - 1;
  }
  const QString stand = content.lastStand();
  form_.Partie_wiederherstellen(entries, content.currentRecord(), stand);
  // The take-back line ends the journal now; the state it restored follows it, so that a crash
  // before the next press gives back no more than this one did.
  if (!stand.isEmpty() && writer_)
    writer_->append(journalLine({JournalKind::Stand, stand, {}, -1}));
}
