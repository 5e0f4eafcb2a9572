// SPDX-License-Identifier: GPL-3.0-or-later
// Press to pixels with the running game saved as it goes, or without: the time from a press of
// the space bar until the window's new pixels are on the X server (a one-pixel grab through the
// server answers only after it has drawn what came before). Run it on a real X server:
//
//   bench/journal/run_press_to_pixels.sh build/bench/zugwacht_press_to_pixels
//
//   zugwacht_press_to_pixels on|off [PRESSES]   prints the median and the 90th percentile in µs
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/startup.h"
#include "journal/journal_writer.h"
#include "toolkit/timer.h"
#include "window/unit_Schach2.h"

int main(int argc, char* argv[]) {
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  initApplication(app);
  const QStringList args = app.arguments();
  const bool journal = args.value(1) == QLatin1String("on");
  const int presses = args.value(2, QStringLiteral("300")).toInt();

  TForm2 form;
  form.setPartieSichern(journal);
  form.FormActivate();
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) qFatal("the clock was not shown");
  QScreen* screen = form.screen();
  const WId window = form.winId();
  const auto pixelsOnTheServer = [&] { screen->grabWindow(window, 0, 0, 1, 1); };

  std::vector<double> micros;
  for (int i = 0; i < presses + 20; ++i) {
    QElapsedTimer t;
    t.start();
    QTest::keyClick(&form, Qt::Key_Space);
    form.repaint();
    pixelsOnTheServer();
    const double us = double(t.nsecsElapsed()) / 1000.0;
    if (i >= 20) micros.push_back(us);  // the first presses warm the caches
    QMetaObject::invokeMethod(form.Timer_rot_Zugpause, "timeout");
    QApplication::processEvents();
  }
  if (JournalWriter* w = form.Journal()) w->waitUntilWritten();
  std::sort(micros.begin(), micros.end());
  std::printf("journal %-3s presses %zu median %.0f us p90 %.0f us\n", journal ? "on" : "off",
              micros.size(), micros[micros.size() / 2], micros[micros.size() * 9 / 10]);
  return 0;
}
