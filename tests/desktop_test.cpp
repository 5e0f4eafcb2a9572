// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "app/command_line.h"
#include "app/qt_texts.h"
#include "app/start_failure.h"
#include "app/startup.h"
#include "support/clock_fixture.h"

namespace {

// The texts of the popup menu that a right click at POS of the window opens; the menu is read
// and closed from the event loop it runs.
QStringList contextMenuTexts(QWidget& window, QPoint pos) {
  QStringList texts;
  QTimer::singleShot(0, [&texts] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (const QAction* action : menu->actions())
      if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    menu->close();
  });
  QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier, pos);
  return texts;
}

}  // namespace

// Qt's own texts are German, whatever the machine's locale.
class QtTexts : public ClockTest {};

TEST_F(QtTexts, SettingsFieldsContextMenuIsGermanInTheCLocale) {
  ASSERT_EQ(QLocale::system().name(), QStringLiteral("C"));
  key(Qt::Key_Z);  // the settings page
  QWidget* field = f().Ed_Zeit_erlaubt_Ph1;
  const QPoint p = field->mapTo(form_, field->rect().center());
  ASSERT_EQ(f().childAt(p), field);
  EXPECT_EQ(contextMenuTexts(f(), p),
            (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren",
                         "Einf&ügen", "Löschen", "Alles auswählen"}));
}

// The boxes keep their own answers "Ja" and "Nein" over Qt's translation.
TEST_F(QtTexts, QuestionBoxesKeepTheirAnswers) {
  QStringList answers;
  {
    const BoxesExpected expected;
    const BoxWatch watch([&answers](QMessageBox& box) {
      answers << box.button(QMessageBox::Yes)->text() << box.button(QMessageBox::No)->text();
      box.button(QMessageBox::No)->click();
    });
    key(Qt::Key_Escape);
  }
  EXPECT_EQ(answers, (QStringList{"&Ja", "&Nein"}));
  EXPECT_TRUE(f().isVisible());
}

// Without Qt's translation file the program starts all the same, in Qt's English texts.
TEST(QtTextsLoader, AMissingFileIsNoError) {
  const QString before = QCoreApplication::translate("QLineEdit", "&Undo");
  EXPECT_FALSE(loadQtGermanTexts(*QCoreApplication::instance(),
                                 QDir::temp().filePath(QStringLiteral("keine-uebersetzungen"))));
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), before);
}

// The window carries the program's icon, its desktop id and the version.
class Identity : public ClockTest {};

TEST_F(Identity, WindowShowsTheProgramsIconAndTheDesktopKnowsItsId) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("de.zugwacht.Zugwacht"));
  EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(ZUGWACHT_TEST_VERSION));
  // The windows get the icon once the first of them has been painted.
  const bool iconGiven = QTest::qWaitFor([this] { return !f().windowIcon().isNull(); });
  const QIcon icon = f().windowIcon();
  ASSERT_TRUE(iconGiven);
  ASSERT_FALSE(icon.isNull());
  for (int size : {16, 32, 48, 256}) {
    SCOPED_TRACE(size);
    const QImage builtIn(
        QStringLiteral(":/icons/hicolor/%1x%1/apps/de.zugwacht.Zugwacht.png").arg(size));
    ASSERT_FALSE(builtIn.isNull());
    EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              builtIn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }
}

// The command line: the options print and end the program, anything else is an error on
// standard error; no argument starts the clock. The arguments are read as typed before the
// application object exists, then as QApplication leaves them (tests/desktop checks what Qt
// really leaves).
struct CommandLineCase {
  const char* name;
  QStringList arguments;
  bool startClock;
  int exitCode;
  const char* outContains;                             // empty: nothing on standard output
  const char* errContains;                             // empty: nothing on standard error
  std::optional<QStringList> leftByQt = std::nullopt;  // none: Qt takes none of the arguments
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, Answers) {
  const CommandLineCase& c = GetParam();
  const QStringList typed = QStringList{"zugwacht"} + c.arguments;
  CommandLineAnswer answer = readBeforeTheDisplay(typed);
  if (answer.startClock)
    answer = readCommandLine(c.leftByQt ? QStringList{"zugwacht"} + *c.leftByQt : typed);
  EXPECT_EQ(answer.startClock, c.startClock);
  EXPECT_EQ(answer.exitCode, c.exitCode);
  const QString out = QString::fromUtf8(c.outContains);
  const QString err = QString::fromUtf8(c.errContains);
  if (out.isEmpty())
    EXPECT_EQ(answer.out, QString());
  else
    EXPECT_TRUE(answer.out.contains(out)) << answer.out.toStdString();
  if (err.isEmpty())
    EXPECT_EQ(answer.err, QString());
  else
    EXPECT_TRUE(answer.err.contains(err)) << answer.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(
        CommandLineCase{"NoArguments", {}, true, 0, "", ""},
        CommandLineCase{"Help", {"--help"}, false, 0, "Aufruf: zugwacht [Optionen]", ""},
        CommandLineCase{"ShortHelp", {"-h"}, false, 0, "-v, --version", ""},
        CommandLineCase{
            "Version", {"--version"}, false, 0, "Zugwacht " ZUGWACHT_TEST_VERSION "\n", ""},
        CommandLineCase{"ShortVersion", {"-v"}, false, 0, ZUGWACHT_TEST_VERSION, ""},
        CommandLineCase{"UnknownOption",
                        {"--schnell"},
                        false,
                        kUsageError,
                        "",
                        "zugwacht: Unbekannte Option: --schnell\n\nAufruf:"},
        CommandLineCase{
            "UnknownShortOption", {"-x"}, false, kUsageError, "", "Unbekannte Option: -x"},
        // Help is answered before QApplication, which alone knows Qt's options: whatever else
        // was typed may be one of them. An unknown option alone is an error (below).
        CommandLineCase{"HelpWithAnUnknownOption",
                        {"--help", "--gibtsnicht"},
                        false,
                        0,
                        "Aufruf: zugwacht",
                        ""},
        CommandLineCase{"Argument",
                        {"partie.pgn"},
                        false,
                        kUsageError,
                        "",
                        "Unerwartetes Argument: partie.pgn"},
        CommandLineCase{"ValueForAnOption", {"--version=2"}, false, kUsageError, "", "--version"},
        // Qt's own options are QApplication's: a session restore, a style, a platform.
        CommandLineCase{"QtOptions",
                        {"-session", "1234_5678", "-style", "Fusion", "-platform", "xcb",
                         "-display", ":1", "-reverse", "--stylesheet=a.qss", "-name", "uhr"},
                        true,
                        0,
                        "",
                        "",
                        QStringList{}},
        CommandLineCase{"HelpAmongQtOptions",
                        {"-style=Fusion", "--platform", "offscreen", "--help"},
                        false,
                        0,
                        "Aufruf: zugwacht",
                        ""},
        CommandLineCase{"UnknownAmongQtOptions",
                        {"-session", "x", "--schnell"},
                        false,
                        kUsageError,
                        "",
                        "Unbekannte Option: --schnell",
                        QStringList{"--schnell"}},
        // An option of Qt's given last without its value is named as such.
        CommandLineCase{"QtOptionWithoutValue",
                        {"--style"},
                        false,
                        kUsageError,
                        "",
                        "zugwacht: Der Option --style fehlt ihr Wert.\n\nAufruf:"},
        CommandLineCase{"PlatformWithoutValue",
                        {"-reverse", "-platform"},
                        false,
                        kUsageError,
                        "",
                        "Der Option -platform fehlt ihr Wert."},
        CommandLineCase{"DisplayWithoutValue",
                        {"-display"},
                        false,
                        kUsageError,
                        "",
                        "Der Option -display fehlt ihr Wert."},
        CommandLineCase{"ArgumentAfterQtFlag",
                        {"-reverse", "partie.pgn"},
                        false,
                        kUsageError,
                        "",
                        "Unerwartetes Argument: partie.pgn",
                        QStringList{"partie.pgn"}}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

// The style is the user's when given on the command line or by QT_STYLE_OVERRIDE; else Fusion.
TEST(CommandLineStyle, ChosenByTheUserOnlyWithAStyleOrTheOverride) {
  const struct {
    QStringList arguments;
    const char* styleOverride;
    bool chosen;
  } cases[] = {
      {{}, "", false},
      {{"-style", "Windows"}, "", true},
      {{"--style", "Windows"}, "", true},
      {{"-style=Windows"}, "", true},
      {{"--style=windows"}, "", true},
      {{"-stylesheet", "a.qss"}, "", false},
      {{"-reverse"}, "", false},
      {{"-style"}, "", false},  // no value: Qt keeps its style
      {{}, "Windows", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString() + " / " + c.styleOverride);
    EXPECT_EQ(styleChosenByUser(QStringList{"zugwacht"} + c.arguments,
                                QString::fromLatin1(c.styleOverride)),
              c.chosen);
  }
}

// A start that Qt ends because the window system cannot be reached: the German line from the
// messages Qt gave on the way (as Qt 6.4 words them).
TEST(StartFailure, GermanLineNamesWhatIsWrong) {
  const QString fatal = QStringLiteral(
      "This application failed to start because no Qt platform plugin could be initialized. "
      "Reinstalling the application may fix this problem.\n\n"
      "Available platform plugins are: minimal, offscreen, xcb.\n");
  const QString notLoaded = QStringLiteral(
      "Could not load the Qt platform plugin \"%1\" in \"\" even though it was found.");
  const struct {
    QStringList messages;
    const char* line;
  } cases[] = {
      {{"could not connect to display ", notLoaded.arg("xcb"), fatal},
       "Kein X-Server erreichbar: DISPLAY ist nicht gesetzt (Option -display fehlt)."},
      {{"could not connect to display :59", notLoaded.arg("xcb"), fatal},
       "Keine Verbindung zum X-Server „:59“."},
      {{"Could not find the Qt platform plugin \"bogus\" in \"\"", fatal},
       "Die Qt-Plattform „bogus“ gibt es nicht. Vorhanden sind: minimal, offscreen, xcb."},
      {{"Failed to create wl_display (No such file or directory)", notLoaded.arg("wayland"), fatal},
       "Kein Wayland-Compositor erreichbar (WAYLAND_DISPLAY „wayland-0“)."},
      {{notLoaded.arg("eglfs"), fatal}, "Die Qt-Plattform „eglfs“ ließ sich nicht starten."},
      {{fatal}, "Keine Qt-Plattform ließ sich starten: kein Fenstersystem erreichbar."},
      // Any other fatal message is Qt's own business.
      {{"could not connect to display :59", "ASSERT: \"x\" in file y"}, ""},
  };
  qunsetenv("WAYLAND_DISPLAY");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.messages.join('|').toStdString());
    EXPECT_EQ(startFailureText(c.messages), QString::fromUtf8(c.line));
  }
}
