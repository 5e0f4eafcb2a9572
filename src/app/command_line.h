// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks for: start the clock, or print and end with a code.
struct CommandLineAnswer {
  bool startClock = true;
  int exitCode = 0;
  QString out;      // for standard output
  QString err;      // for standard error
  QByteArray data;  // for standard output after OUT, byte for byte
};

// Exit code for an unknown option or an argument the program does not take.
inline constexpr int kUsageError = 2;

// Reads the program's arguments as they were typed, before the application object exists (the
// first one is the program's path): --help and --version are answered here, so that they need
// no display, also among Qt's own options; so is an option of Qt's given last without its value,
// and --pgn-zeiten. Anything else waits for readCommandLine. Prints nothing.
CommandLineAnswer readBeforeTheDisplay(const QStringList& arguments);

// Reads the arguments that QApplication leaves once it has taken its own options (-style,
// -platform, -reverse, ...): our options, and an error for anything else. Prints nothing.
CommandLineAnswer readCommandLine(const QStringList& arguments);

// Whether the user chose the widget style: -style on the command line or QT_STYLE_OVERRIDE.
bool styleChosenByUser(const QStringList& arguments, const QString& styleOverride);

// For main(): prints the answer; returns the exit code when the program must end without
// starting the clock.
std::optional<int> answer(const CommandLineAnswer& answer);

// The program's arguments as they were typed, from main's argc and argv.
QStringList typedArguments(int argc, char* argv[]);
