// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <optional>

#include "app/command_line.h"
#include "app/start_failure.h"
#include "app/startup.h"

int main(int argc, char* argv[]) {
  // Copied before QApplication takes its own options out of argv; the check for a chosen style
  // still needs them.
  const QStringList typed = typedArguments(argc, argv);
  setProgramIdentity();
  if (const auto exitCode = answer(readBeforeTheDisplay(typed))) return *exitCode;
  prepareApplication();
  // Stands before QApplication, whose constructor ends the process if no platform plugin starts;
  // the optional lets it go right afterwards.
  std::optional<StartFailureReport> startFailure(std::in_place);
  QApplication app(argc, argv);
  startFailure.reset();
  initApplication(app, styleChosenByUser(typed, qEnvironmentVariable("QT_STYLE_OVERRIDE")));
  if (const auto exitCode = answer(readCommandLine(QCoreApplication::arguments())))
    return *exitCode;
  Windows windows;
  return app.exec();
}
