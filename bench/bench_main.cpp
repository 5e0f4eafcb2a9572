// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/startup.h"

// Benchmarks build the real window, so they need an application object first.
int main(int argc, char** argv) {
  prepareApplication();
  QApplication app(argc, argv);
  initApplication(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
