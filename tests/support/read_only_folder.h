// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Makes `folder` (created where missing) a folder that cannot be written, holding one file
// `name` with `contents`. For a user, the folder's mode; for root, whom no mode stops, a
// read-only tmpfs mounted over it in a mount namespace of this test process alone, so that
// nothing is left mounted when the process ends. False where neither can be done.
inline bool makeReadOnlyFolder(const QString& folder, const QString& name,
                               const QByteArray& contents) {
  if (!QDir().mkpath(folder)) return false;
  const QByteArray path = QFile::encodeName(folder);
  if (geteuid() == 0) {
    if (unshare(CLONE_NEWNS) != 0) return false;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (mount("zugwacht-test", path.constData(), "tmpfs", 0, "size=64k") != 0) return false;
  }
  QFile file(folder + QLatin1Char('/') + name);
  if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) return false;
  file.close();
  if (geteuid() == 0)
    return mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  return chmod(path.constData(), 0555) == 0;
}
