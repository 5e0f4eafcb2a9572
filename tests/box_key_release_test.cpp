// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "support/clock_fixture.h"
#include "testaids/unit_test.h"

// A box confirmed from the keyboard: the press of Return goes to the box, which closes on it;
// the release goes to whatever has the focus once the box is gone, as a real keyboard
// delivers it. That release belongs to the box's key and must not act again.

namespace {

// Answers each box with a press of Return; a box that comes back is clicked away, so that a
// fault shows as a count instead of a hang.
class ReturnAnswers final {
 public:
  const QStringList& texts() const { return texts_; }

 private:
  void answer(QMessageBox& box) {
    texts_ << box.text();
    if (texts_.size() > 1) return box.buttons().value(0)->click();
    QTest::keyPress(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return);
  }

  QStringList texts_;
  BoxesExpected expected_;
  BoxWatch watch_{[this](QMessageBox& box) { answer(box); }};
};

// Return in `field`, with the release of the Return that answered the box after it.
void returnConfirmedOnTheBox(QWidget* field) {
  QTest::keyPress(field, Qt::Key_Return);
  QTest::keyRelease(field, Qt::Key_Return);
  QCoreApplication::processEvents();  // the window system gives the focus back
  QWidget* focus = QApplication::focusWidget();
  ASSERT_TRUE(focus);
  QTest::keyRelease(focus, Qt::Key_Return);
}

}  // namespace

class BoxKeyRelease : public ClockTest {};

TEST_F(BoxKeyRelease, ReturnOnAnUnreadableFieldShowsTheErrorBoxOnceWhenItIsConfirmedWithReturn) {
  key(Qt::Key_Z);
  keyToFocus(Qt::Key_Down);
  TEdit* field = f().Ed_Zeit_erlaubt_Ph1;
  ASSERT_EQ(QApplication::focusWidget(), field);
  field->selectAll();
  field->insert("ab:30");  // pasted: the character filter never sees it

  ReturnAnswers answers;
  returnConfirmedOnTheBox(field);

  EXPECT_EQ(answers.texts(), QStringList{"\"ab\" is an invalid integer"});
  ASSERT_EQ(QApplication::focusWidget(), field);  // stays for correction
  EXPECT_EQ(field->text(), "ab:30");
  EXPECT_FALSE(f().KeyPreview);

  // Corrected, the next Return reads it as usual.
  field->selectAll();
  typeToFocus("12:00");
  keyToFocus(Qt::Key_Return);
  EXPECT_EQ(s().Zeit_Ph1, 720);
  EXPECT_EQ(QApplication::focusWidget(), f().Bt_Zeitvorgaben_Ende);
  EXPECT_EQ(answers.texts().size(), 1);
}

TEST(BoxKeyReleaseOnTheTestWindow,
     EnterOnAnUnreadableTimeShowsTheErrorBoxOnceWhenItIsConfirmedWithReturn) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.Eingabe->setFocus(Qt::OtherFocusReason);
  form.Eingabe->selectAll();
  form.Eingabe->insert("1:2:3");

  ReturnAnswers answers;
  returnConfirmedOnTheBox(form.Eingabe);

  EXPECT_EQ(answers.texts(), QStringList{"\"2:3\" is an invalid integer"});
  EXPECT_EQ(form.Eingabe->text(), "1:2:3");
}
