// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class JournalWriter;
class OptionsStore;
class QLabel;
class QLockFile;
class TForm2;
struct JournalContent;

// The option "Laufende Partie sichern und nach einem Absturz fortsetzen": every record of the
// running game goes to a journal on the disk as it is made, and a game cut off by a crash is
// offered again at the next start. A game that ends normally goes to the folder of finished
// games. One program at a time keeps the journal: a second one started beside it runs without.
class GameJournal final : public QObject {
  Q_OBJECT

 public:
  GameJournal(TForm2& form, const OptionsStore& options, QObject* parent);
  // Writes what the game handed over; the writer's thread posts nothing afterwards.
  ~GameJournal() override;

  // At start: a journal left behind by a game that was cut off is offered to be taken up, also
  // where the options (a damaged options file, say) leave the option off; a game taken up then
  // is saved until it ends.
  void offerCutOffGame();
  // The writer while the option is on, else null.
  JournalWriter* writer() const { return writer_.get(); }

 private:
  bool on() const;
  void offerHeldJournal();
  // The running game is saved: the option is on, or the game was taken up from a journal.
  bool saves() const { return on() || takenUp_; }
  void makeWriter();
  // This program holds the journal's lock, taking it where it is free (or left by a crash).
  bool holdsJournal();
  void tellOtherProgram();
  // The lock could not be made beside the journal: nothing of the game can be saved there.
  void tellUnwritableFolder();
  void switched();
  void begin();
  void recordAdded(int index);
  void tookBack(int index);
  // A second of the game's clock: its state goes to the journal, so that a crash gives back at
  // most that second.
  void secondPassed();
  void gameOver();
  void tellFailure(const QString& what);
  // A notice in the window that takes neither the keyboard nor a click: while a clock runs, a
  // message box would take the next press.
  void showNotice(const QString& text);
  void restore(const JournalContent& content, bool resumeFile, const QString& archiveName);

  TForm2& form_;
  const OptionsStore& options_;
  bool running_ = false;      // the running game has its journal on the disk
  bool failureTold_ = false;  // the player hears once that the game is not saved
  bool takenUp_ = false;      // a game taken up with the option off, saved until it ends
  bool otherProgramTold_ = false;
  bool noFile_ = false;  // the journal's place holds no regular file: nothing is saved this run
  std::unique_ptr<QLockFile> lock_;
  QPointer<QLabel> notice_;  // the window's, made when first needed
  std::unique_ptr<JournalWriter> writer_;
};
