// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "app/qt_texts.h"
#include "app/startup.h"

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

QString usageText() {
  QString text = QStringLiteral(
      "Aufruf: zugwacht [Optionen]\n"
      "Zugwacht – Schachuhr für zwei Spieler an einem Rechner.\n"
      "Ohne Optionen öffnet sich die Uhr. Die Tasten zeigt „man zugwacht“.\n"
      "\n"
      "Optionen:\n");
  for (const QCommandLineOption& option : programOptions())
    text += QStringLiteral("  %1  %2\n").arg(optionNames(option), -14).arg(option.description());
  return text;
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
  const bool parsed = parser.parse(arguments);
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
