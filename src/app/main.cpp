// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/command_line.h"
#include "app/startup.h"

int main(int argc, char* argv[]) {
  if (const auto exitCode = answerCommandLine(argc, argv)) return *exitCode;
  QApplication app(argc, argv);
  initApplication(app);
  Windows windows;
  return app.exec();
}
