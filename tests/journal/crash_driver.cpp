// SPDX-License-Identifier: GPL-3.0-or-later
// The real clock window with the running game saved, for the crash test: it takes presses of the
// space bar from standard input and tells after each what the window shows, so that a test can
// kill it at a chosen moment and compare the game taken up at the next start.
//
//   zugwacht_crash_driver [--zeitvorgabe | --vorgabepartie]   stdin: "press" | "quit"
//   stdout: "STATE <json>" after start-up, "PRESSED <json>" after each press, "BOX <text>"
#include <time.h>

#include <unistd.h>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/clock.h"
#include "app/startup.h"
#include "core/journal_format.h"
#include "core/move_record.h"
#include "options/options_file.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "toolkit/list_box.h"
#include "window/unit_Schach2.h"

namespace {
double monotonicSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void say(const char* what, const QJsonObject& o) {
  std::printf("%s %s\n", what, QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
  std::fflush(stdout);
}

// The game as the window holds it; with the whole history list, or with its newest line only.
QJsonObject stateOf(TForm2& f, bool wholeHistory) {
  const Spielstand& s = f.S();
  QJsonArray lines;
  for (int i = wholeHistory ? 0 : f.ListBo->count() - 1; i < f.ListBo->count(); ++i)
    lines.append(f.ListBo->line(i));
  // The control the game plays: the twelve settings, the carry-overs, then Black's six values.
  QJsonArray zeitvorgabe;
  const Zeitvorgabe z = f.Zeitvorgabe_der_Partie();
  for (std::int32_t v : z.werte)
    zeitvorgabe.append(v);
  zeitvorgabe.append(z.uebertragPh2);
  zeitvorgabe.append(z.uebertragPh3);
  for (std::int32_t v : schwarzWerte(z))
    zeitvorgabe.append(v);
  return {{"time", monotonicSeconds()},
          {"zugnummer", s.Zugnummer},
          {"amZug", s.Am_Zug},
          {"restWeiss", s.Rest_weiss},
          {"restSchwarz", s.Rest_schwarz},
          {"record", buildRecord(recordOf(s))},
          {"zeitvorgabe", zeitvorgabe},
          {wholeHistory ? "lines" : "line", wholeHistory ? QJsonValue(lines) : lines.last()}};
}

// Answers the program's boxes as a player who takes the game up: Yes to the question, OK to
// every notice.
void answerBoxes(QTimer& timer) {
  QObject::connect(&timer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    std::printf("BOX %s\n", box->text().simplified().toUtf8().constData());
    std::fflush(stdout);
    QAbstractButton* b = box->button(QMessageBox::Yes);
    if (!b) b = box->button(QMessageBox::Ok);
    if (!b) b = box->buttons().value(0);
    b->click();
  });
  timer.start(5);
}
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  initApplication(app);
  QTimer boxes;
  answerBoxes(boxes);
  // The option on in the options file, as a player leaves it; the clock opens as the program's.
  // A game with time odds has that option on as well; a start without it has it off, so that a
  // game taken up must bring Black's control itself.
  const bool odds = app.arguments().contains(QStringLiteral("--vorgabepartie"));
  Options options;
  options.partieSichern = true;
  options.zeitJeSpieler = odds;
  if (!writeOptions(options, {})) qFatal("the options file cannot be written");
  const std::unique_ptr<Clock> clock = openClock();
  TForm2& form = clock->window();
  if (!QTest::qWaitFor([&] { return clock->started(); }, 60000)) qFatal("the start did not end");
  if (odds || app.arguments().contains(QStringLiteral("--zeitvorgabe"))) {
    form.Ed_Zeit_erlaubt_Ph1->setText(QStringLiteral("25:00"));
    form.Ed_Inkrement_Ph_1->setText(QStringLiteral("3"));
    form.Ed_Zuege__Vorgabe_Ph_1->setText(QStringLiteral("30"));
    form.Chk_Dat_Ph1->setChecked(true);
    if (odds) {  // Black 5:00 + 2 s, and 10:00 in the second phase
      const auto black = [&](const char* name) {
        return form.findChild<TEdit*>(QString::fromLatin1(name));
      };
      black("Ed_Zeit_erlaubt_Ph1_schwarz")->setText(QStringLiteral("5:00"));
      black("Ed_Inkrement_Ph_1_schwarz")->setText(QStringLiteral("2"));
      black("Ed_Zeit_erlaubt_Ph2_schwarz")->setText(QStringLiteral("10:00"));
    }
    form.Alle_Vorgaben_einlesen();
  }
  // Presses come once the window has the keyboard, as a player's do.
  if (!QTest::qWaitForWindowActive(&form)) qFatal("the clock did not become active");
  form.Rasend_Schnell();  // time runs fast: every press finds other remaining times
  say("STATE", stateOf(form, true));

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QByteArray pending;
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) return QApplication::exit(0);
    pending.append(buffer, n);
    qsizetype end;
    while ((end = pending.indexOf('\n')) >= 0) {
      const QByteArray command = pending.left(end).trimmed();
      pending.remove(0, end + 1);
      if (command == "press") {
        QTest::keyClick(&form, Qt::Key_Space);
        say("PRESSED", stateOf(form, false));
      } else if (command == "state") {
        say("STATE", stateOf(form, true));
      } else if (command == "quit") {
        QApplication::exit(0);
      }
    }
  });
  return app.exec();
}
