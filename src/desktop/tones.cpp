// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/tones.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>
#include <utility>

namespace {
// The module's two entry points (plain C, so that nothing of C++ crosses the boundary).
using ReportFn = void (*)(int found);
using PrepareFn = void (*)(ReportFn);
using PlayFn = void (*)(int);

struct Module {
  bool tried = false;
  PrepareFn prepare = nullptr;
  PlayFn play = nullptr;
};

Module& module() {
  static Module m;
  return m;
}

Tones::Player& givenPlayer() {
  static Tones::Player p;
  return p;
}

std::function<void()>& noDeviceReport() {
  static std::function<void()> r;
  return r;
}

// On the tones' thread: the answer goes to the clock's.
void reportFromModule(int found) {
  if (found) return;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { Tones::noDeviceFound(); }, Qt::QueuedConnection);
}

// The installed module lies in the package's library folder, given relative to the program's;
// a build keeps it beside the program.
QStringList moduleCandidates() {
  const QString here = QCoreApplication::applicationDirPath();
  return {QDir(here).filePath(QStringLiteral(ZUGWACHT_TONES_DIR "/zugwacht_tones")),
          QDir(here).filePath(QStringLiteral("zugwacht_tones"))};
}

// Loads the module once; a module that is missing or broken leaves the clock silent.
void load() {
  Module& m = module();
  if (std::exchange(m.tried, true)) return;
  QString errors;
  for (const QString& path : moduleCandidates()) {
    QLibrary lib(path);  // never unloaded: its thread and Qt Multimedia stay until the end
    auto prepare = reinterpret_cast<PrepareFn>(lib.resolve("zugwacht_tones_prepare"));
    auto play = reinterpret_cast<PlayFn>(lib.resolve("zugwacht_tones_play"));
    if (prepare && play) {
      m.prepare = prepare;
      m.play = play;
      return;
    }
    errors += QStringLiteral("\n  ") + lib.errorString();
  }
  qWarning("zugwacht: no tones, the module zugwacht_tones is missing:%s", qPrintable(errors));
}
}  // namespace

void Tones::setPlayer(Player player) {
  givenPlayer() = std::move(player);
}

void Tones::prepare() {
  if (givenPlayer()) return;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [] {
        load();
        if (module().prepare) module().prepare(reportFromModule);
      },
      Qt::QueuedConnection);
}

void Tones::setNoDeviceReport(std::function<void()> report) {
  noDeviceReport() = std::move(report);
}

void Tones::noDeviceFound() {
  if (noDeviceReport()) noDeviceReport()();
}

void Tones::play(Tone tone) {
  if (givenPlayer()) return givenPlayer()(tone);
  load();
  if (module().play) module().play(static_cast<int>(tone));
}
