// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "app/command_line.h"
#include "app/startup.h"
#include "options/options_dialog.h"
#include "options/options_file.h"
#include "support/clock_fixture.h"
#include "support/modal_script.h"
#include "support/read_only_folder.h"

namespace {
// The X keysyms of the side keys, as the keyboard reports them.
constexpr quint32 kShift_L = 0xffe1;
constexpr quint32 kShift_R = 0xffe2;
constexpr quint32 kControl_L = 0xffe3;
constexpr quint32 kControl_R = 0xffe4;

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// What a QSettings reader finds under KEY of the options file.
QString stored(const QString& key) {
  return QSettings(optionsFilePath(), QSettings::IniFormat).value(key).toString();
}

// Answers the options dialog when it opens; the script must close it.
using DialogAnswer = ModalScript<Dlg_Optionen>;

QCheckBox* box(Dlg_Optionen& d, const char* name) {
  auto* b = d.findChild<QCheckBox*>(QString::fromLatin1(name));
  if (!b) ADD_FAILURE() << "no check box " << name;
  return b;
}

// A click on the box's indicator, where a player clicks.
void tickBox(Dlg_Optionen& d, const char* name) {
  if (QCheckBox* b = box(d, name)) QTest::mouseClick(b, Qt::LeftButton, {}, {6, b->height() / 2});
}

void press(Dlg_Optionen& d, const char* button) {
  auto* b = d.findChild<QPushButton*>(QString::fromLatin1(button));
  ASSERT_NE(b, nullptr) << button;
  QTest::mouseClick(b, Qt::LeftButton);
}
}  // namespace

// The options with a file of the test's own: XDG_CONFIG_HOME points into a fresh folder.
class OptionsTest : public ClockTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
    ASSERT_EQ(optionsFilePath(), home_.path() + "/Zugwacht/Zugwacht.conf");
    ClockTest::SetUp();
  }

  // O, and in the dialog ticks the named boxes and presses OK.
  bool chooseWithOk(std::initializer_list<const char*> boxes) {
    DialogAnswer answer([&](Dlg_Optionen& d) {
      for (const char* name : boxes)
        tickBox(d, name);
      press(d, "Bt_Optionen_OK");
    });
    key(Qt::Key_O);
    return answer.opened();
  }

  // A press of a side key, as the keyboard sends it to the focused control.
  void sideKey(quint32 keysym) {
    const bool shift = keysym == kShift_L || keysym == kShift_R;
    const Qt::Key k = shift ? Qt::Key_Shift : Qt::Key_Control;
    const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : Qt::ControlModifier;
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form_;
    QKeyEvent down(QEvent::KeyPress, k, mods, 0, keysym, 0);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, 0, keysym, 0);
    QApplication::sendEvent(target, &up);
  }

  // A left click on the window's bare surface, near its left or right edge.
  void clickHalf(bool left) {
    const QPoint p(left ? 40 : f().width() - 40, f().height() - 40);
    ASSERT_EQ(f().childAt(p), nullptr) << "the point is not bare";
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
  }

  // O: the names of the boxes ticked as the dialog opens; then ticks the named boxes and OK.
  QStringList tickedThenOk(std::initializer_list<const char*> boxes) {
    QStringList ticked;
    DialogAnswer answer([&](Dlg_Optionen& d) {
      for (const QCheckBox* b : d.findChildren<QCheckBox*>())
        if (b->isChecked()) ticked << b->objectName();
      for (const char* name : boxes)
        tickBox(d, name);
      press(d, "Bt_Optionen_OK");
    });
    key(Qt::Key_O);
    EXPECT_TRUE(answer.opened());
    return ticked;
  }

  // The program's start once more, with the options file as it stands now.
  void startAgain() {
    ClockTest::TearDown();
    ClockTest::SetUp();
  }

  // A new clock reading the same file, as the next start does.
  std::unique_ptr<Clock> restart() {
    std::unique_ptr<Clock> next = openClock();
    EXPECT_TRUE(QTest::qWaitFor([&] { return next->started(); }));
    return next;
  }

  QTemporaryDir home_;
};

// --- the dialog ------------------------------------------------------------------------------

TEST_F(OptionsTest, DialogHoldsAnUntickedBoxPerOptionWithItsLineAndTwoButtons) {
  const struct {
    const char* name;
    const char* text;
  } rows[] = {{"Chk_Grosse_Uhren", "Große Uhren"},
              {"Chk_Seitentasten", "Eine Taste für jede Seite"},
              {"Chk_Toene", "Töne bei knapper Zeit und Zeitablauf"},
              {"Chk_Zeitvorgabe_merken", "Zeitvorgabe für den nächsten Start merken"},
              {"Chk_Korrektur", "Korrektur durch den Schiedsrichter in der Pause [K]"},
              {"Chk_Partie_sichern", "Laufende Partie sichern und nach einem Absturz fortsetzen"},
              {"Chk_Verlauf", "Verlauf der Bedenkzeit nach der Partie [V]"},
              {"Chk_Zeit_je_Spieler", "Eigene Zeitvorgabe für Schwarz (Vorgabepartie)"}};
  DialogAnswer answer([&](Dlg_Optionen& d) {
    EXPECT_EQ(d.windowTitle(), "Optionen");
    EXPECT_TRUE(d.isModal());
    const QList<QCheckBox*> boxes = d.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), std::ssize(rows));
    for (int i = 0; i < std::ssize(rows); ++i) {
      SCOPED_TRACE(rows[i].name);
      EXPECT_EQ(boxes[i]->objectName(), rows[i].name);
      EXPECT_EQ(boxes[i]->text(), QString::fromUtf8(rows[i].text));
      EXPECT_EQ(boxes[i]->accessibleName(), boxes[i]->text());
      EXPECT_FALSE(boxes[i]->isChecked());
      // The explanation: one line of its own beneath the box, also told to screen readers.
      const QString line = boxes[i]->accessibleDescription();
      EXPECT_FALSE(line.isEmpty());
      EXPECT_FALSE(line.contains(u'\n'));
      auto* label = d.findChild<QLabel*>(boxes[i]->objectName() + "_Erklaerung");
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), line);
      EXPECT_TRUE(label->isVisible());
      EXPECT_GT(label->y(), boxes[i]->y());
      EXPECT_LE(label->width(), d.width());
    }
    for (const auto& [name, text] :
         {std::pair{"Bt_Optionen_OK", "OK"}, std::pair{"Bt_Optionen_Abbrechen", "Abbrechen"}}) {
      auto* b = d.findChild<QPushButton*>(name);
      ASSERT_NE(b, nullptr) << name;
      EXPECT_EQ(b->text(), text);
      EXPECT_EQ(b->accessibleName(), text);
    }
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  key(Qt::Key_O);
  EXPECT_TRUE(answer.opened());
}

// The dialog's keys are its own: the window's key handler sees none of them. Space ticks the
// focused box, Tab moves on, and Escape cancels without the end question of the window.
TEST_F(OptionsTest, KeysGoToTheDialogAndEscapeCancels) {
  DialogAnswer answer([&](Dlg_Optionen& d) {
    // The window system gives the opened dialog the keyboard.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      return QApplication::focusWidget() == box(d, "Chk_Grosse_Uhren");
    })) << QApplication::focusWidget()->metaObject()->className()
        << " " << QApplication::focusWidget()->objectName().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box(d, "Chk_Seitentasten"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(box(d, "Chk_Seitentasten")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  key(Qt::Key_O);
  ASSERT_TRUE(answer.opened());
  EXPECT_EQ(options(), Options{});
  EXPECT_EQ(s().Am_Zug, 0);  // Space went to the box, not to the clock
  EXPECT_FALSE(QFile::exists(optionsFilePath()));
}

TEST_F(OptionsTest, AbbrechenChangesNothing) {
  DialogAnswer answer([](Dlg_Optionen& d) {
    tickBox(d, "Chk_Seitentasten");
    tickBox(d, "Chk_Zeitvorgabe_merken");
    press(d, "Bt_Optionen_Abbrechen");
  });
  key(Qt::Key_O);
  ASSERT_TRUE(answer.opened());
  EXPECT_EQ(options(), Options{});
  EXPECT_FALSE(QFile::exists(optionsFilePath()));
}

// OK takes the options into effect at once and writes them; a new clock reads them back, and
// the dialog opens again with them ticked.
TEST_F(OptionsTest, OkAppliesAtOnceAndTheNextStartReadsThem) {
  ASSERT_TRUE(chooseWithOk({"Chk_Seitentasten", "Chk_Toene"}));
  Options expected;
  expected.seitentasten = expected.toene = true;
  EXPECT_EQ(options(), expected);
  EXPECT_EQ(stored("Optionen/Seitentasten"), "true");
  EXPECT_EQ(stored("Optionen/GrosseUhren"), "false");

  EXPECT_EQ(restart()->options().options(), expected);
  EXPECT_EQ(readOptions(), expected);

  DialogAnswer answer([](Dlg_Optionen& d) {
    EXPECT_TRUE(box(d, "Chk_Seitentasten")->isChecked());
    EXPECT_TRUE(box(d, "Chk_Toene")->isChecked());
    EXPECT_FALSE(box(d, "Chk_Grosse_Uhren")->isChecked());
    tickBox(d, "Chk_Toene");
    press(d, "Bt_Optionen_OK");
  });
  key(Qt::Key_O);
  ASSERT_TRUE(answer.opened());
  expected.toene = false;
  EXPECT_EQ(readOptions(), expected);
}

// O opens the dialog only while no clock runs: before the first press, in a pause, after a
// take-back, once a flag has fallen; while a clock runs it does nothing.
TEST_F(OptionsTest, OOpensOnlyWhileNoClockRuns) {
  // While a clock runs O is answered with a message instead, as Z is.
  const auto opens = [this] {
    BoxAnswers told({QMessageBox::Ok});
    DialogAnswer answer([](Dlg_Optionen& d) { d.reject(); });
    key(Qt::Key_O);
    windowManagerReturnsFocus();
    EXPECT_EQ(told.texts(), answer.opened() ? QStringList()
                                            : QStringList{"Die Optionen lassen sich ändern, "
                                                          "solange keine Uhr läuft: vor dem "
                                                          "ersten Zug, in der Pause [P] oder "
                                                          "nach Zeitablauf."});
    return answer.opened();
  };
  settings({{f().Ed_Zeit_erlaubt_Ph1, "0:05"}});
  EXPECT_TRUE(opens()) << "before the first press";
  move();
  EXPECT_FALSE(opens()) << "White's clock runs";
  key(Qt::Key_P);
  EXPECT_TRUE(opens()) << "in a pause";
  EXPECT_EQ(s().Pause_aktiv, 1);
  key(Qt::Key_P);
  EXPECT_FALSE(opens()) << "the pause has ended";
  think(s().Rest_weiss);
  ASSERT_LE(s().Rest_weiss, 0);
  EXPECT_TRUE(opens()) << "White's flag has fallen";
}

// Closing the dialog gives the window the focus back without a new activation routine, which
// would read the settings and reset the game.
TEST_F(OptionsTest, ClosingTheDialogDoesNotResetTheGame) {
  move();
  think(7);
  key(Qt::Key_P);
  ASSERT_TRUE(chooseWithOk({"Chk_Toene"}));
  windowManagerReturnsFocus();
  EXPECT_EQ(QApplication::activeWindow(), form_);
  EXPECT_EQ(s().Zugnummer, 1);
  EXPECT_EQ(s().Gesamt_weiss, 7);
  EXPECT_EQ(f().ListBx->count(), 1);
  key(Qt::Key_P);
  EXPECT_EQ(s().Pause_aktiv, 0);
}

// --- the options file ------------------------------------------------------------------------

struct DamagedCase {
  const char* name;
  QByteArray content;
};

class DamagedFile : public OptionsTest, public ::testing::WithParamInterface<DamagedCase> {};

// A damaged file leaves every option off, a value of the wrong kind its own option, with a line on
// standard error; the file stays as it is through a whole run, until OK writes the player's choice.
TEST_P(DamagedFile, MeansOffAndIsKeptUntilOk) {
  const QByteArray bytes = GetParam().content;
  writeFile(optionsFilePath(), bytes);
  testing::internal::CaptureStderr();
  std::unique_ptr<Clock> next;
  {
    BoxAnswers told({QMessageBox::Ok});
    next = restart();
    EXPECT_EQ(told.seen(), 1);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(next->options().options(), Options{});
  EXPECT_NE(err.find("zugwacht: "), std::string::npos) << err;
  // One line of the program's own (the window, now shown, may add the platform's).
  EXPECT_EQ(QString::fromStdString(err).count(QStringLiteral("zugwacht: ")), 1) << err;

  // Through the settings page and the program's end, nothing is written.
  next->window().Bt_ZeitvorgabenClick();
  next->window().Bt_Zeitvorgaben_EndeClick();
  QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
  next.reset();
  EXPECT_EQ(fileBytes(optionsFilePath()), bytes);

  {
    // A file damaged as a whole is kept aside at OK, and the player told where.
    BoxAnswers told({QMessageBox::Ok});
    ASSERT_TRUE(chooseWithOk({"Chk_Grosse_Uhren"}));
    EXPECT_EQ(told.seen(), keptAsidePath().isEmpty() ? 0 : 1);
  }
  Options expected;
  expected.grosseUhren = true;
  EXPECT_EQ(readOptions(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        DamagedCase{"Garbage", QByteArrayLiteral("\x7f\x45\x4c\x46\x02\x01\x00\xff\xfe[Optionen\n"
                                                 "Seitentasten=true\n")},
        DamagedCase{"UnclosedGroup", "[Optionen\nSeitentasten=true\nToene=true\n"},
        DamagedCase{"WordInsteadOfTrue", "[Optionen]\nSeitentasten=ja\n"},
        DamagedCase{"Number", "[Optionen]\nToene=1\n"},
        DamagedCase{"List", "[Optionen]\nGrosseUhren=true, true\n"},
        DamagedCase{"Bytes", "[Optionen]\nZeitvorgabeMerken=@ByteArray(true)\n"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// A later release's entries, also in this release's groups, are read past without a word and
// kept when OK writes the player's choice; forgetting the time control forgets only this
// release's entries of it.
TEST_F(OptionsTest, UnknownEntriesAreReadPastAndKeptAtOk) {
  writeFile(optionsFilePath(),
            "[Notiz]\nText=hallo\n\n[Optionen]\nGrosseUhren=true\nKuenftig=vielleicht\n\n"
            "[Zeitvorgabe]\nKuenftig=5:00\n");
  testing::internal::CaptureStderr();
  startAgain();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.find("zugwacht: "), std::string::npos) << err;
  EXPECT_EQ(optionsFileProblems(), QStringList());

  EXPECT_EQ(tickedThenOk({"Chk_Toene", "Chk_Zeitvorgabe_merken"}), QStringList{"Chk_Grosse_Uhren"});
  for (const auto& [entry, value] : {std::pair{"Notiz/Text", "hallo"},
                                     {"Optionen/Kuenftig", "vielleicht"},
                                     {"Zeitvorgabe/Kuenftig", "5:00"},
                                     {"Optionen/GrosseUhren", "true"},
                                     {"Optionen/Toene", "true"}})
    EXPECT_EQ(stored(entry), value) << entry;
  const std::pair<QString, QString> later{"Kuenftig", "5:00"};
  EXPECT_GT(readTimeControl().size(), 1);  // this release's entries beside the later one
  EXPECT_TRUE(readTimeControl().contains(later));

  tickedThenOk({"Chk_Zeitvorgabe_merken"});
  EXPECT_EQ(readTimeControl(), TimeControlTexts{later});
  EXPECT_EQ(stored("Notiz/Text"), "hallo");
  EXPECT_EQ(keptAsidePath(), "");
}

// A pipe in the options file's place is never opened (it would hold the start): the options
// stay off, the player is told, and OK leaves it as it is.
TEST_F(OptionsTest, APipeInTheFilesPlaceIsToldAndLeftAlone) {
  QDir().mkpath(QFileInfo(optionsFilePath()).absolutePath());
  QFile::remove(optionsFilePath());
  ASSERT_EQ(::mkfifo(QFile::encodeName(optionsFilePath()).constData(), 0600), 0);
  {
    BoxAnswers told({QMessageBox::Ok});
    startAgain();
    ASSERT_EQ(told.seen(), 1);
    EXPECT_TRUE(told.texts()[0].contains("keine gewöhnliche Datei"));
  }
  EXPECT_EQ(options(), Options{});
  BoxAnswers notSaved({QMessageBox::Ok});
  tickedThenOk({"Chk_Grosse_Uhren"});
  EXPECT_TRUE(options().grosseUhren);
  EXPECT_EQ(notSaved.seen(), 1);
  EXPECT_FALSE(QFileInfo(optionsFilePath()).isFile());
  EXPECT_TRUE(QFileInfo::exists(optionsFilePath()));
}

// A value other than true or false switches its own option off and no other; each such option
// is told, by its key.
TEST_F(OptionsTest, AnOddValueSwitchesOnlyItsOwnOptionOff) {
  writeFile(optionsFilePath(),
            "[Optionen]\nGrosseUhren=true\nSeitentasten=vielleicht\nToene=true\n"
            "Korrektur=true, true\n");
  testing::internal::CaptureStderr();
  BoxAnswers told({QMessageBox::Ok});
  startAgain();
  const std::string err = testing::internal::GetCapturedStderr();
  const QStringList problems = optionsFileProblems();
  ASSERT_EQ(problems.size(), 2) << problems.join(u'\n').toStdString();
  // Told in the window as well, once, over the clock.
  EXPECT_EQ(told.texts(), QStringList{problems.join(u'\n') +
                                      "\n\nOK im Dialog „Optionen“ [O] schreibt die Datei neu."});
  EXPECT_TRUE(problems[0].contains("Optionen/Seitentasten")) << problems[0].toStdString();
  EXPECT_TRUE(problems[1].contains("Optionen/Korrektur")) << problems[1].toStdString();
  for (const QString& problem : problems)
    EXPECT_NE(err.find("zugwacht: " + problem.toStdString() + "\n"), std::string::npos) << err;

  Options expected;
  expected.grosseUhren = expected.toene = true;
  EXPECT_EQ(readOptions(), expected);
  EXPECT_EQ(tickedThenOk({}), (QStringList{"Chk_Grosse_Uhren", "Chk_Toene"}));
  EXPECT_EQ(stored("Optionen/Seitentasten"), "false");
  EXPECT_EQ(optionsFileProblems(), QStringList());
}

// Of the stored time control only the texts count; an entry of another kind is passed over.
TEST_F(OptionsTest, TimeControlEntriesOtherThanTextsArePassedOver) {
  writeFile(optionsFilePath(),
            "[Zeitvorgabe]\nInkrement_Ph1=@ByteArray(0:30)\nZeit_Ph1=90:00\nZeit_Ph2=5:00, 6:00\n");
  EXPECT_EQ(readTimeControl(), (TimeControlTexts{{"Zeit_Ph1", "90:00"}}));
}

struct KeptAsideCase {
  const char* name;
  QByteArray content;
  bool unreadable;
};

class KeptAside : public OptionsTest, public ::testing::WithParamInterface<KeptAsideCase> {};

// A file that cannot be read or is damaged leaves every option off; OK moves it aside with its
// bytes as they were, under the first free name, and writes a new one.
TEST_P(KeptAside, AtOkUnderAFreeNameWithItsBytes) {
  const KeptAsideCase& c = GetParam();
  const QString path = optionsFilePath();
  const QString asides[] = {path + ".beschaedigt", path + ".beschaedigt-2"};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    writeFile(path, c.content);
    if (c.unreadable) {
      ASSERT_TRUE(QFile::setPermissions(path, {}));
      if (QFile(path).open(QIODevice::ReadOnly)) GTEST_SKIP() << "this user reads every file";
    }
    EXPECT_EQ(readOptions(), Options{});
    EXPECT_EQ(optionsFileProblems().size(), 1);

    {
      BoxAnswers told({QMessageBox::Ok});
      ASSERT_TRUE(chooseWithOk({"Chk_Toene"}));  // on in the first round, off in the second
      EXPECT_EQ(told.texts(), QStringList{"Die beschädigte Optionsdatei bleibt erhalten als " +
                                          asides[round] + "."});
    }
    EXPECT_EQ(keptAsidePath(), asides[round]);
    EXPECT_EQ(stored("Optionen/Toene"), round == 0 ? "true" : "false");
    EXPECT_EQ(optionsFileProblems(), QStringList());
  }
  for (const QString& aside : asides) {
    ASSERT_TRUE(QFile::setPermissions(aside, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(fileBytes(aside), c.content) << aside.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptAside,
                         ::testing::Values(
                             KeptAsideCase{
                                 "Damaged",
                                 QByteArrayLiteral("\x7f\x45\x4c\x46\x02\x01\x00\xff\xfe[Optionen\n"
                                                   "GrosseUhren=true\n"),
                                 false},
                             KeptAsideCase{"Unreadable", "[Optionen]\nGrosseUhren=true\n", true}),
                         [](const ::testing::TestParamInfo<KeptAsideCase>& info) {
                           return std::string(info.param.name);
                         });

// Where the folder cannot be written, the options hold for the run and a notice says so, once.
TEST_F(OptionsTest, AnUnwritableFolderIsToldOnceAndTheOptionsStillHold) {
  // A file where the folder should be: nothing can be created in it, also not by root.
  writeFile(home_.path() + "/Zugwacht", "kein Ordner");
  BoxAnswers answers({QMessageBox::Ok});
  ASSERT_TRUE(chooseWithOk({"Chk_Seitentasten", "Chk_Zeitvorgabe_merken"}));
  windowManagerReturnsFocus();
  EXPECT_TRUE(options().seitentasten);
  EXPECT_TRUE(options().zeitvorgabeMerken);
  ASSERT_EQ(answers.seen(), 1);
  EXPECT_TRUE(answers.texts()[0].startsWith("Die Optionen können nicht gespeichert werden"));
  EXPECT_EQ(answers.titles()[0], "Zugwacht");

  // Neither another OK nor the time control at the settings page's close tells it again.
  ASSERT_TRUE(chooseWithOk({"Chk_Toene"}));
  key(Qt::Key_Z);
  f().Bt_Zeitvorgaben_Ende->Click();
  windowManagerReturnsFocus();
  EXPECT_EQ(answers.seen(), 1);
  EXPECT_TRUE(options().toene);
}

// An options file in a folder that cannot be written (a read-only home, say): its options hold,
// and the player is told at start, over the clock, before changing one.
TEST_F(OptionsTest, AFolderThatCannotBeWrittenIsToldAtStart) {
  closeClock();
  if (!makeReadOnlyFolder(home_.path() + "/Zugwacht", "Zugwacht.conf",
                          "[Optionen]\nSeitentasten=true\n"))
    GTEST_SKIP() << "no folder here can be made read-only";
  BoxAnswers answers({QMessageBox::Ok});
  reopen();
  EXPECT_TRUE(options().seitentasten);
  ASSERT_EQ(answers.seen(), 1);
  EXPECT_TRUE(answers.texts()[0].startsWith("Die Optionen können nicht gespeichert werden"));
  ASSERT_TRUE(chooseWithOk({"Chk_Toene"}));
  EXPECT_EQ(answers.seen(), 1);
  EXPECT_EQ(QDir(home_.path() + "/Zugwacht").entryList(QDir::Files | QDir::Hidden),
            QStringList{"Zugwacht.conf"});
}

// Players find the options: the info panel and --help name them.
TEST(OptionsFound, InfoPanelAndHelpNameThem) {
  TForm2 f;
  EXPECT_TRUE(f.Mm_Info->lines().contains("          Optionen: Taste [O]"));
  const CommandLineAnswer help = readCommandLine({"zugwacht", "--help"});
  EXPECT_TRUE(help.out.contains("Taste O")) << help.out.toStdString();
  for (const OptionRow& row : kOptionRows)
    EXPECT_TRUE(help.out.contains(QString::fromUtf8(row.text))) << row.text;
  EXPECT_TRUE(help.out.contains(optionsFilePath()));
}

// --- one key per side ------------------------------------------------------------------------

class SideKeys : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    Options o;
    o.seitentasten = true;
    store().set(o);
  }
  // The press is refused or taken; the lock of a taken one is ended.
  void expectNothing(const std::function<void()>& press, const char* what) {
    SCOPED_TRACE(what);
    const std::int32_t side = s().Am_Zug;
    const int records = f().ListBx->count();
    press();
    EXPECT_EQ(s().Am_Zug, side);
    EXPECT_EQ(f().ListBx->count(), records);
    EXPECT_EQ(s().Zugsperre, 0);
  }
  void expectSwitch(const std::function<void()>& press, std::int32_t to, const char* what) {
    SCOPED_TRACE(what);
    press();
    EXPECT_EQ(s().Am_Zug, to);
    tick(f().Timer_rot_Zugpause);
  }
};

// Shift and Ctrl of the side whose clock runs end its move; everything else does nothing.
TEST_F(SideKeys, OnlyTheSideToMoveEndsTheMoveWithItsShiftCtrlOrHalf) {
  expectSwitch([&] { sideKey(kControl_R); }, kWeiss, "any key may make the first press");
  EXPECT_EQ(f().BtStart->text(), "am Zug ist Weiß    -> [Umschalt][Strg] links");

  // White's clock runs, White's clocks stand on the left.
  expectNothing([&] { key(Qt::Key_Space); }, "Space");
  expectNothing([&] { key(Qt::Key_Return); }, "Enter");
  expectNothing([&] { QTest::mouseClick(f().BtStart, Qt::LeftButton); }, "the start button");
  expectNothing([&] { sideKey(kShift_R); }, "right Shift");
  expectNothing([&] { sideKey(kControl_R); }, "right Ctrl");
  expectNothing([&] { clickHalf(false); }, "the right half");
  expectSwitch([&] { sideKey(kShift_L); }, kSchwarz, "left Shift");
  EXPECT_EQ(f().BtStart->text(), "am Zug ist Schwarz -> [Umschalt][Strg] rechts");

  expectNothing([&] { sideKey(kShift_L); }, "left Shift for Black");
  expectNothing([&] { clickHalf(true); }, "the left half for Black");
  expectSwitch([&] { clickHalf(false); }, kWeiss, "the right half");
  expectSwitch([&] { sideKey(kControl_L); }, kSchwarz, "left Ctrl");
  expectSwitch([&] { sideKey(kControl_R); }, kWeiss, "right Ctrl");
  EXPECT_EQ(s().Zugnummer, 3);
}

// After a side swap Black's clocks stand on the left: the left keys and half are Black's.
TEST_F(SideKeys, AfterASwapTheLeftKeysBelongToBlack) {
  key(Qt::Key_Space);
  tick(f().Timer_rot_Zugpause);
  key(Qt::Key_W);
  ASSERT_EQ(s().Weiss_links, 0);
  EXPECT_EQ(f().BtStart->text(), "am Zug ist Weiß    -> [Umschalt][Strg] rechts");
  expectNothing([&] { sideKey(kShift_L); }, "left Shift for White");
  expectNothing([&] { clickHalf(true); }, "the left half for White");
  expectSwitch([&] { clickHalf(false); }, kSchwarz, "the right half for White");
  EXPECT_EQ(f().BtStart->text(), "am Zug ist Schwarz -> [Umschalt][Strg] links");
  expectNothing([&] { sideKey(kControl_R); }, "right Ctrl for Black");
  expectSwitch([&] { sideKey(kControl_L); }, kWeiss, "left Ctrl for Black");
  key(Qt::Key_W);
  expectSwitch([&] { sideKey(kShift_L); }, kSchwarz, "swapped back: left Shift for White");
}

// Lock, pause, take-back and automatic moves work as before: while no clock runs any key goes.
TEST_F(SideKeys, LockPauseTakeBackAndAutomaticMovesStayAsTheyWere) {
  sideKey(kShift_L);
  sideKey(kShift_L);  // within the lock: refused by the switch itself, as Space is
  EXPECT_EQ(s().Am_Zug, kWeiss);
  EXPECT_EQ(s().Zugnummer, 1);
  tick(f().Timer_rot_Zugpause);

  key(Qt::Key_P);
  {
    BoxAnswers answers({QMessageBox::Ok});
    key(Qt::Key_Space);  // no clock runs: Space ends the pause without a switch
    EXPECT_EQ(answers.texts(), QStringList{"Die Pause wird ohne Zugwechsel beendet!"});
  }
  windowManagerReturnsFocus();
  tick(f().Timer_rot_Zugpause);
  EXPECT_EQ(s().Pause_aktiv, 0);
  EXPECT_EQ(s().Am_Zug, kWeiss);

  expectSwitch([&] { sideKey(kShift_L); }, kSchwarz, "left Shift");
  think(4);
  key(Qt::Key_R);
  {
    BoxAnswers answers({QMessageBox::Ok});
    click(f().Bt_Spiel_zuruecksetzen);
  }
  windowManagerReturnsFocus();
  EXPECT_EQ(f().BtStart->text(), "Schwarz zieht!  -> [Leertaste]");
  expectSwitch([&] { key(Qt::Key_Space); }, kSchwarz, "Space continues after a take-back");

  key(Qt::Key_F8);
  expectSwitch([&] { tick(f().Timer_Zugfolge); }, kWeiss, "an automatic move");
}

// Switched on in a pause, the caption names the key at once; switched off, Space is back.
TEST_F(SideKeys, SwitchingTheOptionRenamesTheKeyAndOffRestoresSpace) {
  store().set(Options{});
  move();
  EXPECT_EQ(f().BtStart->text(), "am Zug ist Weiß    -> weiter mit [Enter][Leertaste]");
  expectNothing([&] { sideKey(kShift_L); }, "left Shift without the option");
  key(Qt::Key_P);
  ASSERT_TRUE(chooseWithOk({"Chk_Seitentasten"}));
  EXPECT_EQ(f().BtStart->text(), "am Zug ist Weiß    -> [Umschalt][Strg] links");
  ASSERT_TRUE(chooseWithOk({"Chk_Seitentasten"}));
  EXPECT_EQ(f().BtStart->text(), "am Zug ist Weiß    -> weiter mit [Enter][Leertaste]");
  key(Qt::Key_P);
  expectSwitch([&] { key(Qt::Key_Space); }, kSchwarz, "Space without the option");
}

// The caption fits its button, bold as the design has it, for both sides and both places.
TEST_F(SideKeys, TheCaptionFitsTheStartButton) {
  const QFontMetrics metrics(f().BtStart->font());
  const auto fits = [&] {
    SCOPED_TRACE(f().BtStart->text().toStdString());
    EXPECT_LE(metrics.horizontalAdvance(f().BtStart->text()) + 8, f().BtStart->width());
  };
  expectSwitch([&] { key(Qt::Key_Space); }, kWeiss, "the first press");
  fits();
  expectSwitch([&] { sideKey(kShift_L); }, kSchwarz, "White on the left");
  fits();
  key(Qt::Key_W);
  fits();
  expectSwitch([&] { sideKey(kShift_L); }, kWeiss, "Black on the left");
  fits();
}

// --- the time control remembered -------------------------------------------------------------

class TimeControlRemembered : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    ASSERT_TRUE(chooseWithOk({"Chk_Zeitvorgabe_merken"}));
  }
  // The settings page with a time control of 90 minutes and 30 seconds a move, closed.
  void type90Plus30() {
    key(Qt::Key_Z);
    f().Ed_Zeit_erlaubt_Ph1->setText("90:00");
    f().Ed_Inkrement_Ph_1->setText("30");
    f().Ed_Zuege_Vorgabe_Ph_2->setText("0");
    f().Chk_Dat_Ph1->setChecked(true);
    f().Bt_Zeitvorgaben_Ende->Click();
  }
};

// Stored when the settings page closes; the next start shows it in its first frame.
TEST_F(TimeControlRemembered, TheNextStartShowsItInItsFirstFrame) {
  type90Plus30();
  EXPECT_EQ(stored("Zeitvorgabe/Zeit_Ph1"), "90:00");
  EXPECT_EQ(stored("Zeitvorgabe/Inkrement_Ph1"), "0:30");
  EXPECT_EQ(stored("Zeitvorgabe/Uebertrag_Ph2"), "true");
  closeClock();

  Windows windows;  // the program's own start, before its window is first shown
  TForm2& next = windows.clock->window();
  EXPECT_EQ(next.Lb_Rest_weiss_gross->text(), "90:00");
  EXPECT_EQ(next.Lb_Restzeit_schwarz_klein->text(), "90:00");
  EXPECT_EQ(next.Lb_Ink_Ph1->text(), "0:30");
  EXPECT_EQ(next.Lb_Zue_Ph2->text(), "0");
  EXPECT_EQ(next.Ed_Inkrement_Ph_1->text(), "0:30");
  EXPECT_TRUE(next.Chk_Dat_Ph1->isChecked());
  EXPECT_EQ(next.S().Zeit_Ph1, 5400);
  EXPECT_EQ(next.S().Inkrement_Ph1, 30);
}

// Stored at the program's end too, e.g. with the page left open by the window's close box.
TEST_F(TimeControlRemembered, StoredAtTheProgramsEnd) {
  std::unique_ptr<Clock> next = restart();
  next->window().Ed_Zeit_erlaubt_Ph2->setText("15:00");
  EXPECT_EQ(stored("Zeitvorgabe/Zeit_Ph2"), "5:00");
  QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
  EXPECT_EQ(stored("Zeitvorgabe/Zeit_Ph2"), "15:00");
}

struct StoredTextCase {
  const char* field;
  const char* text;
  const char* shown;  // the field's text after the next start
};

class StoredTexts : public TimeControlRemembered,
                    public ::testing::WithParamInterface<StoredTextCase> {};

// A stored text meets the field's own evaluation, as a typed one does. What it refuses leaves
// the field's design text, without a message.
TEST_P(StoredTexts, GoThroughTheFieldsOwnChecks) {
  const StoredTextCase& c = GetParam();
  {
    // As the last release stored it: by the field's name, the only entry of the control.
    QSettings file(optionsFilePath(), QSettings::IniFormat);
    file.remove(QStringLiteral("Zeitvorgabe"));
    file.setValue(QStringLiteral("Zeitvorgabe/%1").arg(c.field), QString::fromUtf8(c.text));
  }
  std::unique_ptr<Clock> next = restart();
  auto* edit = next->window().findChild<TEdit*>(c.field);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredTexts,
    ::testing::Values(StoredTextCase{"Ed_Zeit_erlaubt_Ph2", "90", "1:30"},
                      StoredTextCase{"Ed_Zuege_Vorgabe_Ph_2", "0040", "40"},
                      StoredTextCase{"Ed_Sanduhr__Zeitvorgabe", "5:00", "5:00"},
                      StoredTextCase{"Ed_Zeit_erlaubt_Ph1", "1:2:3", "30:00"},
                      StoredTextCase{"Ed_Zeit_erlaubt_Ph1", "30 min", "30:00"},
                      StoredTextCase{"Ed_Inkrement_Ph_1", "0:30", "0:30"},
                      StoredTextCase{"Ed_Inkrement_Ph_2", "90", "1:30"},
                      StoredTextCase{"Ed_Zuege__Vorgabe_Ph_1", "abc", "40"},
                      StoredTextCase{"Ed_Zuege__Vorgabe_Ph_1", "", "40"},
                      StoredTextCase{"Ed_Zuege__Vorgabe_Ph_1", "99999999999", "40"},
                      StoredTextCase{"Ed_Zeit_erlaubt_Ph3", "99999999999:00", "5:00"},
                      StoredTextCase{"Ed_Zuege_Vorgabe_Ph_3", "5-", "999"}),
    [](const ::testing::TestParamInfo<StoredTextCase>& info) {
      return "Case" + std::to_string(info.index);
    });

// Switching the option off forgets the stored control: the next start has the design's.
TEST_F(TimeControlRemembered, SwitchedOffItIsForgotten) {
  type90Plus30();
  ASSERT_TRUE(chooseWithOk({"Chk_Zeitvorgabe_merken"}));
  EXPECT_FALSE(QSettings(optionsFilePath(), QSettings::IniFormat).contains("Zeitvorgabe/Zeit_Ph1"));
  std::unique_ptr<Clock> next = restart();
  EXPECT_EQ(next->window().Ed_Zeit_erlaubt_Ph1->text(), "30:00");
  EXPECT_FALSE(next->window().Chk_Dat_Ph1->isChecked());
  EXPECT_EQ(next->window().Lb_Rest_weiss_gross->text(), "30:00");
}
