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
void syncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

QString systemError() {
  return QString::fromLocal8Bit(std::strerror(errno));
}
}  // namespace

QString moveIntoFolder(const QString& path, const QString& folder, const QString& baseName) {
  if (!QDir().mkpath(folder)) return {};
  for (int n = 1; n < 1000; ++n) {
    const QString name = n == 1 ? baseName : QStringLiteral("%1-%2").arg(baseName).arg(n);
    const QString target = folder + QLatin1Char('/') + name + QStringLiteral(".txt");
    if (QFile::exists(target)) continue;
    // Qt's rename never replaces an existing file.
    if (!QFile::rename(path, target)) continue;
    syncFolder(folder);
    syncFolder(QFileInfo(path).absolutePath());
    return target;
  }
  return {};
}

JournalWriter::JournalWriter(QString folder, std::function<void(const QString&)> onFailure)
    : folder_(std::move(folder)), onFailure_(std::move(onFailure)), thread_([this] { run(); }) {}

JournalWriter::~JournalWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  closeFile();
}

void JournalWriter::begin(const QByteArray& header, const QString& archiveName) {
  give({Job::Kind::Begin, header, archiveName});
}
void JournalWriter::resume(const QString& archiveName) {
  give({Job::Kind::Resume, {}, archiveName});
}
void JournalWriter::append(const QByteArray& line) {
  give({Job::Kind::Append, line, {}});
}
void JournalWriter::finish() {
  give({Job::Kind::Finish, {}, {}});
}

void JournalWriter::waitUntilWritten() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void JournalWriter::give(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

// Takes everything handed over at once, so that a burst of presses costs one fsync.
void JournalWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and everything is written
    std::deque<Job> jobs;
    jobs.swap(jobs_);
    busy_ = true;
    lock.unlock();
    QByteArray lines;
    for (const Job& job : jobs) {
      if (job.kind == Job::Kind::Append) {
        lines += job.bytes;
        continue;
      }
      writeAndSync(std::exchange(lines, {}));
      if (job.kind == Job::Kind::Begin) doBegin(job);
      if (job.kind == Job::Kind::Resume) doResume(job);
      if (job.kind == Job::Kind::Finish) doFinish();
    }
    writeAndSync(lines);
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
}

void JournalWriter::doBegin(const Job& job) {
  closeFile();
  archiveName_ = job.name;
  if (!QDir().mkpath(folder_))
    return fail(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(folder_));
  const QString path = folder_ + QLatin1Char('/') + runningName();
  if (QFile::exists(path) && moveIntoFolder(path, folder_ + QLatin1Char('/') + finishedFolder(),
                                            archiveName_ + QStringLiteral("_vorher-abgelegt"))
                                 .isEmpty())
    return fail(QStringLiteral("%1 kann nicht beiseitegelegt werden.").arg(path));
  fd_ = ::open(QFile::encodeName(path).constData(),
               O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) return fail(QStringLiteral("%1: %2").arg(path, systemError()));
  writeAndSync(job.bytes);
  syncFolder(folder_);
}

void JournalWriter::doResume(const Job& job) {
  closeFile();
  archiveName_ = job.name;
  const QString path = folder_ + QLatin1Char('/') + runningName();
  fd_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd_ < 0) fail(QStringLiteral("%1: %2").arg(path, systemError()));
}

void JournalWriter::writeAndSync(const QByteArray& bytes) {
  if (bytes.isEmpty() || fd_ < 0) return;
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.constData() + done, std::size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fail(systemError());
      return closeFile();
    }
    done += n;
  }
  if (::fdatasync(fd_) != 0) return fail(systemError());
  ++durableWrites_;
}

void JournalWriter::doFinish() {
  if (fd_ < 0) return;
  closeFile();
  const QString path = folder_ + QLatin1Char('/') + runningName();
  if (moveIntoFolder(path, folder_ + QLatin1Char('/') + finishedFolder(), archiveName_).isEmpty())
    fail(QStringLiteral("%1 kann nicht abgelegt werden.").arg(path));
}

void JournalWriter::closeFile() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void JournalWriter::fail(const QString& what) {
  if (failureTold_) return;
  failureTold_ = true;
  if (onFailure_) onFailure_(what);
}
