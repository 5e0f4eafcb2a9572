// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <array>
#include <cstdint>
#include <vector>

#include "settings/settings_fields.h"
#include "support/clock_fixture.h"

namespace {
// The settings a complete time control leaves behind, in the order of the settings fields:
// move count, phase time and increment of phases 1 to 3, per-move limit, Bronstein delay,
// hourglass size; then the two carry-over boxes.
struct Settings {
  std::array<std::int32_t, kSettingsFieldCount> values;
  bool carry1;
  bool carry2;
};

struct PresetCase {
  const char* name;
  TButton* TForm2::*button;
  TLabel* TForm2::*label;
  Settings expected;
};

// Time text as the settings reader writes it back: minutes, a colon, two-digit seconds.
QString minutesText(std::int32_t seconds) {
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
}  // namespace

// The ready-made time controls on the settings page, clicked with the mouse on their "*"
// button or on their label.
class Presets : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    key(Qt::Key_Z);
    ASSERT_EQ(f().Pn_Haupt->x(), leftOf(ParkingPlace::Pn_Haupt));
  }

  Settings current() {
    Settings now{{}, f().Chk_Dat_Ph1->isChecked(), f().Chk_Dat_Ph2->isChecked()};
    for (std::size_t i = 0; i < kSettingsFields.size(); ++i)
      now.values[i] = s().*kSettingsFields[i].setting;
    return now;
  }

  // The settings, the hourglass flag, the normalised field texts and the new game's display.
  void expectApplied(const Settings& e) {
    const Settings now = current();
    EXPECT_EQ(std::vector<std::int32_t>(now.values.begin(), now.values.end()),
              std::vector<std::int32_t>(e.values.begin(), e.values.end()));
    EXPECT_EQ(now.carry1, e.carry1);
    EXPECT_EQ(now.carry2, e.carry2);
    EXPECT_EQ(s().Sanduhr_aktiv, e.values[11] > 0 ? 1 : 0);
    for (std::size_t i = 0; i < kSettingsFields.size(); ++i) {
      const TEdit* edit = f().*kSettingsFields[i].edit;
      const bool moveCount = kSettingsFields[i].kind == FieldKind::Zuege;
      EXPECT_EQ(edit->text(), moveCount ? QString::number(e.values[i]) : minutesText(e.values[i]))
          << edit->objectName().toStdString();
    }
    EXPECT_EQ(f().Lb_Zt_Ph1->text(), minutesText(e.values[1]));
    EXPECT_EQ(f().Lb_ZeitproZug_Wert->text(), minutesText(e.values[9]));
    EXPECT_EQ(f().Pn_Sanduhr->x(), e.values[11] > 0 ? 0 : leftOf(ParkingPlace::Pn_Sanduhr));
  }
};

// Every complete preset gives the same settings through its button and through its label.
// Before each click the previous preset in the table is applied, so that a click that did
// nothing cannot pass.
TEST_F(Presets, ButtonAndLabelApplyTheCompleteTimeControl) {
  // clang-format off
  const PresetCase cases[] = {
      {"ohne Zeitdruck", &TForm2::Bt_ohne_Zeitdruck, &TForm2::Label44,
       {{999, 59940, 0, 999, 59940, 0, 999, 59940, 0, 300, 0, 0}, false, false}},
      {"Fischer lang", &TForm2::Bt_Fischer_lang, &TForm2::Label30,
       {{40, 6000, 30, 20, 3000, 30, 999, 900, 30, 0, 0, 0}, false, false}},
      {"Fischer neu", &TForm2::Bt_Fischer_neu, &TForm2::Label31,
       {{40, 6000, 30, 999, 3000, 30, 0, 0, 0, 0, 0, 0}, false, false}},
      {"90 plus 15", &TForm2::Bt_90_plus15, &TForm2::Label35,
       {{40, 5400, 30, 999, 900, 30, 0, 0, 0, 0, 0, 0}, false, false}},
      {"100 plus 30", &TForm2::Bt_100_plus30, &TForm2::Label32,
       {{40, 6000, 30, 999, 1800, 30, 0, 0, 0, 0, 0, 0}, false, false}},
      {"120 60 30", &TForm2::Bt_120_60_30, &TForm2::Label36,
       {{40, 7200, 0, 20, 3600, 0, 999, 1800, 0, 0, 0, 0}, false, false}},
      {"120 60 30 15 s", &TForm2::Bt_120_60_30_15Sek, &TForm2::Label37,
       {{40, 7200, 30, 999, 3600, 30, 999, 900, 30, 0, 0, 0}, false, false}},
      {"x:90", &TForm2::Bt_Vorgabe7, &TForm2::Label38,
       {{999, 5400, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, false}},
      {"Fischer kurz", &TForm2::Bt_Fischer_kurz, &TForm2::Label39,
       {{40, 5400, 30, 999, 1800, 30, 0, 0, 0, 0, 0, 0}, true, true}},
      {"Blitz 3", &TForm2::Bt_Blitz_3, &TForm2::Label40,
       {{999, 180, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0}, false, false}},
      {"Schnellschach", &TForm2::Bt_Blitz_25, &TForm2::Label41,
       {{999, 1800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, false}},
      {"Schnellschach 20 s", &TForm2::Bt_Zuege_sonst, &TForm2::Label52,
       {{999, 1800, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, false}},
      {"Bronstein", &TForm2::Bt_Bronstein, &TForm2::Label45,
       {{999, 1800, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0}, false, false}},
      {"Sanduhr", &TForm2::Bt_Sanduhr_Vorgabe, &TForm2::Label54,
       {{999, 1800, 0, 0, 0, 0, 0, 0, 0, 300, 0, 900}, false, false}},
      {"Sanduhr und Bronstein", &TForm2::Bt_Sanduhr_und_Bronstein, &TForm2::Label58,
       {{999, 1800, 0, 0, 0, 0, 0, 0, 0, 300, 120, 900}, false, false}},
  };
  // clang-format on
  BoxAnswers unexpected({});
  const std::size_t n = std::size(cases);
  for (std::size_t i = 0; i < n; ++i) {
    const PresetCase& c = cases[i];
    const PresetCase& before = cases[(i + n - 1) % n];
    SCOPED_TRACE(c.name);
    for (bool viaLabel : {false, true}) {
      SCOPED_TRACE(viaLabel ? "label" : "button");
      click(f().*before.button);
      ASSERT_NE(current().values, c.expected.values);
      if (viaLabel)
        click(f().*c.label);
      else
        click(f().*c.button);
      expectApplied(c.expected);
      EXPECT_EQ(s().Am_Zug, 0);
      EXPECT_EQ(f().Lb_Vorgabe1->pos(), QPoint(0, 0));
      EXPECT_FALSE(f().KeyPreview);
    }
  }
  EXPECT_EQ(unexpected.seen(), 0);
}

// The per-move presets only write their field; the time applies when the page is closed.
TEST_F(Presets, PerMovePresetsOnlyWriteTheirFieldUntilThePageCloses) {
  click(f().Chk_Dat_Ph2);
  ASSERT_TRUE(f().Chk_Dat_Ph2->isChecked());
  ASSERT_FALSE(f().Chk_Dat_Ph1->isChecked());
  const Settings before = current();
  ASSERT_EQ(before.values[9], 240);

  click(f().Bt_Zugzeit_5Min);
  EXPECT_EQ(f().Ed_Zeit__pro_Einzelzug_vorgegeben->text(), "5:00");
  EXPECT_EQ(current().values, before.values);
  click(f().Label42);
  EXPECT_EQ(f().Ed_Zeit__pro_Einzelzug_vorgegeben->text(), "2:00");
  EXPECT_EQ(current().values, before.values);
  EXPECT_EQ(current().carry1, false);
  EXPECT_EQ(current().carry2, true);
  EXPECT_EQ(f().Lb_ZeitproZug_Wert->text(), "4:00");

  click(f().Bt_Zeitvorgaben_Ende);
  EXPECT_EQ(f().Lb_Vorgabe1->x(), leftOf(ParkingPlace::Lb_Vorgabe1));
  EXPECT_EQ(s().Einzelzug_Zeit, 120);
  EXPECT_EQ(f().Lb_ZeitproZug_Wert->text(), "2:00");
  EXPECT_TRUE(f().Chk_Dat_Ph2->isChecked());
}

// A preset's button takes the focus, so the field being typed in is left and read before the
// preset writes; its label leaves the focus where it is, unread.
TEST_F(Presets, TheButtonTakesTheFocusAndTheLabelDoesNot) {
  TEdit* perMove = f().Ed_Zeit__pro_Einzelzug_vorgegeben;
  const struct {
    const char* via;
    bool button;
    std::int32_t einzelzugAfter;
  } cases[] = {{"button", true, 60}, {"label", false, 240}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.via);
    click(perMove);
    ASSERT_EQ(QApplication::focusWidget(), perMove);
    retype("1:00");
    ASSERT_EQ(s().Einzelzug_Zeit, 240);

    click(c.button ? static_cast<QWidget*>(f().Bt_Zugzeit_2Min) : f().Label42);
    EXPECT_EQ(perMove->text(), "2:00");
    EXPECT_EQ(s().Einzelzug_Zeit, c.einzelzugAfter);
    EXPECT_EQ(QApplication::focusWidget(),
              c.button ? static_cast<QWidget*>(f().Bt_Zugzeit_2Min) : perMove);
    EXPECT_EQ(color(perMove), c.button ? clYellow : clRed);

    // Back to the default for the next case.
    click(perMove);
    retype("4:00");
    keyToFocus(Qt::Key_Return);
    ASSERT_EQ(s().Einzelzug_Zeit, 240);
  }

  // A complete preset clicked on its label overwrites the focused field too; the focus stays.
  TEdit* first = f().Ed_Zuege__Vorgabe_Ph_1;
  click(first);
  ASSERT_EQ(color(first), clRed);
  click(f().Label40);
  EXPECT_EQ(QApplication::focusWidget(), first);
  EXPECT_EQ(first->text(), "999");
  EXPECT_EQ(s().Zeit_Ph1, 180);
}
