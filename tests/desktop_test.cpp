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

#include "app/command_line.h"
#include "app/qt_texts.h"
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
  const QPoint p = field->mapTo(form_.get(), field->rect().center());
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
// standard error; no argument starts the clock.
struct CommandLineCase {
  const char* name;
  QStringList arguments;
  bool startClock;
  int exitCode;
  const char* outContains;  // empty: nothing on standard output
  const char* errContains;  // empty: nothing on standard error
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, Answers) {
  const CommandLineCase& c = GetParam();
  const CommandLineAnswer answer = readCommandLine(QStringList{"zugwacht"} + c.arguments);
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
        CommandLineCase{"UnknownAfterHelp",
                        {"--help", "--gibtsnicht"},
                        false,
                        kUsageError,
                        "",
                        "Unbekannte Option: --gibtsnicht"},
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
                        ""},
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
                        "Unbekannte Option: --schnell"},
        // Qt leaves a value option without its value in the arguments.
        CommandLineCase{"QtOptionWithoutValue",
                        {"--style"},
                        false,
                        kUsageError,
                        "",
                        "Unbekannte Option: --style"},
        CommandLineCase{"ArgumentAfterQtFlag",
                        {"-reverse", "partie.pgn"},
                        false,
                        kUsageError,
                        "",
                        "Unerwartetes Argument: partie.pgn"}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });
