// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "support/clock_fixture.h"
#include "testaids/unit_test.h"

// The test window's combo box: the field test appends its line to the list below the edit
// row, and the edit row keeps its own text.
TEST(TestWindowComboBox, AppendingALineLeavesTheTextAndButton1CopiesThatText) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  QTest::mouseClick(form.Bt_Listbx_Test, Qt::LeftButton);
  EXPECT_EQ(form.ComboBox1->count(), 1);
  EXPECT_EQ(form.ComboBox1->itemText(0), "**     Edit3**Edit4**");
  EXPECT_EQ(form.ComboBox1->currentText(), "");
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  EXPECT_EQ(form.Edit6->text(), "");

  // Typed into the edit row, the text stays through further lines.
  QTest::mouseClick(form.ComboBox1->lineEdit(), Qt::LeftButton);
  QTest::keyClicks(form.ComboBox1->lineEdit(), "abc");
  QTest::mouseClick(form.Bt_Listbx_Test, Qt::LeftButton);
  EXPECT_EQ(form.ComboBox1->count(), 2);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  EXPECT_EQ(form.Edit6->text(), "abc");
}
