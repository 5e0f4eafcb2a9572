// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Writes the journal of the running game on a thread of its own: the clock hands over a line
// and goes on at once; the line is on the disk (fsync) a few milliseconds later. The jobs are
// done in the order they were given. Nothing here ever deletes a file: a journal is only ever
// moved into the folder of finished games.
class JournalWriter final {
 public:
  // `folder` holds the running journal and the folder of finished games. `onFailure` is called
  // on the writer's thread, once, with a text for the player, when something cannot be written.
  JournalWriter(QString folder, std::function<void(const QString&)> onFailure);
  // Writes everything handed over so far, then ends the thread.
  ~JournalWriter();
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;

  // A new running journal that starts with `header`; a journal still lying there is moved into
  // the folder of finished games first. `archiveName` is its name there later (without ".txt").
  void begin(const QByteArray& header, const QString& archiveName);
  // Goes on with the running journal as it lies on the disk.
  void resume(const QString& archiveName);
  void append(const QByteArray& line);
  // Moves the running journal into the folder of finished games.
  void finish();
  // Returns when everything handed over so far is written.
  void waitUntilWritten();
  // How many writes reached the disk (fdatasync): what a crash cannot take back.
  int durableWrites() const { return durableWrites_.load(); }

  static QString runningName() { return QStringLiteral("laufende-partie.txt"); }
  static QString finishedFolder() { return QStringLiteral("partien"); }

 private:
  struct Job {
    enum class Kind { Begin, Resume, Append, Finish } kind;
    QByteArray bytes;
    QString name;
  };
  void give(Job job);
  void run();
  void doBegin(const Job& job);
  void doResume(const Job& job);
  void writeAndSync(const QByteArray& bytes);
  void doFinish();
  void closeFile();
  void fail(const QString& what);

  const QString folder_;
  const std::function<void(const QString&)> onFailure_;
  // Only the writer's thread touches these.
  int fd_ = -1;
  QString archiveName_;
  bool failureTold_ = false;
  std::atomic<int> durableWrites_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

// Moves `path` into `folder` under `baseName`.txt, or baseName-2.txt and so on where that name
// is taken; never replaces a file. Returns the new path, empty where it could not be moved.
QString moveIntoFolder(const QString& path, const QString& folder, const QString& baseName);
