// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>

#include "app/clock.h"
#include "toolkit/timer.h"
#include "window/unit_Schach2.h"

namespace {
// The real window, prepared as at start-up and with a game under way.
struct RunningClock {
  std::unique_ptr<Clock> clock = openClock();
  TForm2& form = clock->window();
  RunningClock() {
    if (!QTest::qWaitForWindowActive(&form)) qFatal("the clock window did not become active");
    QTest::keyClick(&form, Qt::Key_Space);
    QMetaObject::invokeMethod(form.Timer_rot_Zugpause, "timeout");
  }
};

// Gives the side to move its time back before it runs out, outside the timing, so that every
// measured tick changes the remaining time shown.
void keepClockRunning(benchmark::State& state, TForm2& form) {
  Spielstand& s = form.S();
  std::int32_t& rest = s.Am_Zug == 1 ? s.Rest_weiss : s.Rest_schwarz;
  if (rest > 10) return;
  state.PauseTiming();
  rest = 30 * 60;
  state.ResumeTiming();
}

// One second of game time: counting plus the full display refresh and colour warning.
void BM_GameTimeTick(benchmark::State& state) {
  RunningClock clock;
  for (auto _ : state) {
    QMetaObject::invokeMethod(clock.form.Time_gesamt, "timeout");
    keepClockRunning(state, clock.form);
  }
  benchmark::DoNotOptimize(clock.form.S().Spieldauer);
}
BENCHMARK(BM_GameTimeTick);

// One tick of the per-move clock with the per-move warning.
void BM_MoveTimeTick(benchmark::State& state) {
  RunningClock clock;
  for (auto _ : state)
    QMetaObject::invokeMethod(clock.form.Timer_zug, "timeout");
}
BENCHMARK(BM_MoveTimeTick);

// A press of the space bar through the key preview, the switch and the move record, then the
// end of the switch lock.
void BM_SpaceSwitch(benchmark::State& state) {
  RunningClock clock;
  for (auto _ : state) {
    QTest::keyClick(&clock.form, Qt::Key_Space);
    QMetaObject::invokeMethod(clock.form.Timer_rot_Zugpause, "timeout");
  }
  state.counters["moves"] = clock.form.S().Zugnummer;
}
BENCHMARK(BM_SpaceSwitch)->Iterations(2000);
BENCHMARK(BM_SpaceSwitch)->Iterations(8000);

// The same press followed by the repaint of the whole window, as the player sees it.
void BM_SpaceSwitchAndRepaint(benchmark::State& state) {
  RunningClock clock;
  for (auto _ : state) {
    QTest::keyClick(&clock.form, Qt::Key_Space);
    QMetaObject::invokeMethod(clock.form.Timer_rot_Zugpause, "timeout");
    clock.form.repaint();
  }
}
BENCHMARK(BM_SpaceSwitchAndRepaint)->Iterations(200)->Unit(benchmark::kMicrosecond);

// Drift against real time: the game clock runs on its real timer at the fastest test speed
// for a while; the counted ticks must match the elapsed time.
void BM_DriftAgainstRealTime(benchmark::State& state) {
  RunningClock clock;
  clock.form.Rasend_Schnell();
  const int intervalMs = clock.form.Time_gesamt->Interval();
  const int ticks = int(state.range(0));
  for (auto _ : state) {
    const std::int32_t start = clock.form.S().Spieldauer;
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QObject::connect(clock.form.Time_gesamt, &QTimer::timeout, &loop, [&] {
      if (clock.form.S().Spieldauer - start >= ticks) loop.quit();
    });
    clock.form.Time_gesamt->setEnabled(false);
    clock.form.Time_gesamt->setEnabled(true);
    loop.exec();
    const double expectedMs = double(ticks) * intervalMs;
    state.counters["drift_ms"] = double(elapsed.elapsed()) - expectedMs;
    state.counters["drift_per_mille"] =
        1000.0 * (double(elapsed.elapsed()) - expectedMs) / expectedMs;
  }
}
BENCHMARK(BM_DriftAgainstRealTime)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
