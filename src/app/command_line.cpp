// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "app/qt_texts.h"
#include "app/startup.h"
#include "options/options_file.h"

namespace {

QList<QCommandLineOption> programOptions() {
  return {
      {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Zeigt diese Hilfe an.")},
      {{QStringLiteral("v"), QStringLiteral("version")},
       QStringLiteral("Zeigt die Versionsnummer an.")},
  };
}

// An option's name as typed: one dash before a letter, two before a word.
QString dashed(const QString& name) {
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString optionNames(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names())
    names << dashed(name);
  return names.join(QStringLiteral(", "));
}

// The options of the clock itself, switched in its window; each is off until switched on.
QString optionsDialogText() {
  QString text = QStringLiteral(
      "\n"
      "Im Fenster öffnet die Taste O die Optionen (solange keine Uhr läuft):\n");
  for (const OptionRow& row : kOptionRows)
    text += QStringLiteral("  %1\n").arg(QString::fromUtf8(row.text));
  return text + QStringLiteral("Sie stehen in %1.\n").arg(optionsFilePath());
}

QString usageText() {
  QString text = QStringLiteral(
      "Aufruf: zugwacht [Optionen]\n"
      "Zugwacht – Schachuhr für zwei Spieler an einem Rechner.\n"
      "Ohne Optionen öffnet sich die Uhr. Die Tasten zeigt „man zugwacht“.\n"
      "\n"
      "Optionen:\n");
  for (const QCommandLineOption& option : programOptions())
    text += QStringLiteral("  %1  %2\n").arg(optionNames(option), -14).arg(option.description());
  return text + optionsDialogText();
}

// Qt's own options, which QApplication takes out of the arguments before the program reads
// them (with one dash or two): those followed by a value, those written NAME=VALUE, and
// those that stand alone. A value option at the very end has no value and stays, as in Qt.
const QStringList kQtOptionsWithValue = {"platform",
                                         "platformpluginpath",
                                         "platformtheme",
                                         "plugin",
                                         "qwindowgeometry",
                                         "geometry",
                                         "qwindowicon",
                                         "icon",
                                         "qwindowtitle",
                                         "title",
                                         "session",
                                         "display",
                                         "name",
                                         "style",
                                         "stylesheet"};
const QStringList kQtOptionsWithEquals = {"style=", "stylesheet=", "qmljsdebugger="};
const QStringList kQtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// The option's name without its dashes, when it starts with one or two; else empty.
QString qtStyleName(const QString& argument) {
  if (!argument.startsWith(QLatin1Char('-'))) return {};
  return argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
}

// The arguments without Qt's own options and their values.
QStringList withoutQtOptions(const QStringList& arguments) {
  QStringList rest;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString name = i > 0 ? qtStyleName(arguments[i]) : QString();
    const bool withEquals = std::any_of(kQtOptionsWithEquals.begin(), kQtOptionsWithEquals.end(),
                                        [&](const QString& o) { return name.startsWith(o); });
    if (kQtFlags.contains(name) || withEquals) continue;
    if (kQtOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
      ++i;
      continue;
    }
    rest << arguments[i];
  }
  return rest;
}

QString errorText(const QCommandLineParser& parser, bool parsed) {
  if (!parsed) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) return parser.errorText();
    return QStringLiteral("Unbekannte Option: %1").arg(dashed(unknown.first()));
  }
  return QStringLiteral("Unerwartetes Argument: %1").arg(parser.positionalArguments().first());
}

}  // namespace

CommandLineAnswer readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions(programOptions());
  const bool parsed = parser.parse(withoutQtOptions(arguments));
  if (!parsed || !parser.positionalArguments().isEmpty())
    return {false,
            kUsageError,
            {},
            QStringLiteral("zugwacht: %1\n\n%2").arg(errorText(parser, parsed), usageText())};
  if (parser.isSet(QStringLiteral("help"))) return {false, 0, usageText(), {}};
  if (parser.isSet(QStringLiteral("version")))
    return {false,
            0,
            QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                          QCoreApplication::applicationVersion()),
            {}};
  return {};
}

std::optional<int> answerCommandLine(int& argc, char* argv[]) {
  if (argc < 2) return std::nullopt;  // the usual start: no need to look further
  // A core application only, so that no display is needed to print and end.
  QCoreApplication core(argc, argv);
  setProgramIdentity();
  loadQtGermanTexts(core);
  const CommandLineAnswer answer = readCommandLine(QCoreApplication::arguments());
  std::fputs(answer.out.toUtf8().constData(), stdout);
  std::fputs(answer.err.toUtf8().constData(), stderr);
  if (answer.startClock) return std::nullopt;
  return answer.exitCode;
}
