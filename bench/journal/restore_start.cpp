// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up with a long game left behind by a crash: from the start of the clock to the restored
// game on the screen, for journals of 20 000, 50 000 and 100 000 records (or the counts given),
// each in a process of its own. The time grows with the journal's length, not with its square.
//
//   zugwacht_restore_start [COUNT...]   one line per count: records, bytes, milliseconds
//   zugwacht_restore_start --one COUNT  one measurement (what the lines above run)
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/clock.h"
#include "app/startup.h"
#include "core/journal_format.h"
#include "core/move_record.h"
#include "core/time_text.h"
#include "options/options_file.h"
#include "window/unit_Schach2.h"

namespace {
// A journal of COUNT presses of a game with 30 minutes each, as the clock writes it.
QByteArray journalOf(int count) {
  Zeitvorgabe z;
  z.werte = {999, 1800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  QByteArray bytes = journalHeader(QStringLiteral("2026-12-18 10:00:00"), z);
  MoveRecord r;
  r.Erlaubt_weiss = r.Erlaubt_schwarz = r.Rest_weiss = r.Rest_schwarz = 1800;
  for (int i = 0; i < count; ++i) {
    r.Am_Zug = i % 2 == 0 ? kWeiss : kSchwarz;
    r.Zugnummer = i / 2 + 1;
    r.Spieldauer = i;
    bytes += journalLine({JournalKind::Zug, buildRecord(r),
                          historyLine(r.Zugnummer, r.Am_Zug, secondsToTimeText(r.Spieldauer)), i});
  }
  return bytes;
}

// Yes to the question, OK to the take-back's notice.
void answerBoxes(QTimer& timer) {
  QObject::connect(&timer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    QAbstractButton* b = box->button(QMessageBox::Yes);
    if (!b) b = box->button(QMessageBox::Ok);
    if (b) b->click();
  });
  timer.start(1);
}

int measureOne(int argc, char** argv, int count) {
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  Options options;
  options.partieSichern = true;
  if (!writeOptions(options, {})) return 1;
  const QByteArray journal = journalOf(count);
  QDir().mkpath(home.path() + QStringLiteral("/Zugwacht"));
  QFile file(home.path() + QStringLiteral("/Zugwacht/laufende-partie.txt"));
  if (!file.open(QIODevice::WriteOnly) || file.write(journal) != journal.size()) return 1;
  file.close();

  QApplication app(argc, argv);
  initApplication(app);
  QTimer boxes;
  answerBoxes(boxes);
  QElapsedTimer t;
  t.start();
  const std::unique_ptr<Clock> clock = openClock();
  if (!QTest::qWaitFor([&] { return clock->started(); }, 60000)) return 1;
  const qint64 ms = t.elapsed();
  if (clock->window().Verlauf().count() != count) return 1;
  std::printf("%d %lld %lld\n", count, static_cast<long long>(journal.size()),
              static_cast<long long>(ms));
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--one") == 0)
    return measureOne(argc, argv, std::atoi(argv[2]));
  QStringList counts;
  for (int i = 1; i < argc; ++i)
    counts << QString::fromLocal8Bit(argv[i]);
  if (counts.isEmpty())
    counts = {QStringLiteral("20000"), QStringLiteral("50000"), QStringLiteral("100000")};
  std::printf("%10s %10s %14s\n", "records", "bytes", "start-up (ms)");
  for (const QString& count : counts) {
    QProcess one;
    one.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    one.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--one"), count});
    if (!one.waitForFinished(120000) || one.exitCode() != 0) {
      std::fprintf(stderr, "restore_start: the run with %s records failed\n", qPrintable(count));
      return 1;
    }
    long long records = 0, bytes = 0, ms = 0;
    std::sscanf(one.readAllStandardOutput().constData(), "%lld %lld %lld", &records, &bytes, &ms);
    std::printf("%10lld %10lld %14lld\n", records, bytes, ms);
  }
  return 0;
}
