// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <array>
#include <cstdint>
#include <limits>

#include "settings/settings_fields.h"
#include "support/clock_fixture.h"

namespace {
constexpr TColor kSanduhrFieldIdle = 0x36FFBF;
constexpr int kFields = 12;
constexpr int kSanduhr = 11;

// Fields that take a colon: the phase times and the three single fields.
bool acceptsColon(int i) {
  return i == 1 || i == 4 || i == 7 || i >= 9;
}

TColor idleColor(int i) {
  return i == kSanduhr ? kSanduhrFieldIdle : clYellow;
}

QString invalidInteger(const QString& text) {
  return QStringLiteral("\"%1\" is an invalid integer").arg(text);
}
}  // namespace

// The settings page opened with the Z key, as a player opens it; the first field has the focus.
class SettingsFields : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    key(Qt::Key_Z);
    ASSERT_EQ(focused(), field(0));
  }

  // The fields in the order of their arrow-key chain.
  TEdit* field(int i) { return f().*kSettingsFields.at(std::size_t(i)).edit; }
  static QWidget* focused() { return QApplication::focusWidget(); }
  int focusedIndex() {
    for (int i = 0; i < kFields; ++i)
      if (focused() == field(i)) return i;
    return -1;
  }

  // Moves the focus to field i with the keys: Left arrow from the close button to the first
  // field, then the arrow keys along the chain.
  void goTo(int i) {
    if (focusedIndex() < 0) keyToFocus(Qt::Key_Left);
    for (int steps = 0; steps < kFields && focusedIndex() != i; ++steps)
      keyToFocus(focusedIndex() < i ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(focusedIndex(), i);
  }

  bool pageOpen() {
    return f().Lb_Vorgabe1->x() == 0 && f().Pn_Haupt->x() == leftOf(ParkingPlace::Pn_Haupt) &&
           !f().KeyPreview;
  }
};

// Letters, blanks and signs never reach a field, nor the main window's keys; the colon only
// reaches the fields typed in minutes; digits, backspace and delete everywhere. Tab stays put.
TEST_F(SettingsFields, TypedCharactersAreFilteredPerField) {
  BoxAnswers unexpected({});
  for (int i = 0; i < kFields; ++i) {
    goTo(i);
    TEdit* edit = field(i);
    SCOPED_TRACE(edit->objectName().toStdString());
    const QString before = edit->text();
    keyToFocus(Qt::Key_End);

    typeToFocus("aZ -+.WNP");
    EXPECT_EQ(edit->text(), before);
    keyToFocus(Qt::Key_Tab);
    EXPECT_EQ(focused(), edit);
    EXPECT_EQ(edit->text(), before);

    typeToFocus(":");
    EXPECT_EQ(edit->text(), acceptsColon(i) ? before + ":" : before);
    if (acceptsColon(i)) keyToFocus(Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), before);

    typeToFocus("7");
    EXPECT_EQ(edit->text(), before + "7");
    keyToFocus(Qt::Key_Left);
    // The Delete key as a desktop keyboard sends it, with the character 127. Qt's test keys end
    // the whole run on a null widget, so a lost focus fails this test alone.
    QWidget* const target = focused();
    ASSERT_NE(target, nullptr) << "no control has the focus";
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Delete, QString(QChar(127)), Qt::NoModifier);
    EXPECT_EQ(edit->text(), before);
  }
  EXPECT_EQ(unexpected.seen(), 0);
  EXPECT_TRUE(pageOpen());
  EXPECT_EQ(s().Kleinansicht, 0);
  EXPECT_EQ(s().Weiss_links, 1);
  EXPECT_EQ(s().Am_Zug, 0);
}

// Down and Up walk the twelve fields in order without wrapping; the focused field is red, every
// other one shows its idle colour.
TEST_F(SettingsFields, ArrowKeysWalkTheChainWithoutWrapping) {
  const auto expectColours = [this](int focusedField) {
    for (int i = 0; i < kFields; ++i)
      EXPECT_EQ(color(field(i)), i == focusedField ? clRed : idleColor(i))
          << field(i)->objectName().toStdString() << " with focus on " << focusedField;
  };
  expectColours(0);
  keyToFocus(Qt::Key_Up);
  EXPECT_EQ(focused(), field(0));
  for (int i = 1; i < kFields; ++i) {
    keyToFocus(Qt::Key_Down);
    ASSERT_EQ(focused(), field(i));
    expectColours(i);
  }
  keyToFocus(Qt::Key_Down);
  EXPECT_EQ(focused(), field(kSanduhr));
  for (int i = kFields - 2; i >= 0; --i) {
    keyToFocus(Qt::Key_Up);
    ASSERT_EQ(focused(), field(i));
    expectColours(i);
  }
  EXPECT_TRUE(pageOpen());
}

// A field is evaluated when it is confirmed with Return or left with an arrow key. Return also
// sends the focus to the close button and leaves the page open; the reset shows the new value.
TEST_F(SettingsFields, ConfirmedOrLeftFieldsTakeTheirValues) {
  struct Case {
    int field;
    const char* typed;
    Qt::Key leaveBy;
    const char* textAfter;
    std::int32_t Spielstand::*setting;
    std::int32_t value;
    TLabel* TForm2::*shownIn;
    const char* shown;
  };
  const Case cases[] = {
      {3, "", Qt::Key_Return, "0", &Spielstand::Zuege_Ph2, 0, &TForm2::Lb_Zue_Ph2, "0"},
      {0, "0040", Qt::Key_Return, "0040", &Spielstand::Zuege_Ph1, 40, &TForm2::Lb_Zue_Ph1, "40"},
      {6, "", Qt::Key_Up, "0", &Spielstand::Zuege_Ph3, 0, &TForm2::Lb_Zue_Ph3, "0"},
      {2, "90", Qt::Key_Down, "1:30", &Spielstand::Inkrement_Ph1, 90, &TForm2::Lb_Ink_Ph1, "1:30"},
      {4, "06:00", Qt::Key_Down, "6:00", &Spielstand::Zeit_Ph2, 360, &TForm2::Lb_Zt_Ph2, "6:00"},
      {9, "1:75", Qt::Key_Return, "2:15", &Spielstand::Einzelzug_Zeit, 135,
       &TForm2::Lb_ZeitproZug_Wert, "2:15"},
      {10, "7", Qt::Key_Return, "0:07", &Spielstand::Bronstein_Zeit, 7, &TForm2::Lb_Bronstein_Zeit,
       "(0:07)"},
      {11, "0:01", Qt::Key_Return, "0:01", &Spielstand::Sanduhr_Zeit, 1,
       &TForm2::Lb_Anzeige_Containergroesse, "0:01"},
      {11, "0", Qt::Key_Return, "0:00", &Spielstand::Sanduhr_Zeit, 0,
       &TForm2::Lb_Anzeige_Containergroesse, "0:00"},
  };
  BoxAnswers unexpected({});
  for (const Case& c : cases) {
    goTo(c.field);
    TEdit* edit = field(c.field);
    SCOPED_TRACE(edit->objectName().toStdString() + " <- \"" + c.typed + "\"");
    retype(QString::fromUtf8(c.typed));
    keyToFocus(c.leaveBy);

    EXPECT_EQ(edit->text(), c.textAfter);
    EXPECT_EQ(s().*c.setting, c.value);
    EXPECT_EQ(color(edit), idleColor(c.field));
    EXPECT_EQ((f().*c.shownIn)->text(), c.shown);
    EXPECT_EQ(s().Sanduhr_aktiv, s().Sanduhr_Zeit > 0 ? 1 : 0);
    if (c.leaveBy == Qt::Key_Return)
      EXPECT_EQ(focused(), f().Bt_Zeitvorgaben_Ende);
    else
      EXPECT_EQ(focusedIndex(), c.field + (c.leaveBy == Qt::Key_Down ? 1 : -1));
    EXPECT_TRUE(pageOpen());
  }
  EXPECT_EQ(unexpected.seen(), 0);
}

// A pasted negative time keeps its value however often the settings are read again: Return reads
// them, and leaving the field reads them once more.
TEST_F(SettingsFields, PastedNegativeTimeKeepsItsValueWhenReadAgain) {
  const struct {
    const char* pasted;
    std::int32_t seconds;
    const char* shown;
  } cases[] = {{"-65", -65, "-1:05"}, {"-5", -5, "-0:05"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pasted);
    goTo(10);
    f().Ed_Bronstein__Zeitvorgabe->setText(c.pasted);
    keyToFocus(Qt::Key_Return);
    EXPECT_EQ(s().Bronstein_Zeit, c.seconds);
    EXPECT_EQ(f().Ed_Bronstein__Zeitvorgabe->text(), c.shown);
  }
}

// A text that cannot be converted stops the reading at its field: the settings read before it
// take their new values, the later ones keep their old ones, no reset follows, the error report
// names the text, and the focus stays in the field. Corrected, the field is read as usual.
struct FailureCase {
  const char* name;
  int failingSetting;  // place in the reader's order
  const char* badText;
  bool pasted;  // else typed
  const char* failingPart;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class SettingsReadFailure : public SettingsFields,
                            public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SettingsReadFailure, StopsAtTheFieldAndReportsIt) {
  // Every setting in the order the reader evaluates it, with a new text for its field.
  struct Setting {
    int field;
    std::int32_t Spielstand::*value;
    const char* newText;
    std::int32_t newValue;
    std::int32_t oldValue;
  };
  const Setting order[] = {
      {9, &Spielstand::Einzelzug_Zeit, "1:00", 60, 240},
      {10, &Spielstand::Bronstein_Zeit, "0:05", 5, 0},
      {11, &Spielstand::Sanduhr_Zeit, "2:00", 120, 0},
      {0, &Spielstand::Zuege_Ph1, "30", 30, 40},
      {3, &Spielstand::Zuege_Ph2, "15", 15, 20},
      {6, &Spielstand::Zuege_Ph3, "10", 10, 999},
      {1, &Spielstand::Zeit_Ph1, "20:00", 1200, 1800},
      {4, &Spielstand::Zeit_Ph2, "6:00", 360, 300},
      {7, &Spielstand::Zeit_Ph3, "7:00", 420, 300},
      {2, &Spielstand::Inkrement_Ph1, "10", 10, 0},
      {5, &Spielstand::Inkrement_Ph2, "20", 20, 0},
      {8, &Spielstand::Inkrement_Ph3, "30", 30, 0},
  };
  const FailureCase& p = GetParam();
  const int bad = order[p.failingSetting].field;
  goTo(bad);
  for (const Setting& st : order)
    if (st.field != bad) field(st.field)->setText(st.newText);
  if (p.pasted)
    field(bad)->setText(p.badText);
  else
    retype(p.badText);

  BoxAnswers answers({QMessageBox::Ok});
  keyToFocus(Qt::Key_Return);
  EXPECT_EQ(answers.texts(), QStringList{invalidInteger(p.failingPart)});
  // As the window manager would on a desktop, the closed report gives the window back the focus.
  f().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
  EXPECT_EQ(focused(), field(bad));
  EXPECT_EQ(field(bad)->text(), p.badText);
  EXPECT_TRUE(pageOpen());
  for (int k = 0; k < kFields; ++k) {
    const Setting& st = order[k];
    EXPECT_EQ(s().*st.value, k < p.failingSetting ? st.newValue : st.oldValue)
        << field(st.field)->objectName().toStdString();
  }
  EXPECT_EQ(s().Sanduhr_aktiv, p.failingSetting > 2 ? 1 : 0);
  EXPECT_EQ(f().Lb_ZeitproZug_Wert->text(), "4:00");
  EXPECT_EQ(f().Lb_Zt_Ph1->text(), "30:00");
  EXPECT_EQ(f().Pn_Sanduhr->x(), leftOf(ParkingPlace::Pn_Sanduhr));

  retype(order[p.failingSetting].newText);
  keyToFocus(Qt::Key_Return);
  EXPECT_EQ(answers.seen(), 1);
  EXPECT_EQ(focused(), f().Bt_Zeitvorgaben_Ende);
  for (const Setting& st : order)
    EXPECT_EQ(s().*st.value, st.newValue) << field(st.field)->objectName().toStdString();
  EXPECT_EQ(f().Lb_ZeitproZug_Wert->text(), "1:00");
  EXPECT_EQ(f().Pn_Sanduhr->x(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , SettingsReadFailure,
    ::testing::Values(FailureCase{"PastedLettersInAPhaseTime", 7, "ab:30", true, "ab"},
                      FailureCase{"OverlongMoveCount", 4, "99999999999", false, "99999999999"},
                      FailureCase{"OverlongIncrement", 11, "99999999999", false, "99999999999"},
                      FailureCase{"HourglassBeyond32Bits", 2, "35791395:00", false, "35791395:00"},
                      FailureCase{"PastedMoveCountWithBlanksAfter", 3, "30 ", true, "30 "}),
    [](const auto& info) { return std::string(info.param.name); });

// Extreme settings, the largest that typing allows or the most negative that pasting allows,
// are read, shown and played with: every sum wraps instead of overflowing.
struct ExtremeCase {
  const char* name;
  const char* moveCount;
  const char* time;       // phase times and the per-move limit
  const char* increment;  // increment fields take digits only
  const char* hourglass;
  bool pasted;
  const char* timeShown;  // the phase time as the reset shows it; null: not checked here
};

void PrintTo(const ExtremeCase& c, std::ostream* os) {
  *os << c.name;
}

class SettingsExtremes : public SettingsFields,
                         public ::testing::WithParamInterface<ExtremeCase> {};

TEST_P(SettingsExtremes, AreReadAndPlayedWithoutOverflow) {
  const ExtremeCase& p = GetParam();
  const auto textFor = [&p](int i) -> QString {
    if (i == kSanduhr) return p.hourglass;
    if (i == 10) return "0";  // no Bronstein delay, so that the clocks run
    if (i < 9 && i % 3 == 0) return p.moveCount;
    if (i < 9 && i % 3 == 2) return p.increment;
    return p.time;
  };
  for (int i = 0; i < kFields; ++i) {
    goTo(i);
    if (p.pasted)
      field(i)->setText(textFor(i));
    else
      retype(textFor(i));
  }
  keyToFocus(Qt::Key_Return);
  ASSERT_EQ(focused(), f().Bt_Zeitvorgaben_Ende);
  keyToFocus(Qt::Key_Space);  // closes the page
  ASSERT_FALSE(pageOpen());
  ASSERT_TRUE(f().KeyPreview);
  EXPECT_EQ(f().Lb_Zue_Ph1->text(), p.moveCount);
  if (p.timeShown) {
    EXPECT_EQ(f().Lb_Zt_Ph1->text(), p.timeShown);
    EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), p.timeShown);
  }

  BoxAnswers answers({QMessageBox::Yes});
  for (int press = 0; press < 6; ++press) {
    move();
    tick(f().Time_gesamt, 3);
    tick(f().Timer_zug, 3);
    tick(f().Timer_Bronstein);
  }
  key(Qt::Key_P);
  key(Qt::Key_P);
  move();
  EXPECT_EQ(s().Zugnummer, 4);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_EQ(f().ListBo->count(), 7);
  key(Qt::Key_N);
  EXPECT_EQ(s().Am_Zug, 0);
  EXPECT_EQ(answers.seen(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    , SettingsExtremes,
    ::testing::Values(ExtremeCase{"LargestTyped", "2147483647", "35791394:07", "2147483647", "0",
                                  false, "35791394:07"},
                      ExtremeCase{"LargestTypedHourglass", "2147483647", "35791394:07",
                                  "2147483647", "35791394:07", false, "35791394:07"},
                      ExtremeCase{"MostNegativePasted", "-2147483648", "-2147483648", "-2147483648",
                                  "-2147483648", true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
