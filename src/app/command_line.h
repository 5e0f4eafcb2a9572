// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks for: start the clock, or print and end with a code.
struct CommandLineAnswer {
  bool startClock = true;
  int exitCode = 0;
  QString out;  // for standard output
  QString err;  // for standard error
};

// Exit code for an unknown option or an argument the program does not take.
inline constexpr int kUsageError = 2;

// Reads the program's arguments (the first one is the program's path). Qt's own options
// (-style, -session, -platform, ...) are left to QApplication. Prints nothing.
CommandLineAnswer readCommandLine(const QStringList& arguments);

// For main(), before any window exists: answers --help, --version and wrong arguments without
// a display, and without taking Qt's options out of argc/argv. Returns the exit code when the
// program must end without starting the clock.
std::optional<int> answerCommandLine(int& argc, char* argv[]);
