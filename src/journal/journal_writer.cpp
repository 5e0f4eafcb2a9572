// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journal_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {
// Makes a new or renamed directory entry durable along with the file's data.
bool syncFolderEntries(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

QString systemError() {
  return QString::fromLocal8Bit(std::strerror(errno));
}

// The rename alone: the caller decides who syncs the folders.
QString placeInFolder(const QString& path, const QString& folder, const QString& baseName) {
  if (!QDir().mkpath(folder)) return {};
  for (int n = 1; n < 1000; ++n) {
    const QString name = n == 1 ? baseName : QStringLiteral("%1-%2").arg(baseName).arg(n);
    const QString target = folder + QLatin1Char('/') + name + QStringLiteral(".txt");
    if (QFile::exists(target)) continue;
    // Qt's rename never replaces an existing file.
    if (QFile::rename(path, target)) return target;
  }
  return {};
}
}  // namespace

QString moveIntoFolder(const QString& path, const QString& folder, const QString& baseName) {
  const QString target = placeInFolder(path, folder, baseName);
  if (!target.isEmpty()) {
    syncFolderEntries(folder);
    syncFolderEntries(QFileInfo(path).absolutePath());
  }
  return target;
}

JournalWriter::OpenFile::~OpenFile() {
  ::close(fd);
}

JournalWriter::JournalWriter(QString folder, std::function<void(const QString&)> onFailure)
    : folder_(std::move(folder)), onFailure_(std::move(onFailure)), thread_([this] { run(); }) {}

JournalWriter::~JournalWriter() {
  closeFile();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void JournalWriter::begin(const QByteArray& header, const QString& archiveName) {
  closeFile();
  archiveName_ = archiveName;
  if (!QDir().mkpath(folder_))
    return fail(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(folder_));
  const QString path = folder_ + QLatin1Char('/') + runningName();
  if (QFile::exists(path)) {
    const QString finished = folder_ + QLatin1Char('/') + finishedFolder();
    if (placeInFolder(path, finished, archiveName_ + QStringLiteral("_vorher-abgelegt")).isEmpty())
      return fail(QStringLiteral("%1 kann nicht beiseitegelegt werden.").arg(path));
    syncFolder(finished);
  }
  open(path, O_CREAT | O_EXCL);
  write(header);
  syncFolder(folder_);
}

void JournalWriter::resume(const QString& archiveName) {
  closeFile();
  archiveName_ = archiveName;
  open(folder_ + QLatin1Char('/') + runningName(), 0);
}

void JournalWriter::append(const QByteArray& line) {
  write(line);
}

void JournalWriter::finish() {
  if (!file_) return;
  closeFile();
  const QString path = folder_ + QLatin1Char('/') + runningName();
  const QString finished = folder_ + QLatin1Char('/') + finishedFolder();
  if (placeInFolder(path, finished, archiveName_).isEmpty())
    return fail(QStringLiteral("%1 kann nicht abgelegt werden.").arg(path));
  syncFolder(finished);
  syncFolder(folder_);
}

void JournalWriter::open(const QString& path, int flags) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC | flags, 0644);
  if (fd < 0) return fail(QStringLiteral("%1: %2").arg(path, systemError()));
  file_ = std::make_shared<OpenFile>(fd);
}

// A full disk or a lost file ends the journal; the game runs on.
void JournalWriter::write(const QByteArray& bytes) {
  if (bytes.isEmpty() || !file_) return;
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::write(file_->fd, bytes.constData() + done, std::size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fail(systemError());
      return closeFile();
    }
    done += n;
  }
  syncFile();
}

// The thread syncs what was written before; the file stays open for it until then.
void JournalWriter::closeFile() {
  file_.reset();
}

void JournalWriter::syncFile() {
  give({file_, {}});
}

void JournalWriter::syncFolder(const QString& folder) {
  give({nullptr, folder});
}

void JournalWriter::waitUntilWritten() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void JournalWriter::give(Sync job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

// Takes everything handed over at once: a burst of presses costs one sync of the file.
void JournalWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and everything is durable
    std::deque<Sync> jobs;
    jobs.swap(jobs_);
    busy_ = true;
    lock.unlock();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      // A later sync of the same file covers this one.
      const bool later = i + 1 < jobs.size() && jobs[i + 1].file == jobs[i].file;
      if (!jobs[i].file || !later) doSync(jobs[i]);
    }
    jobs.clear();  // the last holder of a closed journal closes it here
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
}

void JournalWriter::doSync(const Sync& job) {
  if (job.file) {
    if (::fdatasync(job.file->fd) != 0) return fail(systemError());
    ++durableWrites_;
  } else {
    syncFolderEntries(job.folder);
  }
}

void JournalWriter::fail(const QString& what) {
  if (failureTold_.exchange(true)) return;
  if (onFailure_) onFailure_(what);
}
