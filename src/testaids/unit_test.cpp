// SPDX-License-Identifier: GPL-3.0-or-later
#include "testaids/unit_test.h"

#include "core/move_record.h"
#include "core/time_text.h"
#include "testaids/composition_form1.h"
#include "toolkit/compose.h"

// Builds the test window from its composition table, binds the components to members and wires
// their handlers. Return in the time field clicks Button2, which converts the typed text and shows
// both the seconds and the normalised text. The other buttons try the fixed-width helpers, whose
// results go to the list, the combo box or the small edits. Binding has to follow buildComposition
// and precede the wiring, since the handlers are set through the bound pointers.
TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  move(kForm1Left, kForm1Top);
  resize(kForm1Width, kForm1Height);
  buildComposition(this, kForm1Rows, {});
#define ZW_BIND(Type, Name)                       \
  Name = findChild<Type*>(QStringLiteral(#Name)); \
  Q_ASSERT_X(Name, #Name, "component missing from the composition");
  // A name or type that the table does not match leaves its pointer null, which the assertion
  // reports in debug builds only.
  ZW_FORM1_COMPONENTS(ZW_BIND)
#undef ZW_BIND
  Eingabe->OnEnter = [this] { EingabeEnter(); };
  Eingabe->OnKeyPress = [this](QChar& k) { EingabeKeyPress(k); };
  Eingabe->OnKeyUp = [this](Word& k) { EingabeKeyUp(k); };
  Button2->OnClick = [this] { Button2Click(); };
  Bt_Listbx_Test->OnClick = [this] { Bt_Listbx_TestClick(); };
  Button1->OnClick = [this] { Button1Click(); };
  Bt_Clear->OnClick = [this] { Bt_ClearClick(); };
  Bt_int_str->OnClick = [this] { Bt_int_strClick(); };
}

TForm1::~TForm1() {
  // The handlers capture this window, so they are detached before its children are destroyed by
  // the base class.
  detachHandlers(this);
}

void TForm1::EingabeEnter() {
  Eingabe->clear();
}

void TForm1::EingabeKeyPress(QChar& Key) {
  const char16_t c = Key.unicode();
  // Codes 8 and 127 are backspace and delete; letting them through keeps the field editable.
  const bool passes = (c >= u'0' && c <= u'9') || c == u':' || c == 8 || c == 127;
  if (!passes) Key = QChar(0);
}

void TForm1::EingabeKeyUp(Word& Key) {
  if (Key == VK_RETURN) Button2->Click();
}

void TForm1::Button2Click() {
  QString text = Eingabe->text();
  std::int32_t seconds = 0;
  // Rewrites the local text too, so the field ends up showing the normalised time.
  Zeit_Input(text, seconds);
  Ed_Integer->setText(QString::number(seconds));
  Eingabe->setText(text);
}

void TForm1::Bt_Listbx_TestClick() {
  const QString line = QStringLiteral("**") + String10(Edit3->text()) + QStringLiteral("**") +
                       String5(Edit4->text()) + QStringLiteral("**");
  ListBx->add(line);
  ComboBox1->add(line);
}

void TForm1::Button1Click() {
  Edit6->setText(ComboBox1->currentText());
}

void TForm1::Bt_ClearClick() {
  ListBx->clear();
}

void TForm1::Bt_int_strClick() {
  Edit6->setText(Integer10(12));
  Edit5->setText(Integer5(12));
}

QString TForm1::String10(const QString& s) {
  return fixedField(s, 10, u' ');
}
QString TForm1::String5(const QString& s) {
  return fixedField(s, 5, u' ');
}
QString TForm1::Integer10(std::int32_t i) {
  return fixedField(QString::number(i), 10, u'-');
}
QString TForm1::Integer5(std::int32_t i) {
  return fixedField(QString::number(i), 5, u'+');
}

// Like the clock's own parser, but without counting colons: a second colon stays in the
// seconds part, which then fails to convert.
void TForm1::Zeit_Input(QString& Text, std::int32_t& Sekunden) {
  Text = trimBlanks(Text);
  // Text is overwritten only after the conversion, because its new form is derived from the
  // seconds.
  Sekunden = timeTextSeconds(Text);
  Text = secondsToTimeText(Sekunden);
}
