// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "app/qt_texts.h"
#include "app/startup.h"
#include "options/options_file.h"
#include "time_history/pgn_dateien.h"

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
  return text + QStringLiteral("Sie stehen in %1.\n").arg(optionsFilePath()) +
         QStringLiteral(
             "Die laufende Partie wird, mit ihrer Option, in\n"
             "$XDG_DATA_HOME/Zugwacht/laufende-partie.txt gesichert, beendete Partien in\n"
             "$XDG_DATA_HOME/Zugwacht/partien/ (sonst unter ~/.local/share).\n"
             "\n"
             "Tasten: Leertaste/Enter Zug beenden, P Pause, N neues Spiel, Z Zeitvorgaben,\n"
             "W Seiten tauschen, R Zugrücknahme, K Korrektur in der Pause, O Optionen,\n"
             "V Verlauf der Bedenkzeit, I Info, A Ansage, Tab Vollbild/kompakt,\n"
             "Escape beenden.\n");
}

QString usageText() {
  QString text = QStringLiteral(
      "Aufruf: zugwacht [Optionen]\n"
      "       zugwacht --pgn-zeiten PARTIE PGN\n"
      "Zugwacht – Schachuhr für zwei Spieler an einem Rechner.\n"
      "Ohne Optionen öffnet sich die Uhr. Die Tasten zeigt „man zugwacht“.\n"
      "\n"
      "Optionen:\n");
  for (const QCommandLineOption& option : programOptions())
    text += QStringLiteral("  %1  %2\n").arg(optionNames(option), -14).arg(option.description());
  text += QStringLiteral(
      "  --pgn-zeiten PARTIE PGN\n"
      "                  Gibt die Partie PGN mit den Zeiten der gesicherten Partie PARTIE\n"
      "                  (laufende-partie.txt oder eine Datei aus partien/) aus: nach jedem\n"
      "                  Zug {[%clk h:mm:ss] [%emt h:mm:ss]}. Ohne Fenster; Exit-Status 1,\n"
      "                  wenn eine Datei nicht lesbar oder beschädigt ist oder die Zahl der\n"
      "                  Züge nicht passt.\n");
  return text + optionsDialogText();
}

CommandLineAnswer usageError(const QString& what) {
  return {false, kUsageError, {}, QStringLiteral("zugwacht: %1\n\n%2").arg(what, usageText()), {}};
}

// The option's name without its dashes, when it starts with one or two; else empty.
QString optionName(const QString& argument) {
  if (!argument.startsWith(QLatin1Char('-'))) return {};
  return argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
}

// Qt's options that take the next argument as their value and that the clock's users meet (the
// platform, the X display, the style). Given last they have none: Qt then ignores them or
// leaves them to the program, which would read "-style" as the unknown option "-s".
const QStringList kQtOptionsNeedingAValue = {QStringLiteral("platform"), QStringLiteral("display"),
                                             QStringLiteral("style")};

// Help and version are answered wherever they stand; Qt's options around them are no concern
// of this reading (read as long options, "-reverse" is no "-v").
std::optional<CommandLineAnswer> helpOrVersion(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions(programOptions());
  // Unknown options may be Qt's; any other error (a value given to --version) is reported by
  // the full reading.
  if (!parser.parse(arguments) && parser.unknownOptionNames().isEmpty()) return std::nullopt;
  if (parser.isSet(QStringLiteral("help"))) return CommandLineAnswer{false, 0, usageText(), {}, {}};
  if (parser.isSet(QStringLiteral("version")))
    return CommandLineAnswer{false,
                             0,
                             QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                           QCoreApplication::applicationVersion()),
                             {},
                             {}};
  return std::nullopt;
}

QString errorText(const QCommandLineParser& parser, bool parsed) {
  if (!parsed) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) return parser.errorText();
    return QStringLiteral("Unbekannte Option: %1").arg(dashed(unknown.first()));
  }
  return QStringLiteral("Unerwartetes Argument: %1").arg(parser.positionalArguments().first());
}

// zugwacht --pgn-zeiten PARTIE PGN: two files, nothing else.
std::optional<CommandLineAnswer> pgnTimes(const QStringList& arguments) {
  const QString name = QStringLiteral("pgn-zeiten");
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions(programOptions());
  parser.addOption(QCommandLineOption(name));
  const bool parsed = parser.parse(arguments);
  if (!parser.isSet(name)) return std::nullopt;
  if (!parsed) return usageError(errorText(parser, parsed));
  const QStringList files = parser.positionalArguments();
  if (files.size() != 2)
    return usageError(QStringLiteral("--pgn-zeiten braucht zwei Dateien: PARTIE und PGN."));
  const PgnZeitenAntwort a = pgnZeitenBefehl(files[0], files[1]);
  return CommandLineAnswer{false, a.exitCode, {}, a.err, a.out};
}

}  // namespace

CommandLineAnswer readBeforeTheDisplay(const QStringList& arguments) {
  if (arguments.size() > 1 && kQtOptionsNeedingAValue.contains(optionName(arguments.last())))
    return usageError(QStringLiteral("Der Option %1 fehlt ihr Wert.").arg(arguments.last()));
  if (auto answer = helpOrVersion(arguments)) return *answer;
  if (auto answer = pgnTimes(arguments)) return *answer;
  return {};
}

CommandLineAnswer readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions(programOptions());
  const bool parsed = parser.parse(arguments);
  if (!parsed || !parser.positionalArguments().isEmpty())
    return usageError(errorText(parser, parsed));
  if (auto answer = helpOrVersion(arguments)) return *answer;
  return {};
}

bool styleChosenByUser(const QStringList& arguments, const QString& styleOverride) {
  if (!styleOverride.isEmpty()) return true;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString name = optionName(arguments[i]);
    if (name.startsWith(QStringLiteral("style="))) return true;
    if (name == QStringLiteral("style") && i + 1 < arguments.size()) return true;
  }
  return false;
}

std::optional<int> answer(const CommandLineAnswer& answer) {
  std::fputs(answer.out.toUtf8().constData(), stdout);
  std::fwrite(answer.data.constData(), 1, std::size_t(answer.data.size()), stdout);
  std::fputs(answer.err.toUtf8().constData(), stderr);
  if (answer.startClock) return std::nullopt;
  return answer.exitCode;
}

QStringList typedArguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}
