// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Writes the journal of the running game. Each line is written to the file at once, on the
// caller's thread: a write to the page cache costs microseconds and survives a killed program,
// so a press is in the file before the next event is handled. Making it durable (fdatasync), which
// may wait on the disk, is left to a thread of its own, which takes everything handed over at once.
// Nothing here ever deletes a file: a journal is only ever moved into the folder of finished games.
class JournalWriter final {
 public:
  // `folder` holds the running journal and the folder of finished games. `onFailure` is called
  // once, on the caller's or the writer's thread, with a text for the player, when something
  // cannot be written.
  JournalWriter(QString folder, std::function<void(const QString&)> onFailure);
  // Makes everything written so far durable, then ends the thread.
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
  // Returns when everything written so far is durable.
  void waitUntilWritten();
  // How many syncs reached the disk (fdatasync): what a power cut cannot take back.
  int durableWrites() const { return durableWrites_.load(); }

  static QString runningName() { return QStringLiteral("laufende-partie.txt"); }
  static QString finishedFolder() { return QStringLiteral("partien"); }

 private:
  // An open journal, shared with the writer's thread until its data is synced: closed by
  // whichever lets go of it last.
  struct OpenFile {
    explicit OpenFile(int descriptor) : fd(descriptor) {}
    ~OpenFile();
    const int fd;
  };
  // What the writer's thread makes durable: a file's data, or a folder's entries.
  struct Sync {
    std::shared_ptr<OpenFile> file;
    QString folder;
  };
  void open(const QString& path, int flags);
  void write(const QByteArray& bytes);
  void closeFile();
  void syncFile();
  void syncFolder(const QString& folder);
  void give(Sync job);
  void run();
  void doSync(const Sync& job);
  void fail(const QString& what);

  const QString folder_;
  const std::function<void(const QString&)> onFailure_;
  // Only the caller's thread touches these.
  std::shared_ptr<OpenFile> file_;
  QString archiveName_;
  std::atomic<bool> failureTold_ = false;
  std::atomic<int> durableWrites_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Sync> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

// Moves `path` into `folder` under `baseName`.txt, or baseName-2.txt and so on where that name
// is taken; never replaces a file, and makes both folders' entries durable. Returns the new path,
// empty where it could not be moved.
QString moveIntoFolder(const QString& path, const QString& folder, const QString& baseName);
