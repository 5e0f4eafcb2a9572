// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the clock against two floors in one run, a plain Qt window of 200 labels and the
// clock's own window as plain Qt widgets without logic (plain_window.h): the
// instructions and CPU time of start-up to the first painted window, of a clock second and of
// a press, and the peak resident memory. Every figure comes from a process of its own.
//
//   zugwacht_lean               CPU times and memory, with ratios to the plain window
//   zugwacht_lean --callgrind   the same plus instruction counts under valgrind's callgrind
//   zugwacht_lean SUBJECT PART  one measurement: SUBJECT floor|plain|clock|bigclock (the clock
//                               with big clocks), PART startup|second|press|memory (run it
//                               under callgrind with --collect-atstart=no)
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/startup.h"
#include "floor_window.h"
#include "options/options_store.h"
#include "plain_window.h"
#include "toolkit/timer.h"
#include "window/unit_Schach2.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZW_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define ZW_TOGGLE_COLLECT() ((void)0)
#endif

namespace {
constexpr int kSeconds = 60;  // clock seconds per measurement
constexpr int kPresses = 40;  // presses per measurement
constexpr int kRuns = 5;      // processes per CPU-time figure (the median counts)

double cpuMicroseconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

long maxRssKib() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss;
}

// Delivers the pending update and layout requests, as the event loop does, without letting
// the real timers add ticks of their own.
void flush() {
  QCoreApplication::sendPostedEvents();
}

class PaintSeen final : public QObject {
 public:
  bool seen = false;
  bool eventFilter(QObject*, QEvent* e) override {
    seen |= e->type() == QEvent::Paint;
    return false;
  }
};

// Returns once the window's first paint (children included) is done.
void waitForFirstPaint(QWidget* w) {
  PaintSeen paint;
  w->installEventFilter(&paint);
  while (!paint.seen)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  w->removeEventFilter(&paint);
}

class Subject {
 public:
  virtual ~Subject() = default;
  virtual QWidget* window() = 0;
  virtual void start() = 0;  // ready for seconds and presses
  virtual void second() = 0;
  virtual void press() = 0;
};

class Floor final : public Subject {
 public:
  Floor() { w_.show(); }
  QWidget* window() override { return &w_; }
  void start() override {
    if (!QTest::qWaitForWindowExposed(&w_)) qFatal("the floor window was not shown");
  }
  void second() override { w_.second(); }
  void press() override { QTest::keyClick(&w_, Qt::Key_Space); }

 private:
  FloorWindow w_;
};

// The same window as plain Qt widgets.
class Plain final : public Subject {
 public:
  Plain() { w_.show(); }
  QWidget* window() override { return &w_; }
  void start() override {
    if (!QTest::qWaitForWindowExposed(&w_)) qFatal("the plain window was not shown");
    press();
  }
  void second() override { w_.second(); }
  void press() override { QTest::keyClick(&w_, Qt::Key_Space); }

 private:
  PlainWindow w_;
};

// The program's windows as main() makes them, with a game under way; with big clocks where
// asked.
class ClockSubject final : public Subject {
 public:
  explicit ClockSubject(bool bigClocks) {
    if (bigClocks) windows_.clock->options().setOption(&Options::grosseUhren, true);
  }
  QWidget* window() override { return &f(); }
  void start() override {
    if (!QTest::qWaitForWindowActive(&f())) qFatal("the clock window did not become active");
    press();
  }
  // Both timers of a running clock: game time, then move time.
  void second() override {
    QMetaObject::invokeMethod(f().Time_gesamt, "timeout");
    QMetaObject::invokeMethod(f().Timer_zug, "timeout");
  }
  // A press of the space bar through the key preview, then the end of the switch lock.
  void press() override {
    QTest::keyClick(&f(), Qt::Key_Space);
    QMetaObject::invokeMethod(f().Timer_rot_Zugpause, "timeout");
  }

 private:
  TForm2& f() { return windows_.clock->window(); }
  Windows windows_;
};

template <typename Step>
void repeat(int n, Step step) {
  for (int i = 0; i < n; ++i) {
    step();
    flush();
  }
}

// Runs `n` steps with collection on; prints the CPU time per step.
template <typename Step>
void measureSteps(int n, Step step) {
  const double t0 = cpuMicroseconds();
  ZW_TOGGLE_COLLECT();
  repeat(n, step);
  ZW_TOGGLE_COLLECT();
  std::printf("%.3f\n", (cpuMicroseconds() - t0) / n);
}

int measure(int argc, char** argv) {
  const std::string subject = argv[1];
  const std::string part = argv[2];
  if (subject != "floor" && subject != "plain" && subject != "clock" && subject != "bigclock")
    return 2;
  const bool startup = part == "startup";
  if (startup) ZW_TOGGLE_COLLECT();
  QApplication app(argc, argv);
  if (subject == "clock" || subject == "bigclock") initApplication(app);
  std::unique_ptr<Subject> s;
  if (subject == "clock" || subject == "bigclock")
    s = std::make_unique<ClockSubject>(subject == "bigclock");
  else if (subject == "plain")
    s = std::make_unique<Plain>();
  else
    s = std::make_unique<Floor>();
  waitForFirstPaint(s->window());
  if (startup) {
    ZW_TOGGLE_COLLECT();
    std::printf("%.3f\n", cpuMicroseconds());  // since the process began
    return 0;
  }
  s->start();
  repeat(5, [&] { s->second(); });
  if (part == "second") {
    measureSteps(kSeconds, [&] { s->second(); });
  } else if (part == "press") {
    measureSteps(kPresses, [&] { s->press(); });
  } else if (part == "memory") {
    repeat(kSeconds, [&] { s->second(); });
    repeat(kPresses, [&] { s->press(); });
    std::printf("%ld\n", maxRssKib());
  } else {
    return 2;
  }
  return 0;
}

// --- the report -----------------------------------------------------------------------------

std::string self() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "zugwacht_lean";
  return std::string(path, size_t(n));
}

double runForNumber(const std::string& command) {
  FILE* out = popen(command.c_str(), "r");
  if (!out) return -1;
  double value = -1;
  if (std::fscanf(out, "%lf", &value) != 1) value = -1;
  pclose(out);
  return value;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double medianOfRuns(const std::string& subject, const char* part) {
  std::vector<double> values;
  for (int i = 0; i < kRuns; ++i)
    values.push_back(runForNumber("'" + self() + "' " + subject + " " + part));
  return median(values);
}

// Instructions per step from one run under callgrind, collecting only the measured part.
double instructions(const std::string& subject, const char* part, int steps) {
  const std::string file = "/tmp/zugwacht_lean." + std::to_string(getpid()) + ".callgrind";
  runForNumber("valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=" + file +
               " '" + self() + "' " + subject + " " + part + " 2>/dev/null");
  std::ifstream in(file);
  std::string line;
  double total = -1;
  while (std::getline(in, line))
    if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0)
      total = std::atof(line.c_str() + line.find(':') + 1);
  std::remove(file.c_str());
  return total / steps;
}

struct Part {
  const char* name;
  const char* label;
  int steps;
  const char* target;
};

constexpr Part kParts[] = {
    {"startup", "start-up to first paint", 1, "clock <= 1.3 x floor"},
    {"second", "clock second", kSeconds, "clock <= plain"},
    {"press", "press and repaint", kPresses, "clock <= plain"},
};

constexpr const char* kHeader = "floor          plain          clock   clock/plain";

// A clock second with big clocks against one without, both on a 1920 x 1080 screen.
void reportBigClocks(bool callgrind) {
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZUGWACHT_SCREEN_1920, 1);
  std::printf(
      "Big clocks at 1920 x 1080                 clock       bigclock   bigclock/clock   "
      "target\n");
  if (callgrind) {
    const double clock = instructions("clock", "second", kSeconds);
    const double big = instructions("bigclock", "second", kSeconds);
    std::printf("  %-26s %14.0f %14.0f   %8.2f         bigclock <= 1.5 x clock\n",
                "clock second, instructions", clock, big, big / clock);
  }
  const double clock = medianOfRuns("clock", "second");
  const double big = medianOfRuns("bigclock", "second");
  std::printf("  %-26s %14.1f %14.1f   %8.2f\n", "clock second, CPU us", clock, big, big / clock);
}

int report(bool callgrind) {
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZUGWACHT_SCREEN_1366, 0);
  if (callgrind) {
    std::printf("Instructions (callgrind)        %s   target\n", kHeader);
    for (const Part& p : kParts) {
      const double floor = instructions("floor", p.name, p.steps);
      const double plain = instructions("plain", p.name, p.steps);
      const double clock = instructions("clock", p.name, p.steps);
      std::printf("  %-26s %12.0f   %12.0f   %12.0f   %8.2f      %s\n", p.label, floor, plain,
                  clock, clock / plain, p.target);
    }
  }
  std::printf("CPU time, us (median of %d)     %s\n", kRuns, kHeader);
  for (const Part& p : kParts) {
    const double floor = medianOfRuns("floor", p.name);
    const double plain = medianOfRuns("plain", p.name);
    const double clock = medianOfRuns("clock", p.name);
    std::printf("  %-26s %12.1f   %12.1f   %12.1f   %8.2f\n", p.label, floor, plain, clock,
                clock / plain);
  }
  const double floorRss = medianOfRuns("floor", "memory") / 1024.0;
  const double plainRss = medianOfRuns("plain", "memory") / 1024.0;
  const double clockRss = medianOfRuns("clock", "memory") / 1024.0;
  std::printf(
      "Peak RSS, MiB (median of %d)    floor          plain          clock   clock-floor   "
      "target\n",
      kRuns);
  std::printf("  %-26s %12.1f   %12.1f   %12.1f   %+8.1f      clock <= floor + 2\n",
              "after start-up, seconds, presses", floorRss, plainRss, clockRss,
              clockRss - floorRss);
  reportBigClocks(callgrind);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 3) return measure(argc, argv);
  if (argc == 1) return report(false);
  if (argc == 2 && std::strcmp(argv[1], "--callgrind") == 0) return report(true);
  std::fprintf(stderr,
               "usage: zugwacht_lean [--callgrind | floor|plain|clock|bigclock "
               "startup|second|press|memory]\n");
  return 2;
}
