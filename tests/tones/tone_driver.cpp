// SPDX-License-Identifier: GPL-3.0-or-later
// The real window with tones on or off, its clock running at the test speed of 100 ms a second
// (F3), from 3:20 down past zero: 18 s of real time to the low-time mark (20 s of clock time),
// 2 s more to zero, so that the sink's latency cannot run the two tones together. Prints the
// wall-clock times (ms since the epoch) of the first press, of the tick that reaches the mark and
// of the tick that reaches zero, then whether Qt Multimedia was loaded, for run_tones.sh to compare
// with what the sound server played. A message box the clock opens is answered and printed
// ("box <text>").
//
//   zugwacht_tone_driver on|off
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/clock.h"
#include "options/options_store.h"
#include "toolkit/edit.h"
#include "toolkit/timer.h"
#include "window/unit_Schach2.h"

namespace {
void stamp(const char* what) {
  std::printf("%s %lld\n", what, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
  std::fflush(stdout);
}

// Answers the clock's message boxes as a player does, with OK.
void answerBoxes(QTimer& timer) {
  QObject::connect(&timer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    std::printf("box %s\n", box->text().simplified().toUtf8().constData());
    std::fflush(stdout);
    box->button(QMessageBox::Ok)->click();
  });
  timer.start(5);
}

bool multimediaLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}
}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2 || (std::strcmp(argv[1], "on") != 0 && std::strcmp(argv[1], "off") != 0)) {
    std::fprintf(stderr, "usage: %s on|off\n", argv[0]);
    return 2;
  }
  const bool on = std::strcmp(argv[1], "on") == 0;
  QApplication app(argc, argv);
  QTimer boxes;
  answerBoxes(boxes);
  const std::unique_ptr<Clock> clock = openClock();
  TForm2& form = clock->window();
  if (!QTest::qWaitForWindowActive(&form)) return 1;
  form.Ed_Zeit_erlaubt_Ph1->setText(QStringLiteral("3:20"));
  form.Alle_Vorgaben_einlesen();
  clock->options().setOption(&Options::toene, on);
  QTest::qWait(1500);  // the player's thread reaches the sound server and loads the sounds

  QObject::connect(form.Time_gesamt, &QTimer::timeout, &form, [&form] {
    const std::int32_t rest = form.S().Rest_weiss;
    if (rest == 20) stamp("mark");
    if (rest == 0) {
      stamp("zero");
      QTimer::singleShot(1500, qApp, [] { QCoreApplication::exit(0); });
    }
  });
  stamp("press");
  QTest::keyClick(&form, Qt::Key_Space);
  QTest::keyClick(&form, Qt::Key_F3);
  const int rc = app.exec();
  std::printf("multimedia %s\n", multimediaLoaded() ? "loaded" : "not-loaded");
  return rc;
}
