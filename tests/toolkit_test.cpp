// SPDX-License-Identifier: GPL-3.0-or-later
// The layer over Qt: integer conversion and the error report, boxes, timers, key codes,
// colours, the fill label, the composition builder and where a framed window is placed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "core/convert.h"
#include "support/clock_fixture.h"
#include "toolkit/boxes.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "toolkit/compose.h"
#include "toolkit/edit.h"
#include "toolkit/keys.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/screen.h"
#include "toolkit/timer.h"

namespace {

// --- integer conversion and the general error report ----------------------------------------

TEST(StrToIntTest, AcceptsBlanksSignAndDigitsWithin32Bits) {
  // Blanks are allowed only in front, before the sign as in " -0"; leading zeros do not switch to
  // octal, so "007" is 7. The two long entries are the exact limits of a signed 32-bit value.
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"0", 0},
      {" 12", 12},
      {"   7", 7},
      {"-5", -5},
      {"+7", 7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {" -0", 0},
      {"+0012", 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToInt(QString::fromUtf8(c.text)), c.value);
  }
}

TEST(StrToIntTest, RejectsEverythingElseNamingTheText) {
  // "1 " fails although " 1" would pass: trailing blanks are not skipped. 2147483648 and
  // -2147483649 lie one past the limits, and the last entry holds Arabic-Indic digits, which a
  // test for Unicode digits would let through.
  const char* const cases[] = {"",    " ",     "1 ",  "2147483648", "-2147483649", "99999999999",
                               "12a", "--1",   "+-1", "0x10",       "1.5",         "+",
                               "-",   "1,000", "١٢"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    const QString t = QString::fromUtf8(text);
    try {
      StrToInt(t);
      // Reached only when no exception came. The failure is not fatal, so the remaining texts are
      // still tried.
      ADD_FAILURE() << "converted";
    } catch (const EConvertError& e) {
      // The text is quoted exactly as passed in, blanks included, so " " yields a message with a
      // blank between the quotes.
      EXPECT_EQ(e.message(), QStringLiteral("\"%1\" is an invalid integer").arg(t));
    }
  }
}

// A failure inside a handler ends that handler only: the report is shown, the caller goes on.
TEST(ErrorReportTest, GuardedHandlerShowsTheReportAndReturns) {
  // The answer has to be in place before the handler runs, because the report opens inside
  // guarded() and must be closed for the call to return.
  BoxAnswers answers({QMessageBox::Ok});
  bool after = false;
  guarded([&] {
    StrToInt(QStringLiteral("x1"));
    // Must stay unreached: the exception leaves the lambda at the conversion above, so a handler's
    // later steps do not run.
    after = true;
  });
  EXPECT_FALSE(after);
  EXPECT_EQ(answers.texts(), QStringList{"\"x1\" is an invalid integer"});
}

// The edges where Qt calls our handlers: a mouse click on a button and a timer tick.
TEST(ErrorReportTest, FailuresInClickAndTickHandlersAreReportedNotThrown) {
  QWidget window;
  // The window is the parent of both the button and the timer and deletes them when it goes out of
  // scope.
  auto* button = new TButton(&window);
  button->OnClick = [] { StrToInt(QStringLiteral("12:")); };
  auto* timer = new TTimer(&window);
  timer->OnTimer = [] { StrToInt(QStringLiteral("--")); };
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // One answer for the click and one for the tick, in that order; texts() is compared in the same
  // order below.
  BoxAnswers answers({QMessageBox::Ok, QMessageBox::Ok});
  QTest::mouseClick(button, Qt::LeftButton);
  // Invoking the signal by name gives a tick at once, so the test neither starts the timer nor
  // waits for it.
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_EQ(answers.texts(),
            (QStringList{"\"12:\" is an invalid integer", "\"--\" is an invalid integer"}));
}

// --- boxes -----------------------------------------------------------------------------------

// What a box looked like when it opened, and the answer given to it.
struct SeenBox {
  QString text;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Answers boxes with one fixed button and keeps a copy of how each looked. It must be alive before
// the call that opens the box, since that call returns only after the box is closed.
class BoxProbe final {
 public:
  explicit BoxProbe(QMessageBox::StandardButton answer) : answer_(answer) {}
  const QList<SeenBox>& seen() const { return seen_; }

 private:
  void answer(QMessageBox& box) {
    // Copied before the click below, because the click closes the box and the caller may then
    // destroy it.
    seen_.append({box.text(), box.windowTitle(), box.icon(), box.standardButtons()});
    // button() gives null when the box has no such standard button. The first button is clicked
    // then, so that the box closes and the checks on its buttons can fail instead of the test
    // waiting for input.
    QAbstractButton* button = box.button(answer_);
    (button ? button : box.buttons().value(0))->click();
  }
  BoxesExpected expected_;
  QMessageBox::StandardButton answer_;
  QList<SeenBox> seen_;
  // Declared last on purpose: the callback uses answer_ and seen_, so they must be constructed
  // before it is installed and outlive it on destruction. It captures this, which ties it to this
  // very object.
  BoxWatch watch_{[this](QMessageBox& box) { answer(box); }};
};

TEST(BoxesTest, QuestionBoxHasCaptionYesNoAndQuestionIconAndAnswers6ForYes) {
  const struct {
    QMessageBox::StandardButton answer;
    int result;
  } cases[] = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
  for (const auto& c : cases) {
    // A new probe for each case, so that the count checked below covers this case's box alone.
    BoxProbe probe(c.answer);
    EXPECT_EQ(MessageBox(nullptr, QStringLiteral("Frage?"), QStringLiteral("Titel"),
                         MB_YESNO | MB_ICONQUESTION),
              c.result);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(probe.seen().size(), 1);
    const SeenBox& box = probe.seen().front();
    EXPECT_EQ(box.text, "Frage?");
    EXPECT_EQ(box.title, "Titel");
    EXPECT_EQ(box.icon, QMessageBox::Question);
    EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
  }
  EXPECT_EQ(IDYES, 6);
  // The flags combine bitwise: 4 for the Yes and No buttons and 32 for the question icon make 36.
  EXPECT_EQ(MB_YESNO | MB_ICONQUESTION, 36);
}

TEST(BoxesTest, ConfirmationDialogAsksYesNo) {
  const struct {
    QMessageBox::StandardButton answer;
    int result;
  } cases[] = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
  for (const auto& c : cases) {
    BoxProbe probe(c.answer);
    EXPECT_EQ(ConfirmationDialog(nullptr, QStringLiteral("Wirklich?")), c.result);
    ASSERT_EQ(probe.seen().size(), 1);
    EXPECT_EQ(probe.seen().front().text, "Wirklich?");
    EXPECT_EQ(probe.seen().front().buttons, QMessageBox::Yes | QMessageBox::No);
    // The caller passes no caption here, so the test asks only that there is one, not which.
    EXPECT_FALSE(probe.seen().front().title.isEmpty());
  }
}

TEST(BoxesTest, NoticeHasOneOkButtonAndReturnsWhenClosed) {
  BoxProbe probe(QMessageBox::Ok);
  ShowMessage(QStringLiteral("Hinweis"));
  ASSERT_EQ(probe.seen().size(), 1);
  EXPECT_EQ(probe.seen().front().text, "Hinweis");
  EXPECT_EQ(probe.seen().front().buttons, QMessageBox::Ok);
}

// A notice opens over the program's window also while no window has the focus, as under a
// Wayland compositor that has not activated the window yet.
TEST(BoxesTest, NoticeWithoutAnActiveWindowOpensOverTheShownWindow) {
  QWidget window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The focus goes to another window, which then goes away: no window is active.
  QWidget other;
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  other.hide();
  // Lets the change of the active window reach the application before it is checked below.
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  // Noted while the box is open, since the box may be gone once ShowMessage returns.
  QWidget* owner = nullptr;
  // ShowMessage blocks in the event loop of its box. The call queued here runs inside that loop,
  // finds the box as the active modal widget and closes it; queued after ShowMessage it would
  // never get a turn.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    owner = box->parentWidget();
    box->button(QMessageBox::Ok)->click();
  });
  ShowMessage(QStringLiteral("Hinweis"));
  EXPECT_EQ(owner, &window);
}

// --- timer -----------------------------------------------------------------------------------

// Place of one of an object's timers in the order in which they fall due. A timer that is
// restarted falls due after a reference timer started after it; one that keeps its period
// stays ahead of it. (Qt hands a restarted timer the same id again, so the id cannot tell.)
int dueRank(QObject* owner, int timerId) {
  // The index serves as the rank, which relies on the event dispatcher listing its timers by due
  // time.
  const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(owner);
  for (int i = 0; i < timers.size(); ++i)
    if (timers[i].timerId == timerId) return i;
  // Not registered, as for a stopped timer. This sorts before any real rank, so callers must check
  // separately that the timer runs.
  return -1;
}

class TTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A minute is far longer than a test takes, so neither timer falls due and reorders the list
    // while it is being compared.
    timer.setInterval(60000);
    timer.setEnabled(true);
    // Started after the timer under test with the same period: falls due no earlier.
    reference = static_cast<QObject&>(timer).startTimer(60000, Qt::PreciseTimer);
    // Checks the starting order the tests build on: the timer at rank 0, the reference at rank 1.
    // Without it a later comparison would prove nothing.
    ASSERT_LT(dueRank(&timer, timer.timerId()), dueRank(&timer, reference));
  }
  bool keptItsPeriod() {
    // Left alone, the ranks remain 0 and 1; after a restart the timer is due later than the
    // reference and they become 1 and 0. isActive() comes first because a stopped timer has rank
    // -1, which would pass as being ahead.
    return timer.isActive() && dueRank(&timer, timer.timerId()) < dueRank(&timer, reference);
  }

  TTimer timer{nullptr};
  // Id of a plain QObject timer on the same object, so that both timers appear in the one list
  // dueRank() reads.
  int reference = 0;
};

TEST_F(TTimerTest, IsPrecise) {
  EXPECT_EQ(timer.timerType(), Qt::PreciseTimer);
}

TEST_F(TTimerTest, SwitchingOnARunningTimerKeepsItsPeriod) {
  // The timer already runs from SetUp; enabling it again must not begin a new minute.
  timer.setEnabled(true);
  EXPECT_TRUE(keptItsPeriod());
  EXPECT_TRUE(timer.Enabled());
}

TEST_F(TTimerTest, OffAndOnRestartsThePeriod) {
  timer.setEnabled(false);
  EXPECT_FALSE(timer.Enabled());
  timer.setEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_FALSE(keptItsPeriod());
}

TEST_F(TTimerTest, SameIntervalChangesNothing) {
  // QTimer's own setInterval restarts an active timer even when the value is equal; this makes
  // sure that no such restart happens here.
  timer.setInterval(60000);
  EXPECT_TRUE(keptItsPeriod());
}

TEST_F(TTimerTest, NewIntervalRestartsWithTheNewLength) {
  // Above the old 60000, so that the remaining time can tell a fresh count of 90000 from what was
  // left of the old period.
  timer.setInterval(90000);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 90000);
  EXPECT_GT(timer.remainingTime(), 60000);  // counted from now, not from the first start
  // The shorter length has to take hold at once too; a timer still on the long period would show
  // far more than 1000 left.
  timer.setInterval(1000);
  EXPECT_LE(timer.remainingTime(), 1000);
}

TEST_F(TTimerTest, NewIntervalOnAStoppedTimerDoesNotStartIt) {
  timer.setEnabled(false);
  // The value is only stored for the next start, so Interval() reports 800 while the timer stays
  // off.
  timer.setInterval(800);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 800);
}

// --- key codes -------------------------------------------------------------------------------

TEST(KeyCodesTest, QtKeysMapToVirtualKeyCodes) {
  // Qt numbers its letter keys consecutively, so the offset from A carries over: C is 0x41 + 2 =
  // 0x43.
  for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k)
    EXPECT_EQ(vkFromQtKey(k), 0x41 + (k - Qt::Key_A)) << "letter " << char('A' + k - Qt::Key_A);
  for (int k = Qt::Key_0; k <= Qt::Key_9; ++k)
    EXPECT_EQ(vkFromQtKey(k), 0x30 + (k - Qt::Key_0));
  // Several keys share a code: Return and Enter give 0x0D, Tab and Backtab 0x09. 0 means that
  // there is no code; Key_Menu belongs there, while the code Windows calls VK_MENU, 0x12, goes to
  // Alt.
  const struct {
    int qt;
    Word vk;
  } cases[] = {
      {Qt::Key_F1, 0x70},        {Qt::Key_F2, 0x71},      {Qt::Key_F3, 0x72},
      {Qt::Key_F8, 0x77},        {Qt::Key_F9, 0x78},      {Qt::Key_Escape, 0x1B},
      {Qt::Key_Space, 0x20},     {Qt::Key_Return, 0x0D},  {Qt::Key_Enter, 0x0D},
      {Qt::Key_Tab, 0x09},       {Qt::Key_Backtab, 0x09}, {Qt::Key_Left, 0x25},
      {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},   {Qt::Key_Down, 0x28},
      {Qt::Key_Backspace, 0x08}, {Qt::Key_Delete, 0x2E},  {Qt::Key_Shift, 0x10},
      {Qt::Key_Control, 0x11},   {Qt::Key_Alt, 0x12},     {Qt::Key_Menu, 0},
      {Qt::Key_unknown, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vkFromQtKey(c.qt), c.vk) << QKeySequence(c.qt).toString().toStdString();
}

TEST(KeyCodesTest, ShiftedLetterHasTheCodeOfTheCapital) {
  // The two events differ only in modifier and text, so equal results show that case plays no
  // part: P is 0x41 + 15 = 0x50.
  const QKeyEvent shiftP(QEvent::KeyPress, Qt::Key_P, Qt::ShiftModifier, QStringLiteral("P"));
  const QKeyEvent p(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
  EXPECT_EQ(vkFromEvent(&shiftP), 0x50);
  EXPECT_EQ(vkFromEvent(&p), 0x50);
}

// --- colours ---------------------------------------------------------------------------------

TEST(ColoursTest, ClockValuesAreBlueGreenRed) {
  // Red sits in the lowest byte of a TColor: 0x123456 has red 0x12, green 0x34 and blue 0x56,
  // which gives 0x563412.
  EXPECT_EQ(fromRgb(0x123456), 0x563412u);
  EXPECT_EQ(toQColor(0x563412), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
  // The rgb column is written red first, the reverse of a TColor. A constant defined in the wrong
  // order would show up with red and blue exchanged. Full green is clLime; clGreen is the
  // half-bright 0x008000.
  const struct {
    TColor named;
    std::uint32_t rgb;
  } cases[] = {
      {clBlue, 0x0000FF},   {clRed, 0xFF0000},     {clNavy, 0x000080},       {clMaroon, 0x800000},
      {clTeal, 0x008080},   {clGreen, 0x008000},   {clYellow, 0xFFFF00},     {clLime, 0x00FF00},
      {clSilver, 0xC0C0C0}, {clMedGray, 0xA0A0A4}, {clMoneyGreen, 0xC0DCC0}, {clWhite, 0xFFFFFF},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toQColor(c.named), QColor::fromRgb(c.rgb)) << std::hex << c.rgb;
}

// A label shows its parent through until it is given a colour of its own; a fill label alike.
TEST(ColoursTest, ALabelShowsItsParentUntilGivenAColour) {
  for (bool fill : {false, true}) {
    SCOPED_TRACE(fill ? "fill label" : "label");
    TPanel parent(nullptr);
    parent.resize(100, 40);
    setColor(&parent, clRed);
    TLabel label(&parent);
    label.setFill(fill);
    label.setGeometry(10, 10, 60, 20);
    // Each call renders the parent with its children afresh. The point 40,20 is in the parent's
    // coordinates and lies inside the label, which covers 10 to 69 across and 10 to 29 down; the
    // label has no text that could colour the pixel.
    const auto inLabel = [&] { return QColor(parent.grab().toImage().pixel(40, 20)); };
    // clNone stands for having no colour of its own, not for a colour that is drawn.
    EXPECT_EQ(color(&label), clNone);
    EXPECT_EQ(inLabel(), QColor(Qt::red));
    // The label must follow a later change of its parent as well, so it may not have copied the
    // red.
    setColor(&parent, clNavy);
    EXPECT_EQ(inLabel(), QColor(0, 0, 0x80));
    setColor(&label, clYellow);
    EXPECT_EQ(color(&label), clYellow);
    EXPECT_EQ(inLabel(), QColor(Qt::yellow));
    setColor(&parent, clLime);
    EXPECT_EQ(inLabel(), QColor(Qt::yellow));
  }
}

TEST(ColoursTest, ATextFieldTakesItAsTheColourOfItsTextArea) {
  TEdit edit(nullptr);
  setColor(&edit, clRed);
  // The field's background is the palette's Base role; setting only Window would leave the text
  // area unchanged.
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::red));
  setFontColor(&edit, clBlue);
  EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(Qt::blue));
  EXPECT_EQ(fontColor(&edit), clBlue);
}

// --- controls --------------------------------------------------------------------------------

bool fitsAt(const TLabel& label, int px) {
  // A copy of the label's own font, so that family and weight count in the measurement and only
  // the size varies.
  QFont f = label.font();
  f.setPixelSize(px);
  const QFontMetrics fm(f);
  return fm.horizontalAdvance(label.text()) <= label.width() && fm.height() <= label.height();
}

TEST(FillLabelTest, KeepsItsBoxAndPicksTheLargestFontThatFits) {
  QWidget parent;
  TLabel label(&parent);
  label.setFill(true);
  QFont bold = label.font();
  bold.setBold(true);
  bold.setPixelSize(20);
  label.setFont(bold);
  label.resize(120, 40);
  // Starts above any size that fits a box 40 high, so the first text passes the comparison.
  int previous = 1000;
  // Ordered from short to long, which the comparison with the previous size needs. The empty text
  // has no width, so only the height of the box limits it.
  for (const char* text : {"", "0:00", "29:59", "999:59", "-12345:00", "-2147483648:00"}) {
    SCOPED_TRACE(text);
    label.setText(QString::fromUtf8(text));
    EXPECT_EQ(label.size(), QSize(120, 40));
    const int px = label.fittedPixelSize();
    // Together with the next check this pins the size from both sides: px fits and px + 1 does
    // not, so px cannot be too small or too large.
    EXPECT_TRUE(fitsAt(label, px));
    EXPECT_FALSE(fitsAt(label, px + 1));
    EXPECT_LE(px, previous);  // a longer text is never drawn larger
    previous = px;
  }
  label.setText(QStringLiteral("0:00"));
  const int shortText = label.fittedPixelSize();
  label.setText(QStringLiteral("-12345:00"));
  const int longText = label.fittedPixelSize();
  EXPECT_LT(longText, shortText);
  label.resize(240, 40);  // a wider box lets the same text grow
  EXPECT_GT(label.fittedPixelSize(), longText);
  EXPECT_TRUE(fitsAt(label, label.fittedPixelSize()));
  EXPECT_FALSE(fitsAt(label, label.fittedPixelSize() + 1));
}

TEST(ButtonTest, ProgramClickIgnoresTheEnabledStateAMouseClickDoesNot) {
  QWidget window;
  auto* button = new TButton(&window);
  button->resize(60, 20);
  int clicks = 0;
  button->OnClick = [&] { ++clicks; };
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  button->setEnabled(false);
  // The program's own click reaches the handler although the button is disabled; the mouse click
  // after it leaves the count at 1.
  button->Click();
  EXPECT_EQ(clicks, 1);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  // The same mouse click now counts, which shows that it was the disabled state that stopped the
  // one before.
  button->setEnabled(true);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
}

TEST(MemoTest, LinesKeepTheirBlanksAndEmptyLines) {
  TMemo memo(nullptr);
  // Blanks at either end, an empty first line and a last line of blanks only: each would be lost
  // if the text were trimmed or empty parts skipped on the way in or out.
  const QStringList lines{"", "  eins ", "", "zwei  ", "   "};
  memo.setLines(lines);
  EXPECT_EQ(memo.lines(), lines);
}

// --- the composition builder -----------------------------------------------------------------

// clang-format off
constexpr ComponentRow kRows[] = {
  {Kind::Panel, "Box", "Root", 10, 20, 200, 100, clSilver, "", {}, 0},
  {Kind::Button, "Knopf", "Box", 5, 5, 60, 20, clNone, "Los", {}, NoTabStop},
  {Kind::Label, "Schrift", "Box", 5, 5, 0, 0, clNone, "Beschriftung", {clBlue, 15, fsBold}, 0},
  {Kind::Label, "Fuell", "Box", 70, 30, 100, 30, clNone, "1:00", {clRed, 20, fsBold}, Fill},
  {Kind::Edit, "Feld", "Box", 5, 60, 55, 21, clYellow, "5:00", {}, 0},
  {Kind::Memo, "Notiz", "Root", 10, 130, 200, 60, clNone, "erste\n  zweite ", {}, ReadOnly},
};
// The last field decides whether the hint pops up: with true the text becomes the tool tip, with
// false it is only kept in the property kHintTextProperty.
constexpr HintRow kHints[] = {
  {"Knopf", "Ein Tipp\nin zwei Zeilen", true},
  {"Feld", "Nur gemerkt", false},
};
// clang-format on

TEST(CompositionTest, BuildsTheRowsUnderTheirParentsWithTheirLook) {
  QWidget root;
  // Rows name their parent as text, so the root needs the very name that the Box and Notiz rows
  // give.
  root.setObjectName(QStringLiteral("Root"));
  const auto built = buildComposition(&root, kRows, kHints);
  auto* box = root.findChild<TPanel*>(QStringLiteral("Box"));
  auto* knopf = root.findChild<TButton*>(QStringLiteral("Knopf"));
  auto* schrift = root.findChild<TLabel*>(QStringLiteral("Schrift"));
  auto* fuell = root.findChild<TLabel*>(QStringLiteral("Fuell"));
  auto* feld = root.findChild<TEdit*>(QStringLiteral("Feld"));
  auto* notiz = root.findChild<TMemo*>(QStringLiteral("Notiz"));
  // Fatal, because the checks below dereference these pointers; a missing widget or one of another
  // type comes back as null.
  ASSERT_TRUE(box && knopf && schrift && fuell && feld && notiz);
  EXPECT_EQ(built.value(QStringLiteral("Fuell")), fuell);

  EXPECT_EQ(knopf->parentWidget(), box);
  EXPECT_EQ(notiz->parentWidget(), &root);
  EXPECT_EQ(box->geometry(), QRect(10, 20, 200, 100));
  EXPECT_EQ(fuell->geometry(), QRect(70, 30, 100, 30));

  // A label lies below every other child of its parent, even when listed after it.
  EXPECT_EQ(box->childAt(10, 10), knopf);
  // Qt keeps the child list in stacking order, lowest first, so a smaller index means further
  // down. Schrift is listed after Knopf in the rows and must still come before it here.
  const QList<QWidget*> stack = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  EXPECT_LT(stack.indexOf(schrift), stack.indexOf(knopf));
  EXPECT_LT(stack.indexOf(schrift), stack.indexOf(fuell));

  // A label without a size follows its text; a fill label keeps its box.
  EXPECT_TRUE(schrift->autoSizing());
  EXPECT_FALSE(schrift->fill());
  // At least the width of the text, since the label may add a margin of its own.
  EXPECT_GE(schrift->width(), QFontMetrics(schrift->font()).horizontalAdvance("Beschriftung"));
  EXPECT_EQ(schrift->font().pixelSize(), 15);
  EXPECT_TRUE(schrift->font().bold());
  EXPECT_EQ(fontColor(schrift), clBlue);
  EXPECT_TRUE(fuell->fill());
  // Longer than the "1:00" it was built with; a label that sizes itself would change its width
  // here.
  fuell->setText(QStringLiteral("123:45"));
  EXPECT_EQ(fuell->size(), QSize(100, 30));

  EXPECT_EQ(box->frameShape(), QFrame::Panel);
  EXPECT_EQ(box->frameShadow(), QFrame::Raised);
  EXPECT_EQ(box->lineWidth(), 1);
  EXPECT_EQ(color(box), clSilver);
  EXPECT_EQ(color(feld), clYellow);
  EXPECT_EQ(color(schrift), clNone);

  // Knopf carries NoTabStop and is left out of the Tab order; Feld has no flags and stays in it.
  EXPECT_FALSE(knopf->focusPolicy() & Qt::TabFocus);
  EXPECT_TRUE(feld->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(knopf->toolTip(), "Ein Tipp\nin zwei Zeilen");
  EXPECT_TRUE(feld->toolTip().isEmpty());
  EXPECT_EQ(feld->property(kHintTextProperty).toString(), "Nur gemerkt");
  EXPECT_EQ(feld->text(), "5:00");
  // The line break in the row's text splits it into two lines, and the blanks around "zweite"
  // survive.
  EXPECT_EQ(notiz->lines(), (QStringList{"erste", "  zweite "}));
  EXPECT_TRUE(notiz->isReadOnly());
}

// --- where a framed window is placed ----------------------------------------------------------

// The settings page's window (640 x 712) with a frame, asked for at the clock face's left and 20
// on a 1366 x 768 screen, beside the desktop's panels of 28 pixels: the frame's corner stays in
// the free part, the frame as far as it fits too; a panel on top or at the left never pushes it
// past the screen's edge.
TEST(FramePlacementTest, KeepsTheCornerFreeAndCutsWhatAPanelPushesOffTheScreen) {
  const QRect screen(0, 0, 1366, 768);
  // frame is what is asked for, area the part of the screen left free by panels, placed the
  // expected result. The screen defaults to 1366 x 768, so only the case on the second screen
  // names its own.
  struct Case {
    const char* desktop;
    QRect frame;
    QRect area;
    QRect placed;
    QRect screen = QRect(0, 0, 1366, 768);
  };
  // Moving comes first: with 740 free below, a frame 737 high goes up to 3, and at the right edge
  // 1366 - 642 gives 724. If it cannot fit, the corner stops at the area's edge. Only what a panel
  // pushes off the screen is cut: a height of 746 under a top panel becomes 768 - 28 = 740, while
  // 800, too tall anyway, loses just the panel's 28 and becomes 772.
  const Case cases[] = {
      {"no panel", QRect(503, 20, 642, 737), screen, QRect(503, 20, 642, 737)},
      {"no panel, a frame taller than the screen", QRect(503, 20, 650, 800), screen,
       QRect(503, 0, 650, 800)},
      {"panel below, the frame fits above it", QRect(503, 20, 642, 737), QRect(0, 0, 1366, 740),
       QRect(503, 3, 642, 737)},
      {"panel below, the frame reaches over it", QRect(503, 20, 650, 746), QRect(0, 0, 1366, 740),
       QRect(503, 0, 650, 746)},
      {"panel on top, the frame fits below it", QRect(503, 20, 642, 737), QRect(0, 28, 1366, 740),
       QRect(503, 28, 642, 737)},
      {"panel on top, the frame cut at the screen's edge", QRect(503, 20, 650, 746),
       QRect(0, 28, 1366, 740), QRect(503, 28, 650, 740)},
      {"panel on the left", QRect(10, 20, 642, 737), QRect(48, 0, 1318, 768),
       QRect(48, 20, 642, 737)},
      {"reaching past the right edge", QRect(1000, 20, 642, 737), screen, QRect(724, 20, 642, 737)},
      {"panel on the left, wider than the free part", QRect(0, 20, 1360, 737),
       QRect(48, 0, 1318, 768), QRect(48, 20, 1318, 737)},
      {"panel on top, a frame taller than the screen", QRect(503, 20, 650, 800),
       QRect(0, 28, 1366, 740), QRect(503, 28, 650, 772)},
      {"a second screen to the right, its panel on top", QRect(1400, 20, 642, 737),
       QRect(1366, 28, 1920, 1052), QRect(1400, 28, 642, 737), QRect(1366, 0, 1920, 1080)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desktop);
    EXPECT_EQ(frameInside(c.frame, c.area, c.screen), c.placed);
  }
}

}  // namespace
