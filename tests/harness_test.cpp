// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest-spi.h>

#include <QApplication>

#include "settings/settings_fields.h"
#include "support/clock_fixture.h"
#include "toolkit/boxes.h"

namespace {
// The window of the running test, for statements that gtest's failure checks run on their own.
TForm2* current = nullptr;
}  // namespace

// The test harness itself: what a test meets that it did not expect fails that test only.
class Harness : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    current = form_;
  }
  void TearDown() override {
    current = nullptr;
    ClockTest::TearDown();
  }
};

// A box that no test answers fails the test and is closed with its cautious answer, instead of
// waiting for a user; the run goes on.
TEST_F(Harness, AnUnexpectedBoxFailsTheTestAndIsClosed) {
  EXPECT_NONFATAL_FAILURE(ShowMessage(QStringLiteral("Niemand erwartet mich")),
                          "Unexpected message box: Niemand erwartet mich");
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(MessageBox(current, QStringLiteral("Frage?"),
                                               QStringLiteral("Titel"), MB_YESNO | MB_ICONQUESTION),
                                    IDNO),
                          "Unexpected message box: Frage?");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A key for the focused control while none has the focus fails the test instead of ending the
// whole run.
TEST_F(Harness, AKeyWithoutAFocusedControlFailsTheTest) {
  struct Sender : ClockTest {
    void TestBody() override {}
    void key() { keyToFocus(Qt::Key_A); }
    void text() { typeToFocus(QStringLiteral("12")); }
  };
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  EXPECT_NONFATAL_FAILURE(Sender().key(), "No control has the focus");
  EXPECT_NONFATAL_FAILURE(Sender().text(), "No control has the focus");
}

// The settings-field table names the fields of the arrow-key chain in its order.
TEST_F(Harness, TheSettingsFieldTableFollowsTheChain) {
  const char* const names[] = {"Ed_Zuege__Vorgabe_Ph_1",    "Ed_Zeit_erlaubt_Ph1",
                               "Ed_Inkrement_Ph_1",         "Ed_Zuege_Vorgabe_Ph_2",
                               "Ed_Zeit_erlaubt_Ph2",       "Ed_Inkrement_Ph_2",
                               "Ed_Zuege_Vorgabe_Ph_3",     "Ed_Zeit_erlaubt_Ph3",
                               "Ed_Inkrement_Ph_3",         "Ed_Zeit__pro_Einzelzug_vorgegeben",
                               "Ed_Bronstein__Zeitvorgabe", "Ed_Sanduhr__Zeitvorgabe"};
  ASSERT_EQ(std::size(names), kSettingsFields.size());
  for (std::size_t i = 0; i < kSettingsFields.size(); ++i)
    EXPECT_EQ(f().*kSettingsFields[i].edit, f().findChild<TEdit*>(names[i])) << names[i];
}
