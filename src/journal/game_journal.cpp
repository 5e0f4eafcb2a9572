// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/journal_format.h"
#include "core/move_record.h"
#include "core/time_text.h"
#include "journal/journal_writer.h"
#include "settings/settings_fields.h"
#include "toolkit/boxes.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "toolkit/list_box.h"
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
QString finishedGames() {
  return journalFolder() + QLatin1Char('/') + JournalWriter::finishedFolder();
}

const QString kBeginnFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A finished game's file name: its start date and time.
QString archiveNameOf(const QDateTime& beginn) {
  return beginn.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

JournalKind kindOfLine(const QString& line) {
  return line.startsWith(QStringLiteral("Korrektur:")) ? JournalKind::Korrektur : JournalKind::Zug;
}
}  // namespace

void TForm2::partieSichernSwitched() {
  if (!options().partieSichern) {
    journalGameOver();
    journal_.reset();
    return;
  }
  journal_ = std::make_unique<JournalWriter>(journalFolder(), [this](const QString& what) {
    QMetaObject::invokeMethod(
        this, [this, what] { tellJournalFailure(what); }, Qt::QueuedConnection);
  });
  // A game under way is saved from here on, with everything it has recorded so far.
  if (ListBx->count() > 0) beginJournal();
}

// Starts the journal of the running game with its time control and every record it has.
void TForm2::beginJournal() {
  const QDateTime now = QDateTime::currentDateTime();
  journal_->begin(
      journalHeader(now.toString(kBeginnFormat),
                    zeitvorgabeOf(S(), Chk_Dat_Ph1->isChecked(), Chk_Dat_Ph2->isChecked())),
      archiveNameOf(now));
  QByteArray lines;
  for (int i = 0; i < ListBx->count(); ++i) {
    const QString line = ListBo->line(i);
    lines += journalLine({kindOfLine(line), ListBx->line(i), line, i});
  }
  journal_->append(lines);
  journalRunning_ = true;
}

void TForm2::journalRecord(JournalKind kind, const QString& record, const QString& line) {
  if (!options().partieSichern) return;
  if (!journalRunning_) return beginJournal();  // the first record of a game starts its journal
  journal_->append(journalLine({kind, record, line, ListBx->count() - 1}));
}

void TForm2::journalTakeBack() {
  if (!options().partieSichern) return;
  const int index = currentRecordIndex();
  if (index < 0) return;
  if (!journalRunning_) beginJournal();
  journal_->append(journalLine({JournalKind::Ruecknahme, {}, {}, index}));
}

// A game that ends normally goes to the folder of finished games.
void TForm2::journalGameOver() {
  if (!journalRunning_) return;
  journal_->finish();
  journalRunning_ = false;
}

void TForm2::tellJournalFailure(const QString& what) {
  if (journalFailureTold_) return;
  journalFailureTold_ = true;
  ShowMessage(QStringLiteral("Die laufende Partie wird nicht gesichert:\n") + what +
              QStringLiteral("\n\nDas Spiel läuft ohne Sicherung weiter."));
}

// At start, with the option on: a journal left behind belongs to a game that was cut off. What
// of it reads cleanly is offered; a damaged journal is kept beside the finished games.
void TForm2::Partie_nach_Absturz_anbieten() {
  if (!options().partieSichern) return;
  const QString path = runningJournal();
  QFile file(path);
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    ShowMessage(
        QStringLiteral("Die unterbrochene Partie in %1 kann nicht gelesen werden.").arg(path));
    return;
  }
  const JournalContent content = readJournal(file.read(kJournalReadLimit + 1));
  file.close();
  const QDateTime beginn = QDateTime::fromString(content.beginn, kBeginnFormat);
  const QString archiveName =
      archiveNameOf(beginn.isValid() ? beginn : QFileInfo(path).lastModified());

  bool kept = false;  // the journal no longer lies in the running game's place
  if (content.damaged()) {
    const QString keptAs =
        moveIntoFolder(path, finishedGames(), archiveName + QStringLiteral("_beschaedigt"));
    kept = !keptAs.isEmpty();
    const QString otherFormat =
        content.format > 0 && content.format != kJournalFormat
            ? QStringLiteral("Sie ist im Format %1 geschrieben, dieses Programm liest Format %2.\n")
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
    if (e.kind != JournalKind::Ruecknahme) records << e.record;
  const MoveRecord stand = parseRecord(records[content.currentRecord()]);
  QString weiss;
  QString schwarz;
  Sek_Anzeige(stand.Rest_weiss, weiss);
  Sek_Anzeige(stand.Rest_schwarz, schwarz);
  const QString question =
      QStringLiteral(
          "Die letzte Partie wurde unterbrochen (Zug %1, Weiß %2, Schwarz %3). Fortsetzen?")
          .arg(stand.Zugnummer)
          .arg(weiss, schwarz);
  // Before the window is shown the question stands on its own on the screen.
  if (MessageBox(isVisible() ? this : nullptr, question, QStringLiteral("Sicherheitsabfrage"),
                 MB_YESNO | MB_ICONQUESTION) != IDYES) {
    if (!kept) moveIntoFolder(path, finishedGames(), archiveName);
    return;
  }
  restoreGame(content, !content.damaged(), archiveName);
}

// The game of a journal, as a take-back to its current record makes it: its time control in the
// settings, its history, and the clock standing still until the next press of start.
void TForm2::restoreGame(const JournalContent& content, bool resumeFile,
                         const QString& archiveName) {
  const Zeitvorgabe& z = content.zeitvorgabe;
  for (int i = 0; i < kSettingsFieldCount; ++i) {
    const std::int32_t v = z.werte[std::size_t(i)];
    (this->*kSettingsFields[std::size_t(i)].edit)
        ->setText(isMoveCountSetting(i) ? QString::number(v) : secondsToTimeText(v));
  }
  Chk_Dat_Ph1->setChecked(z.uebertragPh2);
  Chk_Dat_Ph2->setChecked(z.uebertragPh3);
  Alle_Vorgaben_einlesen();
  for (const JournalEvent& e : content.events)
    if (e.kind != JournalKind::Ruecknahme) addToHistory(e.record, e.line);
  Bt_Zeitvorgaben->setEnabled(false);  // a game is under way

  // The journal goes on where it was; a damaged one, kept aside, is written anew from its
  // clean lines.
  if (resumeFile) {
    journal_->resume(archiveName);
  } else {
    journal_->begin(journalHeader(content.beginn, z), archiveName);
    QByteArray lines;
    for (const JournalEvent& e : content.events)
      lines += journalLine(e);
    journal_->append(lines);
  }
  journalRunning_ = true;

  const int current = content.currentRecord();
  ListBo->setCurrentRow(current);
  Ed_Rue->setText(ListBx->line(current));
  Bt_Spiel_zuruecksetzenClick();
}
