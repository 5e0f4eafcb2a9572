// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <tuple>
#include <vector>

#include "core/low_time.h"
#include "desktop/tones.h"
#include "options/options_file.h"
#include "settings/settings_fields.h"
#include "support/clock_fixture.h"

// Time odds: with the option on, the settings page holds Black's own phase times and increments
// beside White's, and each side plays its own control.

namespace {
QString invalidInteger(const QString& text) {
  return QStringLiteral("\"%1\" is an invalid integer").arg(text);
}
}  // namespace

class TimeOddsTest : public ClockTest {
 protected:
  // The options file of the test's own, for the restarts.
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    oldHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
    ClockTest::SetUp();
    setOption(&Options::zeitJeSpieler, true);
  }
  void TearDown() override {
    ClockTest::TearDown();
    Tones::setPlayer({});
    qputenv("XDG_CONFIG_HOME", oldHome_);
  }

  // Black's field of the given name on the settings page; null where there is none.
  TEdit* schwarz(const char* name) {
    return f().Lb_Vorgabe1->findChild<TEdit*>(QString::fromLatin1(name));
  }
  TEdit* schwarz(int j) { return schwarz(kSchwarzSettings[j].field); }
  TEdit* weiss(int j) { return f().*kSettingsFields[fieldOf(kSchwarzSettings[j].weiss)].edit; }
  // The clock face's cell that shows both sides' values over the window's cell NAME, where it
  // is seen.
  TLabel* bothCell(const QString& name) {
    auto* cell = f().Pn_Vorgabe_Anzeige->findChild<TLabel*>(name + QStringLiteral("_beide"));
    return cell && cell->isVisible() ? cell : nullptr;
  }
  static QWidget* focused() { return QApplication::focusWidget(); }

  // Black 5:00 + 3 s against White 30:00 without increment, two moves in the first phase; then
  // White 10:00 + 5 s and Black 1:00 + 10 s added to what is left.
  void oddsWithAPhaseChange() {
    schwarz("Ed_Zeit_erlaubt_Ph1_schwarz")->setText("5:00");
    schwarz("Ed_Inkrement_Ph_1_schwarz")->setText("3");
    schwarz("Ed_Zeit_erlaubt_Ph2_schwarz")->setText("1:00");
    schwarz("Ed_Inkrement_Ph_2_schwarz")->setText("10");
    f().Chk_Dat_Ph1->setChecked(true);
    settings({{f().Ed_Zuege__Vorgabe_Ph_1, "2"},
              {f().Ed_Zuege_Vorgabe_Ph_2, "999"},
              {f().Ed_Zeit_erlaubt_Ph2, "10:00"},
              {f().Ed_Inkrement_Ph_2, "5"}});
  }

  QTemporaryDir home_;
  QByteArray oldHome_;
};

// Switched on, Black's six fields stand beside White's as copies of them, and the rows name both
// columns; switched off, the fields go, the page is as before, and Black plays White's control.
TEST_F(TimeOddsTest, BlacksFieldsComeAsCopiesOfWhitesAndGoWhenSwitchedOff) {
  setOption(&Options::zeitJeSpieler, false);
  settings({{f().Ed_Zeit_erlaubt_Ph2, "12:00"}, {f().Ed_Inkrement_Ph_3, "7"}});
  setOption(&Options::zeitJeSpieler, true);
  key(Qt::Key_Z);
  for (int j = 0; j < kSchwarzFieldCount; ++j) {
    SCOPED_TRACE(kSchwarzSettings[j].field);
    TEdit* b = schwarz(j);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->text(), weiss(j)->text());
    EXPECT_EQ(b->parentWidget(), weiss(j)->parentWidget());
    EXPECT_EQ(b->y(), weiss(j)->y());
    EXPECT_GT(b->x(), weiss(j)->geometry().right());
    EXPECT_TRUE(b->parentWidget()->rect().contains(b->geometry()));
    EXPECT_EQ(color(b), clYellow);
    EXPECT_TRUE(b->accessibleName().endsWith(" Schwarz"));
    EXPECT_TRUE(weiss(j)->accessibleName().endsWith(" Weiß"));
  }
  EXPECT_EQ(schwarz("Ed_Zeit_erlaubt_Ph2_schwarz")->text(), "12:00");
  EXPECT_EQ(schwarz("Ed_Inkrement_Ph_3_schwarz")->text(), "0:07");
  for (TLabel* row : {f().Label9, f().Label10, f().Label11, f().Label12, f().Label13, f().Label14})
    EXPECT_TRUE(row->isHidden()) << row->objectName().toStdString();
  for (const auto& [panel, name, text] :
       {std::tuple{f().Panel2, "Lb_Zeit_Ph1_Seiten", "Zeit: Weiß | Schwarz"},
        std::tuple{f().Panel2, "Lb_Inkrement_Ph1_Seiten", "Inkr.: Weiß | Schwarz"},
        std::tuple{f().Panel3, "Lb_Zeit_Ph2_Seiten", "Zeit: Weiß | Schwarz"},
        std::tuple{f().Panel3, "Lb_Inkrement_Ph2_Seiten", "Inkr.: Weiß | Schwarz"},
        std::tuple{f().Panel4, "Lb_Zeit_Ph3_Seiten", "Zeit: Weiß | Schwarz"},
        std::tuple{f().Panel4, "Lb_Inkrement_Ph3_Seiten", "Inkr.: Weiß | Schwarz"}}) {
    const auto* row = panel->findChild<TLabel*>(QString::fromLatin1(name));
    ASSERT_NE(row, nullptr) << name;
    EXPECT_TRUE(row->isVisible()) << name;
    EXPECT_EQ(row->text(), QString::fromUtf8(text));
    EXPECT_TRUE(panel->contentsRect().contains(row->geometry())) << name;
  }

  schwarz("Ed_Zeit_erlaubt_Ph1_schwarz")->setText("5:00");
  click(f().Bt_Zeitvorgaben_Ende);
  ASSERT_EQ(s().Zeit_Ph1_schwarz, 300);
  ASSERT_EQ(f().Lb_Rest_schwarz_gross->text(), "5:00");

  setOption(&Options::zeitJeSpieler, false);
  for (int j = 0; j < kSchwarzFieldCount; ++j)
    EXPECT_EQ(schwarz(j), nullptr) << kSchwarzSettings[j].field;
  for (TLabel* row : {f().Label9, f().Label10, f().Label11, f().Label12, f().Label13, f().Label14})
    EXPECT_FALSE(row->isHidden()) << row->objectName().toStdString();
  EXPECT_EQ(f().Panel2->findChild<TLabel*>("Lb_Zeit_Ph1_Seiten"), nullptr);
  EXPECT_EQ(f().Ed_Zeit_erlaubt_Ph1->accessibleName(), "Phase 1: Zeit");
  key(Qt::Key_Z);
  click(f().Bt_Zeitvorgaben_Ende);
  EXPECT_EQ(s().Zeit_Ph1_schwarz, 1800);
  EXPECT_EQ(s().Inkrement_Ph3_schwarz, 7);
  EXPECT_EQ(f().Lb_Rest_schwarz_gross->text(), "30:00");
  EXPECT_FALSE(f().Lb_Zt_Ph1->isHidden());
  move();
  move();
  EXPECT_EQ(s().Rest_schwarz, 1800);
}

// Black 5:00 + 3 s against White 30:00: each side's clock, allowance and increment, across the
// change into the second phase, where each gets its own time (carried over) and increment; the
// clock face shows both sides' values where they differ; a take-back restores both sides.
TEST_F(TimeOddsTest, EachSidePlaysItsOwnControlAcrossAPhaseChange) {
  oddsWithAPhaseChange();
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), "30:00");
  EXPECT_EQ(f().Lb_Rest_schwarz_gross->text(), "5:00");
  EXPECT_EQ(f().Lb_Restzeit_schwarz_klein->text(), "5:00");
  const struct {
    TLabel* TForm2::*cell;
    const char* both;  // null: the same for both sides, the window's own cell shows it
  } face[] = {{&TForm2::Lb_Zt_Ph1, "30:00/5:00"}, {&TForm2::Lb_Ink_Ph1, "0:00/0:03"},
              {&TForm2::Lb_Zt_Ph2, "10:00/1:00"}, {&TForm2::Lb_Ink_Ph2, "0:05/0:10"},
              {&TForm2::Lb_Zt_Ph3, nullptr},      {&TForm2::Lb_Ink_Ph3, nullptr}};
  for (const auto& c : face) {
    TLabel* own = f().*c.cell;
    SCOPED_TRACE(own->objectName().toStdString());
    const TLabel* both = bothCell(own->objectName());
    EXPECT_EQ(both != nullptr, c.both != nullptr);
    EXPECT_EQ(own->isVisible(), c.both == nullptr);
    if (c.both) {
      ASSERT_NE(both, nullptr);
      EXPECT_EQ(both->text(), c.both);
      EXPECT_EQ(both->geometry().topLeft(), own->geometry().topLeft());
      EXPECT_LE(both->fittedPixelSize(), own->font().pixelSize());
    }
  }

  struct Press {
    int thinks;  // seconds the side to move uses before the press
    std::int32_t restWeiss, erlaubtWeiss, restSchwarz, erlaubtSchwarz;
    const char* incWeiss;
    const char* incSchwarz;
  };
  const Press presses[] = {
      {0, 1800, 1800, 300, 300, "0", "3"},   // White to move; Black at 5:00 less and plus 3 s
      {10, 1790, 1800, 300, 300, "0", "3"},  // no increment for White
      {20, 1790, 1800, 283, 303, "0", "3"},  // Black's 3 s
      {5, 1785, 1800, 283, 303, "0", "3"},
      {10, 2385, 2400, 283, 313, "5", "10"},  // move 3: phase 2; Black's 10 s, White's 10:00 more
      {15, 2375, 2405, 343, 373, "5", "10"},  // White's 5 s; Black's 1:00 more
  };
  for (std::size_t i = 0; i < std::size(presses); ++i) {
    const Press& p = presses[i];
    SCOPED_TRACE(i + 1);
    think(p.thinks);
    move();
    EXPECT_EQ(s().Rest_weiss, p.restWeiss);
    EXPECT_EQ(s().Erlaubt_weiss, p.erlaubtWeiss);
    EXPECT_EQ(s().Rest_schwarz, p.restSchwarz);
    EXPECT_EQ(s().Erlaubt_schwarz, p.erlaubtSchwarz);
    EXPECT_EQ(f().Lb_Inkr_Anz_weiss->text(), p.incWeiss);
    EXPECT_EQ(f().Lb_Inkr_Anz_schwarz->text(), p.incSchwarz);
  }
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), "39:35");
  EXPECT_EQ(f().Lb_Rest_schwarz_gross->text(), "5:43");
  EXPECT_EQ(f().Lb_akt_Gesamtzeit_PH_schwarz_mitte->text(), "6:13");

  takeBackTo(3);  // after the fourth press: Black to move in the first phase
  EXPECT_EQ(s().Rest_weiss, 1785);
  EXPECT_EQ(s().Erlaubt_weiss, 1800);
  EXPECT_EQ(s().Rest_schwarz, 283);
  EXPECT_EQ(s().Erlaubt_schwarz, 303);
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), "29:45");
  EXPECT_EQ(f().Lb_Rest_schwarz_gross->text(), "4:43");
  EXPECT_EQ(f().Lb_akt_Gesamtzeit_PH_schwarz_mitte->text(), "5:03");
}

// With the time control remembered, the next start has Black's fields and Black's clock as they
// were left, and plays them.
TEST_F(TimeOddsTest, BlacksControlIsRememberedForTheNextStart) {
  Options o;
  o.zeitJeSpieler = o.zeitvorgabeMerken = true;
  ASSERT_TRUE(writeOptions(o, {}));
  reopen();
  key(Qt::Key_Z);
  schwarz("Ed_Zeit_erlaubt_Ph1_schwarz")->setText("5:00");
  schwarz("Ed_Inkrement_Ph_1_schwarz")->setText("3");
  click(f().Bt_Zeitvorgaben_Ende);
  EXPECT_EQ(QSettings(optionsFilePath(), QSettings::IniFormat)
                .value("Zeitvorgabe/Zeit_Ph1_schwarz")
                .toString(),
            "5:00");

  reopen();
  EXPECT_EQ(schwarz("Ed_Zeit_erlaubt_Ph1_schwarz")->text(), "5:00");
  EXPECT_EQ(schwarz("Ed_Inkrement_Ph_1_schwarz")->text(), "0:03");
  EXPECT_EQ(f().Ed_Zeit_erlaubt_Ph1->text(), "30:00");
  EXPECT_EQ(f().Lb_Rest_schwarz_gross->text(), "5:00");
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), "30:00");
  move();
  move();
  EXPECT_EQ(s().Rest_schwarz, 300);
  EXPECT_EQ(f().Lb_Inkr_Anz_schwarz->text(), "3");
}

// Black's fields take, refuse and normalise what is typed as White's do, with the same
// messages; the arrow keys walk from each White field of a phase to Black's and on.
TEST_F(TimeOddsTest, BlacksFieldsTakeAndRefuseAsWhitesDo) {
  key(Qt::Key_Z);
  const QStringList chain = {"Ed_Zuege__Vorgabe_Ph_1",      "Ed_Zeit_erlaubt_Ph1",
                             "Ed_Inkrement_Ph_1",           "Ed_Zeit_erlaubt_Ph1_schwarz",
                             "Ed_Inkrement_Ph_1_schwarz",   "Ed_Zuege_Vorgabe_Ph_2",
                             "Ed_Zeit_erlaubt_Ph2",         "Ed_Inkrement_Ph_2",
                             "Ed_Zeit_erlaubt_Ph2_schwarz", "Ed_Inkrement_Ph_2_schwarz",
                             "Ed_Zuege_Vorgabe_Ph_3",       "Ed_Zeit_erlaubt_Ph3",
                             "Ed_Inkrement_Ph_3",           "Ed_Zeit_erlaubt_Ph3_schwarz",
                             "Ed_Inkrement_Ph_3_schwarz",   "Ed_Zeit__pro_Einzelzug_vorgegeben",
                             "Ed_Bronstein__Zeitvorgabe",   "Ed_Sanduhr__Zeitvorgabe"};
  ASSERT_EQ(focused()->objectName(), chain.first());
  for (qsizetype i = 1; i < chain.size(); ++i) {
    keyToFocus(Qt::Key_Down);
    ASSERT_EQ(focused()->objectName(), chain[i]);
  }
  for (qsizetype i = chain.size() - 2; i >= 0; --i) {
    keyToFocus(Qt::Key_Up);
    ASSERT_EQ(focused()->objectName(), chain[i]);
  }

  // In Black's first increment: what it takes, and what it shows once left.
  for (int i = 0; i < 4; ++i)
    keyToFocus(Qt::Key_Down);
  TEdit* inc = schwarz("Ed_Inkrement_Ph_1_schwarz");
  ASSERT_EQ(focused(), inc);
  EXPECT_EQ(color(inc), clRed);
  retype("aZ -+.:90");
  EXPECT_EQ(inc->text(), "90");
  keyToFocus(Qt::Key_Up);
  EXPECT_EQ(inc->text(), "1:30");
  EXPECT_EQ(color(inc), clYellow);
  EXPECT_EQ(s().Inkrement_Ph1_schwarz, 90);
  EXPECT_EQ(s().Inkrement_Ph1, 0);

  // Black's first time: two colons are answered as in White's fields and count as nothing.
  TEdit* time = schwarz("Ed_Zeit_erlaubt_Ph1_schwarz");
  ASSERT_EQ(focused(), time);
  {
    BoxAnswers answers({QMessageBox::Ok});
    retype("1:2:3");
    keyToFocus(Qt::Key_Return);
    EXPECT_EQ(answers.texts().value(0), "Die Eingabe darf nur 1 Doppelpunkt enthalten!");
    windowManagerReturnsFocus();
  }
  EXPECT_EQ(time->text(), "0:00");
  EXPECT_EQ(s().Zeit_Ph1_schwarz, 0);
  EXPECT_EQ(focused(), f().Bt_Zeitvorgaben_Ende);

  // A number too long for the clock is reported as White's are; the reading stops in Black's
  // field, the focus stays there and no new game is prepared.
  keyToFocus(Qt::Key_Left);
  for (int i = 0; i < 3; ++i)
    keyToFocus(Qt::Key_Down);
  ASSERT_EQ(focused(), time);
  retype("7:00");
  keyToFocus(Qt::Key_Down);
  ASSERT_EQ(s().Zeit_Ph1_schwarz, 420);
  retype("99999999999");
  f().Ed_Zeit_erlaubt_Ph1->setText("20:00");  // pasted: read before Black's fields
  BoxAnswers answers({QMessageBox::Ok});
  keyToFocus(Qt::Key_Return);
  EXPECT_EQ(answers.texts(), QStringList{invalidInteger("99999999999")});
  windowManagerReturnsFocus();
  EXPECT_EQ(focused(), inc);
  EXPECT_EQ(inc->text(), "99999999999");
  EXPECT_EQ(s().Zeit_Ph1, 1200);
  EXPECT_EQ(s().Inkrement_Ph1_schwarz, 90);
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), "30:00");  // no new game prepared
}

// In hourglass mode, which gives both sides the container, Black's fields are switched off and
// say so, the arrow keys pass them by, and the clock face shows no odds.
TEST_F(TimeOddsTest, HourglassModeLeavesBlacksFieldsUnused) {
  key(Qt::Key_Z);
  schwarz("Ed_Zeit_erlaubt_Ph1_schwarz")->setText("5:00");
  f().Ed_Sanduhr__Zeitvorgabe->setText("10:00");
  keyToFocus(Qt::Key_Return);
  for (int j = 0; j < kSchwarzFieldCount; ++j) {
    EXPECT_FALSE(schwarz(j)->isEnabled()) << kSchwarzSettings[j].field;
    EXPECT_EQ(color(schwarz(j)), clSilver);
    EXPECT_TRUE(schwarz(j)->toolTip().startsWith("Im Sanduhr-Modus ohne Wirkung"));
  }
  click(f().Ed_Inkrement_Ph_1);
  keyToFocus(Qt::Key_Down);
  EXPECT_EQ(focused(), f().Ed_Zuege_Vorgabe_Ph_2);
  keyToFocus(Qt::Key_Up);
  EXPECT_EQ(focused(), f().Ed_Inkrement_Ph_1);
  click(f().Bt_Zeitvorgaben_Ende);
  EXPECT_EQ(bothCell("Lb_Zt_Ph1"), nullptr);
  EXPECT_TRUE(f().Lb_Zt_Ph1->isVisible());
  EXPECT_EQ(f().Lb_Rest_schwarz_gross->text(), "10:00");
  move();
  think(4);
  move();
  EXPECT_EQ(s().Rest_weiss, 596);
  EXPECT_EQ(s().Rest_schwarz, 604);

  BoxAnswers answers({QMessageBox::Yes});
  key(Qt::Key_N);
  windowManagerReturnsFocus();
  key(Qt::Key_Z);
  f().Ed_Sanduhr__Zeitvorgabe->setText("0");
  click(f().Bt_Zeitvorgaben_Ende);
  EXPECT_TRUE(schwarz("Ed_Zeit_erlaubt_Ph1_schwarz")->isEnabled());
  EXPECT_EQ(color(schwarz("Ed_Zeit_erlaubt_Ph1_schwarz")), clYellow);
  EXPECT_EQ(f().Lb_Rest_schwarz_gross->text(), "5:00");
}

// A preset gives both sides its control: Black's fields take White's values.
TEST_F(TimeOddsTest, APresetGivesBothSidesTheSameControl) {
  key(Qt::Key_Z);
  schwarz("Ed_Zeit_erlaubt_Ph1_schwarz")->setText("5:00");
  schwarz("Ed_Inkrement_Ph_2_schwarz")->setText("9");
  click(f().Bt_Zeitvorgaben_Ende);
  ASSERT_EQ(s().Zeit_Ph1_schwarz, 300);
  key(Qt::Key_Z);
  click(f().Label40);  // "Blitzschach: 3Min a 4 Sek"
  for (int j = 0; j < kSchwarzFieldCount; ++j) {
    EXPECT_EQ(schwarz(j)->text(), weiss(j)->text()) << kSchwarzSettings[j].field;
    EXPECT_EQ(s().*kSchwarzSettings[j].schwarz, s().*kSchwarzSettings[j].weiss);
  }
  EXPECT_EQ(s().Zeit_Ph1_schwarz, 180);
  EXPECT_EQ(f().Lb_Rest_schwarz_gross->text(), "3:00");
  click(f().Bt_Zeitvorgaben_Ende);
  EXPECT_EQ(bothCell("Lb_Zt_Ph1"), nullptr);
  EXPECT_TRUE(f().Lb_Zt_Ph1->isVisible());
}

// Each side's low-time mark comes from its own allowance: 30 seconds of Black's 5:00.
TEST_F(TimeOddsTest, BlacksLowTimeMarkFollowsItsOwnAllowance) {
  std::vector<Tone> heard;
  Tones::setPlayer([&heard](Tone t) { heard.push_back(t); });
  setOption(&Options::toene, true);
  key(Qt::Key_Z);
  schwarz("Ed_Zeit_erlaubt_Ph1_schwarz")->setText("5:00");
  click(f().Bt_Zeitvorgaben_Ende);
  move();
  move();
  ASSERT_EQ(lowTimeMark(s().Erlaubt_schwarz), 30);
  think(269);
  EXPECT_TRUE(heard.empty());
  think(1);
  EXPECT_EQ(s().Rest_schwarz, 30);
  EXPECT_EQ(heard, std::vector<Tone>{Tone::KnappeZeit});
}
