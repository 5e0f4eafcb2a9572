// SPDX-License-Identifier: GPL-3.0-or-later
// Press to pixels with the running game saved as it goes, or without: the time from a press of
// the space bar until the window's new pixels are on the X server (a one-pixel grab through the
// server answers only after it has drawn what came before). Run it on a real X server:
//
//   bench/journal/run_press_to_pixels.sh build/bench/zugwacht_press_to_pixels
//
//   zugwacht_press_to_pixels [BLOCKS]   prints, for each, the median and the 90th percentile in µs
//   and the median CPU time of the GUI thread per press
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/clock.h"
#include "app/startup.h"
#include "journal/game_journal.h"
#include "journal/journal_writer.h"
#include "options/options_store.h"
#include "toolkit/timer.h"
#include "window/unit_Schach2.h"

namespace {
// CPU time of the calling thread: the GUI thread's own work for a press, which the load of a
// shared machine does not stretch.
double threadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
double percentile90(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() * 9 / 10];
}
}  // namespace

int main(int argc, char* argv[]) {
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  initApplication(app);
  const int blocks = app.arguments().value(1, QStringLiteral("20")).toInt();
  constexpr int kPressesPerBlock = 40;
  constexpr int kWarmUp = 5;  // the first presses of a block settle the caches

  const std::unique_ptr<Clock> clock = openClock();
  TForm2& form = clock->window();
  if (!QTest::qWaitForWindowActive(&form)) qFatal("the clock did not become active");
  QScreen* screen = form.screen();
  const WId window = form.winId();

  // Blocks with the journal off and on in turns, in one process and one game, so that the load
  // of the shared machine falls on both alike.
  std::vector<double> micros[2];
  std::vector<double> cpu[2];
  for (int block = 0; block < 2 * blocks; ++block) {
    const bool journal = block % 2 == 1;
    clock->options().setOption(&Options::partieSichern, journal);
    for (int i = 0; i < kPressesPerBlock; ++i) {
      QElapsedTimer t;
      const double cpu0 = threadCpuMicros();
      t.start();
      QTest::keyClick(&form, Qt::Key_Space);
      form.repaint();
      screen->grabWindow(window, 0, 0, 1, 1);  // answered once the server has drawn the rest
      const double us = double(t.nsecsElapsed()) / 1000.0;
      const double cpuUs = threadCpuMicros() - cpu0;
      if (i >= kWarmUp) {
        micros[journal].push_back(us);
        cpu[journal].push_back(cpuUs);
      }
      QMetaObject::invokeMethod(form.Timer_rot_Zugpause, "timeout");
      QApplication::processEvents();
    }
    if (JournalWriter* w = clock->journal().writer()) w->waitUntilWritten();
  }
  for (const bool journal : {false, true})
    std::printf(
        "journal %-3s presses %zu  press to pixels: median %.0f us p90 %.0f us  "
        "GUI thread CPU: median %.0f us\n",
        journal ? "on" : "off", micros[journal].size(), median(micros[journal]),
        percentile90(micros[journal]), median(cpu[journal]));
  return 0;
}
