// SPDX-License-Identifier: GPL-3.0-or-later
// The clock window as built and as a player meets it after start-up: its components, tooltips,
// fill labels and panels, the mouse on panels and on the bare surface, the info panel, the two
// ways of ending the program, and a conversion failure that must not end it. Also the hidden
// test window.

#include <QApplication>
#include <QImage>
#include <QSet>
#include <functional>

#include "app/clock.h"
#include "app/startup.h"
#include "support/clock_fixture.h"
#include "testaids/unit_test.h"
#include "toolkit/colors.h"
#include "toolkit/compose.h"
#include "toolkit/screen.h"
#include "window/unit_Schach2.h"

namespace {

// A component seen two ways: by its object name and by the pointer the window holds. Comparing the
// two catches a name that was given to the wrong object.
struct Component {
  QString name;
  QObject* member;                          // what TForm2 (or TForm1) reaches it by
  std::function<bool(QObject*)> ofItsKind;  // the component's class
};

// The list macros are expanded with a local entry macro, so name, member and class come from one
// entry. An entry (TPanel, Pn_Vorgabe_Anzeige) gives the string "Pn_Vorgabe_Anzeige", the pointer
// f.Pn_Vorgabe_Anzeige and a cast to TPanel. Timer entries carry a name only, as their class is
// fixed to TTimer. qobject_cast also accepts subclasses of the listed class.
std::vector<Component> form2Components(TForm2& f) {
  return {
#define ZW_ENTRY(Type, Name) \
  {QStringLiteral(#Name), f.Name, [](QObject* o) { return qobject_cast<Type*>(o) != nullptr; }},
      ZW_FORM2_COMPONENTS(ZW_ENTRY)
#undef ZW_ENTRY
#define ZW_TIMER_ENTRY(Name) \
  {QStringLiteral(#Name), f.Name, [](QObject* o) { return qobject_cast<TTimer*>(o) != nullptr; }},
          ZW_FORM2_TIMERS(ZW_TIMER_ENTRY)
#undef ZW_TIMER_ENTRY
  };
}

std::vector<Component> form1Components(TForm1& f) {
  return {
#define ZW_ENTRY(Type, Name) \
  {QStringLiteral(#Name), f.Name, [](QObject* o) { return qobject_cast<Type*>(o) != nullptr; }},
      ZW_FORM1_COMPONENTS(ZW_ENTRY)
#undef ZW_ENTRY
  };
}

// Each component exists exactly once under its name, is the one its window reaches it by and
// is of its kind; no other object of the window carries a name of ours, none a name twice.
void expectEveryComponentOnceUnderItsName(QWidget& window,
                                          const std::vector<Component>& components) {
  // Filled in the first pass with the names that were found, then compared with the names the
  // second pass counts.
  QSet<QString> expected;
  for (const Component& c : components) {
    SCOPED_TRACE(c.name.toStdString());
    // findChildren searches all levels, so a component nested in a panel is found as well as a
    // direct child.
    const QList<QObject*> found = window.findChildren<QObject*>(c.name);
    // front() below needs a non-empty list. A failed ASSERT returns from this helper only; the
    // calling test goes on.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.front(), c.member);
    EXPECT_TRUE(c.ofItsKind(found.front()));
    expected.insert(c.name);
  }
  // The second pass goes the other way, from the objects to the names, and so finds named objects
  // that no list mentions.
  QHash<QString, int> seen;
  for (const QObject* o : window.findChildren<QObject*>()) {
    // Unnamed objects and the children Qt creates for itself, whose names start with "qt_", are
    // not components and would spoil the comparison.
    const QString name = o->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) ++seen[name];
  }
  for (auto it = seen.cbegin(); it != seen.cend(); ++it)
    EXPECT_EQ(it.value(), 1) << it.key().toStdString();
  const QList<QString> names = seen.keys();
  // Set equality works in both directions: a component missing from the window and an extra named
  // object both fail here.
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()), expected);
}

// A set makes the comparisons independent of the order in which findChildren returns the widgets.
QSet<QString> namesOf(const QList<QWidget*>& widgets) {
  QSet<QString> names;
  for (const QWidget* w : widgets)
    names.insert(w->objectName());
  return names;
}

// Runs the application's event loop until the program ends it. A loop the program does not end
// is ended after ten seconds with 99, so that the test fails instead of hanging.
int runUntilTheProgramEnds() {
  // Being local, the guard is gone once the loop returns, so a late timeout cannot end the loop of
  // a later test. The 99 passed to exit() becomes the result of exec(), which the tests tell apart
  // from a regular 0.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(99); });
  guard.start(10000);
  return QApplication::exec();
}

// --- the window as designed, before its first activation --------------------------------------

TEST(Form2Design, EveryComponentAndTimerOnceUnderItsName) {
  TForm2 f;
  expectEveryComponentOnceUnderItsName(f, form2Components(f));
  // findChildren would also return a timer nested deeper; this asks for the window itself as
  // parent, so that each timer is destroyed with it.
  for (TTimer* t : f.findChildren<TTimer*>())
    EXPECT_EQ(t->parent(), &f) << t->objectName().toStdString();
}

// The window is only constructed here, neither shown nor activated, so these are the values its
// construction leaves.
TEST(Form2Design, CaptionSizeAndTimersAsCreated) {
  TForm2 f;
  EXPECT_EQ(f.windowTitle(), "Zugwacht");
  EXPECT_EQ(f.geometry(), QRect(399, 67, 888, 774));
  EXPECT_EQ(toQColor(f.FormColor()), QColor(0x29, 0x0F, 0x0F));
  const struct {
    TTimer* timer;
    bool running;
    int interval;
  } timers[] = {
      {f.Time_gesamt, true, 1000},      {f.Timer_rot_Zugpause, true, 5000},
      {f.Timer_zug, true, 1000},        {f.Timer_Zugfolge, false, 1050},
      {f.Timer_Bronstein, false, 1000},
  };
  for (const auto& t : timers) {
    SCOPED_TRACE(t.timer->objectName().toStdString());
    EXPECT_EQ(t.timer->Enabled(), t.running);
    EXPECT_EQ(t.timer->Interval(), t.interval);
    // Qt's default coarse timers may be off by five per cent, up to 50 ms on a 1000 ms interval,
    // which is too much for a chess clock.
    EXPECT_EQ(t.timer->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(t.timer->isSingleShot());
  }
}

TEST(Form2Design, PanelsHaveARaisedBorderAndOnlyTheBronsteinTitleHasALabelColour) {
  TForm2 f;
  for (const TPanel* p : f.findChildren<TPanel*>()) {
    SCOPED_TRACE(p->objectName().toStdString());
    EXPECT_EQ(p->frameShape(), QFrame::Panel);
    EXPECT_EQ(p->frameShadow(), QFrame::Raised);
    EXPECT_EQ(p->lineWidth(), 1);
  }
  QList<QWidget*> coloured;
  for (TLabel* l : f.findChildren<TLabel*>())
    if (color(l) != clNone) coloured.append(l);
  EXPECT_EQ(namesOf(coloured), QSet<QString>{"Lb_PH_4"});
  EXPECT_EQ(toQColor(color(f.Lb_PH_4)), QColor(0x97, 0xD2, 0x97));
}

TEST(Form2Design, InfoMemoHoldsItsTwentyFourLines) {
  TForm2 f;
  const QStringList lines = f.Mm_Info->lines();
  ASSERT_EQ(lines.size(), 24);
  const struct {
    int line;
    const char* text;
  } exact[] = {
      {1, ""},
      {2, "       Zugwacht"},
      {3, ""},
      {4, "        Einfache Schachuhr      (Version: 9.8.3)"},
      {7, "          "},
      {11, ""},
      {13, "           "},
      {14, "          \"Zugwacht\" liegt sowohl in einer \"Windows\""},
      {15, "          als auch in einer \"Linux\"-Version vor."},
      {17, ""},
      {18, "          Viel Spaß!!"},
      {19, "          Das Zugwacht-Team, Berlin"},
      {20, "          Lizenz: GPL-3.0-or-later"},
      {21, ""},
      {22, "          Über Ihre konstruktive und wohlwollende Kritik"},
      {23, "          würde ich mich sehr freuen!  ... und erst recht,"},
      {24, "          wenn Ihnen \"Zugwacht\" gefällt!         "},
  };
  for (const auto& e : exact)
    EXPECT_EQ(lines[e.line - 1], QString::fromUtf8(e.text)) << "line " << e.line;
  for (int line : {5, 6, 8, 9, 10})
    EXPECT_EQ(lines[line - 1], QString(9, u' ')) << "line " << line;
  EXPECT_EQ(lines[11], QString(10, u' '));
  for (int line : {16, 19, 20}) {
    EXPECT_TRUE(lines[line - 1].startsWith(QString(10, u' '))) << "line " << line;
    EXPECT_FALSE(lines[line - 1].trimmed().isEmpty()) << "line " << line;
  }
}

// --- the window after start-up ---------------------------------------------------------------

using Foundation = ClockTest;

TEST_F(Foundation, TooltipsExactlyOnTheHintedComponents) {
  QList<QWidget*> withTooltip;
  // findChildren leaves out the window itself, so its own tooltip is checked separately below.
  for (QWidget* w : f().findChildren<QWidget*>())
    if (!w->toolTip().isEmpty()) withTooltip.append(w);
  EXPECT_TRUE(f().toolTip().isEmpty());
  EXPECT_EQ(
      namesOf(withTooltip),
      (QSet<QString>{"Bt_wechsel", "Bt_Zugruecknahme", "Label4", "Pn_Bronstein", "Lb_PH_4",
                     "Pn_Sanduhr", "BtStart", "Bt_Neues_Spiel", "Bt_Pause", "Bt_Ende", "Bt_Screen",
                     "Bt_Zeitvorgaben", "Bt_Info", "Ed_Inkrement_Ph_1", "Ed_Inkrement_Ph_2",
                     "Ed_Inkrement_Ph_3", "Ed_Zeit__pro_Einzelzug_vorgegeben",
                     "Ed_Bronstein__Zeitvorgabe", "Ed_Sanduhr__Zeitvorgabe"}));
  EXPECT_EQ(f().Bt_Info->toolTip(), "Kleine Info über \"Zugwacht\"");
  EXPECT_EQ(f().Lb_PH_4->toolTip(), f().Pn_Bronstein->toolTip());
  EXPECT_TRUE(f().BtStart->toolTip().contains("anstoßen. \nIn der Hektik"));

  // The phase-time fields keep their hint text without showing it.
  const struct {
    TEdit* field;
    const char* ordinal;
  } phaseFields[] = {{f().Ed_Zeit_erlaubt_Ph1, "erste"},
                     {f().Ed_Zeit_erlaubt_Ph2, "zweite"},
                     {f().Ed_Zeit_erlaubt_Ph3, "dritte"}};
  // These three fields are absent from the tooltip set above; their text is kept in a dynamic
  // property instead, and only the ordinal word in it differs.
  for (const auto& p : phaseFields) {
    SCOPED_TRACE(p.field->objectName().toStdString());
    const QString hint = p.field->property(kHintTextProperty).toString();
    EXPECT_TRUE(hint.startsWith("Jedes Spiel kann in drei Phasen unterteilt werden.\n"));
    EXPECT_TRUE(hint.contains(QStringLiteral("Zeit für die %1 Spielphase.\n").arg(p.ordinal)));
  }
}

// The longest text a time can take: the most negative 32-bit number of seconds.
const QString kLongest = QStringLiteral("-35791394:08");

// Measures the text in the label's own font at PX pixels. Width and height must both fit, and a
// text exactly as large as the label still counts as fitting.
bool fitsAt(const TLabel& label, const QString& text, int px) {
  QFont font = label.font();
  font.setPixelSize(px);
  const QFontMetrics fm(font);
  return fm.horizontalAdvance(text) <= label.width() && fm.height() <= label.height();
}

// The extreme text is 35791394 minutes and 8 seconds below zero: 35791394 * 60 + 8 = 2147483648
// seconds. No 32-bit time needs more room for its minutes.
TEST_F(Foundation, FillLabelsKeepTheirBoxAndDrawEveryTextAsLargeAsFits) {
  QList<QWidget*> fillLabels;
  for (TLabel* l : f().findChildren<TLabel*>())
    if (l->fill()) fillLabels.append(l);
  EXPECT_EQ(
      namesOf(fillLabels),
      (QSet<QString>{"Lb_Spieldauer_gesamt_gross", "L_weiss_ges1", "L_schwa_ges1",
                     "Lb_Rest_weiss_gross", "Lb_Rest_schwarz_gross",
                     "Lb_akt_Gesamtzeit_PH_weiss_links", "Lb_akt_Gesamtzeit_PH_schwarz_rechts"}));
  // The list stores QWidget pointers for namesOf, but only TLabel objects were put in, so the
  // static_cast is valid.
  for (QWidget* w : fillLabels) {
    auto* label = static_cast<TLabel*>(w);
    SCOPED_TRACE(label->objectName().toStdString());
    const QSize box = label->size();
    // Its text after start-up, then texts from short to long.
    const QString texts[] = {label->text(), "0:00", ":-(", "999:59", "-12345:00", kLongest};
    // Holds one size per text in the order of the array: index 1 is "0:00", 3 is "999:59", 4 is
    // "-12345:00" and 5 the extreme text.
    QList<int> fitted;
    for (const QString& text : texts) {
      SCOPED_TRACE(text.toStdString());
      label->setText(text);
      EXPECT_EQ(label->size(), box);
      const int px = label->fittedPixelSize();
      // The chosen size must fit and the next larger one must not, which together prove that it is
      // the largest possible. The box is checked first because a label growing with its text would
      // make any size fit.
      EXPECT_TRUE(fitsAt(*label, text, px));
      EXPECT_FALSE(fitsAt(*label, text, px + 1));
      fitted.append(px);
    }
    // The start-up text at index 0 and ":-(" at index 2 are left out, as they have no fixed place
    // in an order by length.
    EXPECT_GE(fitted[1], fitted[3]);  // a longer time is never drawn larger
    EXPECT_GE(fitted[3], fitted[4]);
    EXPECT_GE(fitted[4], fitted[5]);
  }
  // On the large clocks the longest time is drawn smaller than a short one.
  for (TLabel* label : {f().L_weiss_ges1, f().Lb_Rest_weiss_gross}) {
    // The short text is measured before and after the long one: the size must recover and not stay
    // at the smaller value.
    label->setText("0:00");
    const int shortText = label->fittedPixelSize();
    label->setText(kLongest);
    EXPECT_LT(label->fittedPixelSize(), shortText) << label->objectName().toStdString();
    label->setText("0:00");
    EXPECT_EQ(label->fittedPixelSize(), shortText) << label->objectName().toStdString();
  }
}

TEST_F(Foundation, LabelsWithoutColourShowTheirPanelThroughAlsoAfterItChanges) {
  TPanel* panel = f().Pn_Vorgabe_Anzeige;
  // Between "Zeit" and ":" the label shows only blanks; the Bronstein title's top right corner
  // holds no glyph.
  const QPoint blank = f().Label25->geometry().center();
  // topRight() of a QRect is still inside it (x is left + width - 1), so the pixel belongs to the
  // label and not to the panel beside it.
  const QPoint ownBackground = f().Lb_PH_4->geometry().topRight();
  const QColor bronstein(0x97, 0xD2, 0x97);

  QImage shot = panel->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(blank)), toQColor(clMoneyGreen));
  EXPECT_EQ(QColor(shot.pixel(ownBackground)), bronstein);

  // Only the panel is recoloured. The blank spot of the label without colour must follow it, while
  // the title with its own colour must not.
  setColor(panel, clTeal);
  shot = panel->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(blank)), toQColor(clTeal));
  EXPECT_EQ(QColor(shot.pixel(ownBackground)), bronstein);
}

// A mouse press where the window shows the widget, delivered through the window as the
// platform delivers it.
void pressAt(TForm2& f, QWidget* target, QPoint local, Qt::MouseButton button) {
  // childAt works in window coordinates, so the local point is mapped first. The check makes sure
  // that the press reaches TARGET and not a widget lying over it; if it fails, no click is sent.
  const QPoint at = target->mapTo(&f, local);
  ASSERT_EQ(f.childAt(at), target) << target->objectName().toStdString() << " is covered";
  QTest::mouseClick(f.windowHandle(), button, Qt::NoModifier, at);
}

TEST_F(Foundation, PressesOnPanelsAndLabelsDoNotSwitchTheMove) {
  const struct {
    QWidget* target;
    QPoint local;
  } cases[] = {
      {f().Pn_Haupt, {3, 3}},
      {f().Pn_Titelfeld, {3, 3}},
      {f().Pn_gelb, {3, 3}},
      {f().Pn_Weiss_Mitte, {130, 3}},
      {f().Pn_WeissBig_oben, {3, 3}},
      {f().Pn_SchwarzBig_unten, {3, 3}},
      {f().Lb_Titel, {3, 3}},
      {f().Label15, {3, 3}},
      {f().Lb_Rest_weiss_gross, {5, 5}},
      {f().L_weiss_ges1, {5, 5}},
      {f().L_schwa_ges1, {5, 5}},
  };
  for (const auto& c : cases) {
    // No press may change the state, so all cases can share one window: Am_Zug stays 0 and the
    // list stays empty throughout. The first press that switches the move makes the checks after
    // it fail too.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
      SCOPED_TRACE(c.target->objectName().toStdString());
      pressAt(f(), c.target, c.local, button);
      EXPECT_EQ(s().Am_Zug, 0);
      EXPECT_EQ(f().ListBx->count(), 0);
    }
  }
}

struct SurfaceCase {
  Qt::MouseButton button;
  bool switches;
};

// ClockTest already brings the gtest Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class SurfacePress : public ClockTest, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(SurfacePress, LeftOrRightOnTheBareWindowSwitchesOthersDoNot) {
  const QPoint bare(5, 5);
  // A null result means that no child lies under the point, so the press goes to the window's own
  // surface.
  ASSERT_EQ(f().childAt(bare), nullptr);
  QTest::mouseClick(f().windowHandle(), GetParam().button, Qt::NoModifier, bare);
  EXPECT_EQ(s().Am_Zug, GetParam().switches ? 1 : 0);
  EXPECT_EQ(f().ListBx->count(), GetParam().switches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SurfacePress,
                         ::testing::Values(SurfaceCase{Qt::LeftButton, true},
                                           SurfaceCase{Qt::RightButton, true},
                                           SurfaceCase{Qt::MiddleButton, false},
                                           SurfaceCase{Qt::BackButton, false}));

TEST_F(Foundation, InfoPanelOpensOverTheClockFaceAndClosesWithSchliessen) {
  const QPoint face = f().Pn_Haupt->pos();
  const QSize infoSize = f().Pn_Info->size();
  const QPoint middle = f().Pn_Haupt->geometry().center();

  QTest::mouseClick(f().Bt_Info, Qt::LeftButton);
  EXPECT_EQ(f().Pn_Info->pos(), face);
  EXPECT_EQ(f().Pn_Info->size(), infoSize);
  // Position alone does not show what is on top. childAt returns the widget that is visible at the
  // point, so this proves that the info panel covers the clock face.
  EXPECT_TRUE(f().Pn_Info->isAncestorOf(f().childAt(middle)));
  const QPoint closeButton = f().Bt_Info_Ende->mapTo(&f(), f().Bt_Info_Ende->rect().center());
  EXPECT_EQ(f().childAt(closeButton), f().Bt_Info_Ende);  // above the memo
  EXPECT_EQ(f().Bt_Info_Ende->text(), "Schließen");

  // A scroll area takes its mouse events on the viewport, and childAt finds that widget there, so
  // the viewport is the target and not the memo.
  pressAt(f(), f().Mm_Info->viewport(), {20, 20}, Qt::LeftButton);  // reading is no move
  EXPECT_EQ(s().Am_Zug, 0);

  QTest::mouseClick(f().Bt_Info_Ende, Qt::LeftButton);
  // A closed panel is recognised by its parking position, not by being hidden; the other tests
  // compare the same x.
  EXPECT_EQ(f().Pn_Info->x(), leftOf(ParkingPlace::Pn_Info));
  EXPECT_EQ(f().Pn_Haupt->pos(), face);
  EXPECT_TRUE(f().Pn_Haupt->isAncestorOf(f().childAt(middle)));
}

TEST_F(Foundation, ClocksRunOnWhileTheInfoPanelIsOpen) {
  key(Qt::Key_Space);
  ASSERT_TRUE(f().Time_gesamt->isActive());
  QTest::mouseClick(f().Bt_Info, Qt::LeftButton);
  EXPECT_TRUE(f().Time_gesamt->isActive());
  EXPECT_TRUE(f().Timer_zug->isActive());
  // The value is read just before the tick and compared with itself plus one, so the test does not
  // depend on how much time has been counted so far.
  const std::int32_t used = s().Gesamt_weiss;
  tick(f().Time_gesamt);
  EXPECT_EQ(s().Gesamt_weiss, used + 1);
  QTest::mouseClick(f().Bt_Info_Ende, Qt::LeftButton);
  EXPECT_TRUE(f().Time_gesamt->isActive());
  EXPECT_EQ(s().Am_Zug, 1);
}

TEST_F(Foundation, CompactViewAndNewGameCloseTheInfoPanel) {
  QTest::mouseClick(f().Bt_Info, Qt::LeftButton);
  // Without this check the test could pass although the panel had never opened, since it would
  // still be in its parking place.
  ASSERT_NE(f().Pn_Info->x(), leftOf(ParkingPlace::Pn_Info));
  key(Qt::Key_Tab);
  EXPECT_EQ(f().Pn_Info->x(), leftOf(ParkingPlace::Pn_Info));

  QTest::mouseClick(f().Bt_Info, Qt::LeftButton);
  ASSERT_EQ(f().Pn_Info->pos(), f().Pn_Haupt->pos());
  // The answers must be in place before the key press: the question box runs its own event loop
  // and holds up the call until it is answered.
  BoxAnswers answers({QMessageBox::Yes});
  key(Qt::Key_N);
  ASSERT_EQ(answers.seen(), 1);
  EXPECT_EQ(f().Pn_Info->x(), leftOf(ParkingPlace::Pn_Info));
}

// --- ending the program ----------------------------------------------------------------------

TEST_F(Foundation, EndQuestionAnsweredNoLeavesTheGameRunning) {
  key(Qt::Key_Space);
  const std::function<void()> routes[] = {
      [this] { QTest::mouseClick(f().Bt_Ende, Qt::LeftButton); },
      [this] { key(Qt::Key_Escape); },
  };
  for (const auto& route : routes) {
    // A new object for each route, so that texts() and titles() hold only the question of that
    // route.
    BoxAnswers answers({QMessageBox::No});
    route();
    EXPECT_EQ(answers.texts(), QStringList{"Wollen Sie das Programm beenden?"});
    EXPECT_EQ(answers.titles(), QStringList{"Sicherheitsabfrage"});
    EXPECT_TRUE(f().isVisible());
    EXPECT_TRUE(f().Time_gesamt->isActive());
    EXPECT_EQ(s().Am_Zug, 1);
  }
}

TEST_F(Foundation, EndQuestionAnsweredYesEndsTheEventLoopWithoutTheCloseQuestion) {
  BoxAnswers answers({QMessageBox::Yes});
  // The click is queued and runs inside the loop started below. Called directly it would come too
  // early, because ending an event loop that has not started has no effect.
  QTimer::singleShot(0, f().Bt_Ende, [this] { QTest::mouseClick(f().Bt_Ende, Qt::LeftButton); });
  EXPECT_EQ(runUntilTheProgramEnds(), 0);
  // Exactly one text: the question "Wirklich beenden?" of the close box must not follow.
  EXPECT_EQ(answers.texts(), QStringList{"Wollen Sie das Programm beenden?"});
}

TEST_F(Foundation, CloseBoxAnsweredNoKeepsTheWindowAndTheGame) {
  key(Qt::Key_Space);
  BoxAnswers answers({QMessageBox::No});
  // close() returns false when the window refuses the close event.
  EXPECT_FALSE(f().close());
  EXPECT_EQ(answers.texts(), QStringList{"Wirklich beenden?"});
  EXPECT_TRUE(f().isVisible());
  EXPECT_TRUE(f().Time_gesamt->isActive());
  EXPECT_EQ(s().Am_Zug, 1);
}

// Text pasted into a settings field that is no number: the new game that reads it ends with the
// general error report, and the clock goes on as before.
TEST_F(Foundation, ConversionFailureIsReportedAndTheProgramGoesOn) {
  key(Qt::Key_Space);
  f().Ed_Zeit_erlaubt_Ph1->setText("ab:30");
  // Answers are given in order: Yes to the new-game question, then Ok to the error report. The
  // report names "ab", the part before the colon, not the whole field text.
  BoxAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
  QTest::mouseClick(f().Bt_Neues_Spiel, Qt::LeftButton);
  EXPECT_EQ(answers.texts(), (QStringList{"Wollen Sie ein neues Spiel vorbereiten?",
                                          "\"ab\" is an invalid integer"}));
  EXPECT_TRUE(f().isVisible());
  EXPECT_TRUE(f().Time_gesamt->isActive());
  const std::int32_t used = s().Gesamt_weiss;
  tick(f().Time_gesamt);
  EXPECT_EQ(s().Gesamt_weiss, used + 1);
  // With this tick before the second press, the press hands the move over and Am_Zug goes from 1
  // to 2: the failed new game has not blocked the clock.
  tick(f().Timer_rot_Zugpause);
  key(Qt::Key_Space);
  EXPECT_EQ(s().Am_Zug, 2);
}

// --- start-up --------------------------------------------------------------------------------

TEST(StartUp, ClockIsShownAndActiveWhileTheTestWindowStaysHidden) {
  EXPECT_EQ(QApplication::applicationName(), "Zugwacht");
  Windows windows;
  ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.clock->window()));
  EXPECT_EQ(QApplication::activeWindow(), &windows.clock->window());
  EXPECT_EQ(windows.clock->window().windowTitle(), "Zugwacht");
  EXPECT_FALSE(windows.Form1->isVisible());
  EXPECT_EQ(windows.Form1->windowTitle(), "Form1");
}

namespace {
// What the clock looks like at the moment it is first shown.
class FirstShow final : public QObject {
 public:
  // A filter on the application sees the events of every object before the object itself does. It
  // must therefore exist before the window is created, and it is removed again in the destructor.
  FirstShow() { qApp->installEventFilter(this); }
  ~FirstShow() override { qApp->removeEventFilter(this); }
  QImage image;
  QRect geometry;
  QString whiteRemaining;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* f = qobject_cast<TForm2*>(watched);
    // The null image marks that nothing has been recorded yet, so later show events do not
    // overwrite the first picture.
    if (f && e->type() == QEvent::Show && image.isNull()) {
      image = f->grab().toImage();
      geometry = f->geometry();
      whiteRemaining = f->Lb_Rest_weiss_gross->text();
    }
    // False lets every event go on to its receiver; the filter only watches.
    return false;
  }
};
}  // namespace

// The clock is shown for the first time already in the view its first activation lays out:
// full-screen, with the times of the settings, pixel for pixel what it shows once active.
TEST(StartUp, FirstShownInTheViewItsActivationLeaves) {
  // Declared before the windows, so that it is already listening when the clock is first shown.
  FirstShow first;
  Windows windows;
  TForm2& f = windows.clock->window();
  ASSERT_FALSE(first.image.isNull());
  EXPECT_EQ(first.geometry.size(), ScreenSize());
  EXPECT_EQ(first.whiteRemaining, "30:00");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  EXPECT_EQ(f.S().Weiss_links, 1);
  EXPECT_EQ(f.size(), first.geometry.size());
  EXPECT_EQ(f.grab().toImage(), first.image);
}

// A player may press before the window system reports the window active: that first activation
// does not reset the game the press has started.
TEST(StartUp, APressBeforeTheFirstActivationKeepsTheClockRunning) {
  Windows windows;
  TForm2& f = windows.clock->window();
  // Makes sure the case under test exists: if the window were already active, the press would not
  // come before the first activation.
  ASSERT_FALSE(f.isActiveWindow());
  QTest::keyClick(&f, Qt::Key_Space);
  ASSERT_EQ(f.S().Am_Zug, 1);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  EXPECT_TRUE(f.Time_gesamt->isActive());
  EXPECT_TRUE(f.Timer_zug->isActive());
  // A reset would show here as Am_Zug 0, the value the test of the returning focus below expects.
  EXPECT_EQ(f.S().Am_Zug, 1);
  EXPECT_EQ(f.S().Zugnummer, 1);
}

// The focus coming back from the developer's test window runs the activation again: the
// settings are read anew and the game is reset.
TEST(StartUp, ReturnFromTheTestWindowReadsTheSettingsAndResets) {
  Windows windows;
  TForm2& f = windows.clock->window();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QTest::keyClick(&f, Qt::Key_Space);
  ASSERT_EQ(f.S().Am_Zug, 1);
  // Changing the field does not touch the running game; the new value counts once the activation
  // reads it: 90 * 60 = 5400 seconds.
  f.Ed_Zeit_erlaubt_Ph1->setText("90:00");
  windows.Form1->show();
  windows.Form1->activateWindow();
  // The test window must really have the focus before the clock asks for it back; otherwise the
  // clock would never lose it and no second activation would follow.
  ASSERT_TRUE(QTest::qWaitForWindowActive(windows.Form1.get()));
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  EXPECT_EQ(f.S().Zeit_Ph1, 5400);
  EXPECT_EQ(f.S().Am_Zug, 0);
  EXPECT_FALSE(f.Time_gesamt->isActive());
  EXPECT_EQ(f.Lb_Rest_weiss_gross->text(), "90:00");
  windows.Form1->hide();
}

// The hidden test window does not keep the program alive once the clock is closed.
TEST(StartUp, ClosingTheClockWithYesEndsTheProgram) {
  Windows windows;
  ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.clock->window()));
  BoxAnswers answers({QMessageBox::Yes});
  // The lambda may hold WINDOWS by reference because it runs in the event loop below, while the
  // object still exists.
  QTimer::singleShot(0, &windows.clock->window(), [&] { windows.clock->window().close(); });
  // A loop kept alive by the hidden test window would be ended by the guard and return 99.
  EXPECT_EQ(runUntilTheProgramEnds(), 0);
  EXPECT_EQ(answers.texts(), QStringList{"Wirklich beenden?"});
  EXPECT_FALSE(windows.clock->window().isVisible());
  EXPECT_FALSE(windows.Form1->isVisible());
}

// --- the test window -------------------------------------------------------------------------

TEST(TestWindow, EveryComponentOnceUnderItsName) {
  TForm1 f;
  expectEveryComponentOnceUnderItsName(f, form1Components(f));
}

TEST(TestWindow, TimeConversionOfTheDesignText) {
  TForm1 f;
  f.Button2->click();
  // 130 * 60 + 36 = 7836 seconds; the input field then shows the same time converted back.
  EXPECT_EQ(f.Ed_Integer->text(), "7836");
  EXPECT_EQ(f.Eingabe->text(), "130:36");
}

TEST(TestWindow, FixedWidthFields) {
  TForm1 f;
  f.Bt_int_str->click();
  // The number is padded on the left to a fixed width: ten characters with "-", five with "+".
  EXPECT_EQ(f.Edit6->text(), "--------12");
  EXPECT_EQ(f.Edit5->text(), "+++12");

  f.Bt_Listbx_Test->click();
  f.Edit3->setText("ABCDEFGHIJKL");
  f.Bt_Listbx_Test->click();
  // Edit3 is brought to ten characters: "Edit3" gets five blanks in front, while the twelve
  // letters lose their first two and keep "CDEFGHIJKL". "Edit4" appears unpadded with its five.
  const QStringList expected{"**     Edit3**Edit4**", "**CDEFGHIJKL**Edit4**"};
  ASSERT_EQ(f.ListBx->count(), 2);
  ASSERT_EQ(f.ComboBox1->count(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f.ListBx->line(i), expected[i]);
    EXPECT_EQ(f.ComboBox1->itemText(i), expected[i]);
  }
  f.Bt_Clear->click();
  EXPECT_EQ(f.ListBx->count(), 0);
  // Clearing empties the list box only; the combo box keeps its two entries.
  EXPECT_EQ(f.ComboBox1->count(), 2);
}

TEST(TestWindow, SecondColonFailsWithTheConversionReportAndNoColonMessage) {
  TForm1 f;
  f.Eingabe->setText("1:2:3");
  BoxAnswers answers({QMessageBox::Ok});
  f.Button2->click();
  // The text is split at the first colon, so "2:3" is left as the seconds and cannot be converted.
  // The single entry also shows that no second message appears.
  EXPECT_EQ(answers.texts(), QStringList{"\"2:3\" is an invalid integer"});
  // The result field still holds its initial text, because the failure comes before anything is
  // written to it.
  EXPECT_EQ(f.Ed_Integer->text(), "Ed_Integer");
  EXPECT_EQ(f.Eingabe->text(), "1:2:3");
}

}  // namespace
