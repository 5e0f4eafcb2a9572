// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <functional>

#include "correction/korrektur_dialog.h"
#include "options/options_dialog.h"
#include "support/clock_fixture.h"
#include "support/modal_script.h"
#include "support/notices.h"

// What a screen reader meets: the window's accessibility tree, walked from the window through
// every control that is not invisible.

namespace {
void walk(QAccessibleInterface* iface, QMap<QString, QAccessibleInterface*>& offered) {
  if (!iface || iface->state().invisible) return;
  if (const QObject* o = iface->object(); o && !o->objectName().isEmpty())
    offered.insert(o->objectName(), iface);
  for (int i = 0; i < iface->childCount(); ++i)
    walk(iface->child(i), offered);
}

// The controls offered to a screen reader, by object name.
QMap<QString, QAccessibleInterface*> offeredControls(QWidget* window) {
  QMap<QString, QAccessibleInterface*> offered;
  walk(QAccessible::queryAccessibleInterface(window), offered);
  return offered;
}

QString nameOf(const QMap<QString, QAccessibleInterface*>& offered, const QString& control) {
  const QAccessibleInterface* iface = offered.value(control);
  return iface ? iface->text(QAccessible::Name) : QStringLiteral("<not offered>");
}

// Controls of the panels that are parked while the clock face is shown.
const QStringList kParkedDuringAGame = {"Lb_Vorgabe1",
                                        "Ed_Zeit_erlaubt_Ph1",
                                        "Bt_Blitz_3",
                                        "Bt_Zeitvorgaben_Ende",
                                        "Pn_Info",
                                        "Bt_Info_Ende",
                                        "Pn_ZugRuecknahme",
                                        "Bt_Spiel_zuruecksetzen",
                                        "ListBo",
                                        "MM_Zeitvorgabe_weiss",
                                        "MM_Zeitvorgabe_schwarz",
                                        "Pn_Sanduhr"};

}  // namespace

class ScreenReader : public ClockTest {};

TEST_F(ScreenReader, TheClockFaceSaysWhatEachTimeIsAndWhoseItIs) {
  auto offered = offeredControls(&f());
  EXPECT_EQ(offered.value("Form2")->role(), QAccessible::Window);
  EXPECT_EQ(offered.value("Pn_Haupt")->role(), QAccessible::Grouping);
  EXPECT_EQ(nameOf(offered, "Lb_Rest_weiss_gross"), "Restzeit Weiß: 30:00");
  EXPECT_EQ(nameOf(offered, "Lb_Restzeit_weiss_klein"), "Restzeit Weiß: 30:00");
  EXPECT_EQ(nameOf(offered, "Lb_Rest_schwarz_gross"), "Restzeit Schwarz: 30:00");
  EXPECT_EQ(nameOf(offered, "Lb_Restzeit_schwarz_klein"), "Restzeit Schwarz: 30:00");
  EXPECT_EQ(nameOf(offered, "Lb_Spielzeit_aktuell_proZug_weiss"), "Zugzeit Weiß: 00:00");
  EXPECT_EQ(offered.value("Lb_Rest_weiss_gross")->text(QAccessible::Value), "30:00");
  EXPECT_EQ(nameOf(offered, "BtStart"), f().BtStart->text());
  EXPECT_EQ(nameOf(offered, "Bt_wechsel"), "Seiten wechseln [W]");
  for (const QString& parked : kParkedDuringAGame)
    EXPECT_FALSE(offered.contains(parked)) << parked.toStdString();

  // Once a clock runs, the start button names the side to move and its time counts down.
  move();
  tick(f().Time_gesamt);
  offered = offeredControls(&f());
  const bool white = s().Am_Zug == 1;
  EXPECT_EQ(nameOf(offered, "BtStart"),
            white ? "am Zug ist Weiß    -> weiter mit [Enter][Leertaste]"
                  : "am Zug ist Schwarz -> weiter mit [Enter][Leertaste]");
  EXPECT_EQ(nameOf(offered, white ? "Lb_Rest_weiss_gross" : "Lb_Rest_schwarz_gross"),
            white ? "Restzeit Weiß: 29:59" : "Restzeit Schwarz: 29:59");

  // The compact view offers the clock face alone.
  key(Qt::Key_Tab);
  offered = offeredControls(&f());
  for (const char* side : {"Pn_WeissBig_oben", "Pn_WeissBig_unten", "Pn_SchwarzBig_oben",
                           "Pn_SchwarzBig_unten", "L_weiss_ges1", "Lb_Rest_schwarz_gross"})
    EXPECT_FALSE(offered.contains(side)) << side;
  EXPECT_TRUE(offered.contains("Lb_Restzeit_weiss_klein"));
}

TEST_F(ScreenReader, SettingsFieldsAreNamedByPhaseAndRowAndPresetsByTheirLabels) {
  key(Qt::Key_Z);
  const auto offered = offeredControls(&f());
  const std::pair<const char*, const char*> fields[] = {
      {"Ed_Zuege__Vorgabe_Ph_1", "Phase 1: Züge"},
      {"Ed_Zeit_erlaubt_Ph1", "Phase 1: Zeit"},
      {"Ed_Inkrement_Ph_1", "Phase 1: Inkrement"},
      {"Ed_Zuege_Vorgabe_Ph_2", "Phase 2: Züge"},
      {"Ed_Zeit_erlaubt_Ph2", "Phase 2: Zeit"},
      {"Ed_Inkrement_Ph_2", "Phase 2: Inkrement"},
      {"Ed_Zuege_Vorgabe_Ph_3", "Phase 3: Züge"},
      {"Ed_Zeit_erlaubt_Ph3", "Phase 3: Zeit"},
      {"Ed_Inkrement_Ph_3", "Phase 3: Inkrement"},
      {"Ed_Zeit__pro_Einzelzug_vorgegeben", "Einzelzug: Zeitvorgabe"},
      {"Ed_Bronstein__Zeitvorgabe", "Bronstein-Bedenkzeit"},
      {"Ed_Sanduhr__Zeitvorgabe", "\"Sanduhr\" - Zeitkontingent"},
  };
  for (const auto& [field, name] : fields) {
    SCOPED_TRACE(field);
    EXPECT_EQ(nameOf(offered, field), QString::fromUtf8(name));
    EXPECT_EQ(offered.value(field)->text(QAccessible::Value), f().findChild<TEdit*>(field)->text());
  }
  EXPECT_EQ(nameOf(offered, "Bt_Zeitvorgaben_Ende"), "Daten übernehmen und Seite schließen");
  EXPECT_EQ(nameOf(offered, "Chk_Dat_Ph1"), "Übernahme der Restzeiten von Phase 1");

  // Each preset button is named by the label on its row.
  int presets = 0;
  for (const TButton* button : f().Lb_Vorgabe1->findChildren<TButton*>()) {
    if (button->text() != "*") continue;
    ++presets;
    const TLabel* beside = nullptr;
    for (const TLabel* label : button->parentWidget()->findChildren<TLabel*>())
      if (qAbs(label->y() - button->y()) <= 2) beside = label;
    ASSERT_NE(beside, nullptr) << button->objectName().toStdString();
    EXPECT_EQ(nameOf(offered, button->objectName()), beside->text())
        << button->objectName().toStdString();
  }
  EXPECT_EQ(presets, 17);

  // The clock face is parked meanwhile.
  for (const char* parked : {"Pn_Haupt", "BtStart", "Lb_Restzeit_weiss_klein", "Pn_WeissBig_unten"})
    EXPECT_FALSE(offered.contains(parked)) << parked;
}

namespace {
// The notices the window offers now, as a screen reader reviewing it would find them.
QStringList noticesOffered(QWidget* window) {
  QStringList notices;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
  for (int i = 0; i < iface->childCount(); ++i) {
    const QAccessibleInterface* child = iface->child(i);
    if (child->role() == QAccessible::Notification && !child->state().invisible)
      notices.append(child->text(QAccessible::Name));
  }
  return notices;
}

// What appeared in `after` that `before` did not hold, counting repeats.
QStringList added(const QStringList& before, QStringList after) {
  for (const QString& old : before)
    after.removeOne(old);
  return after;
}

// Every offered control lies at least partly inside the window.
void expectAllInsideTheWindow(QWidget* window,
                              const QMap<QString, QAccessibleInterface*>& offered) {
  const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
  for (auto it = offered.begin(); it != offered.end(); ++it)
    EXPECT_TRUE(it.value()->rect().intersects(area))
        << it.key().toStdString() << " lies outside the window";
}
}  // namespace

TEST_F(ScreenReader, OffersOnlyWhatIsSeenAndNeverTheRecordsBehindTheHistory) {
  // The settings page: the large clocks that lie beyond the narrower window are not offered.
  key(Qt::Key_Z);
  auto offered = offeredControls(&f());
  expectAllInsideTheWindow(&f(), offered);
  EXPECT_FALSE(offered.contains("Pn_SchwarzBig_unten"));
  click(f().Bt_Zeitvorgaben_Ende);

  move();
  move();
  offered = offeredControls(&f());
  expectAllInsideTheWindow(&f(), offered);
  for (const char* hidden : {"Ed_Rue", "ListBx", "ListBo"})
    EXPECT_FALSE(offered.contains(hidden)) << hidden;

  // The open take-back panel offers its history, still without the records below its edge.
  key(Qt::Key_R);
  offered = offeredControls(&f());
  expectAllInsideTheWindow(&f(), offered);
  EXPECT_TRUE(offered.contains("ListBo"));
  EXPECT_TRUE(offered.contains("Bt_Spiel_zuruecksetzen"));
  EXPECT_FALSE(offered.contains("Ed_Rue"));
  EXPECT_FALSE(offered.contains("ListBx"));
}

TEST_F(ScreenReader, AnnouncesEachWarningPauseUsedUpTimeAndPhaseOnceWhenItHappens) {
  settings({{f().Ed_Zeit__pro_Einzelzug_vorgegeben, "0:03"},
            {f().Ed_Zeit_erlaubt_Ph1, "0:10"},
            {f().Ed_Zuege__Vorgabe_Ph_1, "1"}});
  const struct {
    const char* what;
    std::function<void()> action;
    QStringList heard;
  } steps[] = {
      {"start", [&] { move(); }, {}},
      {"two seconds", [&] { think(2); }, {"Weiß: knappe Zeit, noch 0:09"}},
      {"the move limit", [&] { think(1); }, {"Weiss: Zeit pro Zug ist überschritten!"}},
      {"the warning stays", [&] { think(3); }, {}},
      {"pause", [&] { key(Qt::Key_P); }, {"Pause: die Uhren stehen"}},
      {"pause off", [&] { key(Qt::Key_P); }, {"Pause beendet: die Uhr läuft"}},
      {"the time runs out", [&] { think(4); }, {"Weiß: Zeit abgelaufen"}},
      {"and on below zero", [&] { think(5); }, {}},
      {"Black to move", [&] { move(); }, {}},
      {"Black's move ends phase 1", [&] { move(); }, {"Spielphase 2 beginnt"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const QStringList before = noticesOffered(&f());
    step.action();
    EXPECT_EQ(added(before, noticesOffered(&f())), step.heard);
  }
}

// The low-time mark (a tenth of the allowance, here 12 of 2:00) is told once per side as it is
// reached, by the rule the tones follow, with tones off.
TEST_F(ScreenReader, TheLowTimeMarkIsToldOncePerSide) {
  settings({{f().Ed_Zeit_erlaubt_Ph1, "2:00"}});
  ASSERT_FALSE(options().toene);
  move();
  think(120 - 13);
  heardNotices(&f());
  think(1);
  EXPECT_EQ(heardNotices(&f()), QStringList{"Weiß: knappe Zeit, noch 0:12"});
  think(2);
  move();
  EXPECT_EQ(heardNotices(&f()), QStringList{});
  think(120 - 12);
  EXPECT_EQ(heardNotices(&f()), QStringList{"Schwarz: knappe Zeit, noch 0:12"});
}

// A control is described in a sentence; its tooltip, a page of help for the mouse, stays.
TEST_F(ScreenReader, ControlsAreDescribedInASentence) {
  EXPECT_EQ(f().BtStart->accessibleDescription(), "Beenden Sie hier Ihren Zug.");
  EXPECT_GT(f().BtStart->toolTip().size(), 500);
  for (const QWidget* w : f().findChildren<QWidget*>()) {
    if (w->toolTip().isEmpty()) continue;
    const QString d = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w))
                          ->text(QAccessible::Description);
    EXPECT_LE(d.size(), 160) << w->objectName().toStdString() << ": " << d.toStdString();
    EXPECT_FALSE(d.isEmpty()) << w->objectName().toStdString();
  }
}

TEST_F(ScreenReader, TheTitleSummaryWarningsAndPanelsReadAsWords) {
  settings({{f().Ed_Zeit__pro_Einzelzug_vorgegeben, "0:01"}});
  move();
  think(1);
  const auto offered = offeredControls(&f());
  EXPECT_EQ(nameOf(offered, "Lb_Titel"), "Zugwacht");
  EXPECT_EQ(nameOf(offered, "Lb_Zt_Ph1"), "Phase 1, Zeit: 30:00");
  EXPECT_EQ(nameOf(offered, "Lb_Zue_Ph1"), "Phase 1, Züge: 40");
  EXPECT_EQ(nameOf(offered, "Lb_Zue_Ph2"), "Phase 2, Züge: 20");

  // The per-move warning is text to read, not a field to edit.
  const QAccessibleInterface* warning = offered.value("MM_Zeitvorgabe_weiss");
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->role(), QAccessible::StaticText);
  EXPECT_EQ(warning->text(QAccessible::Name), "Weiss: Zeit pro Zug ist überschritten!");
  EXPECT_FALSE(warning->state().editable);
  EXPECT_TRUE(warning->state().readOnly);

  for (auto it = offered.begin(); it != offered.end(); ++it) {
    if (it.value()->role() != QAccessible::Grouping) continue;
    EXPECT_FALSE(it.value()->text(QAccessible::Name).isEmpty()) << it.key().toStdString();
  }
}

namespace {
// How often the list's current line or selection changed, as a screen reader would be told.
struct ListChanges {
  explicit ListChanges(TListBox* list) {
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged,
                     [this] { ++current; });
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged,
                     [this] { ++selection; });
  }
  int current = 0;
  int selection = 0;
};
}  // namespace

// A new game starts in phase 1 again without announcing it, nor the end of a pause, on or not:
// its clocks stand; the next game's phase 2 is news again.
TEST_F(ScreenReader, ANewGameAnnouncesNeitherAnEarlierPhaseNorAPauseEnding) {
  settings({{f().Ed_Zuege__Vorgabe_Ph_1, "1"}});
  for (int game = 1; game <= 2; ++game) {
    SCOPED_TRACE(game);
    move();
    EXPECT_EQ(heardNotices(&f()), QStringList{});  // phase 1 is no news
    move();
    move();
    EXPECT_EQ(heardNotices(&f()), QStringList{"Spielphase 2 beginnt"});
    if (game == 2) {  // a new game in a pause ends the pause, but no clock runs on
      key(Qt::Key_P);
      EXPECT_EQ(heardNotices(&f()), QStringList{"Pause: die Uhren stehen"});
    }
    BoxAnswers answers({QMessageBox::Yes});
    key(Qt::Key_N);
    windowManagerReturnsFocus();
    ASSERT_EQ(answers.seen(), 1);
    ASSERT_EQ(s().Spielphase, 1);
    EXPECT_EQ(heardNotices(&f()), QStringList{});
  }
}

// The records behind the history are never offered and tell a screen reader nothing, with the
// panel parked or open; the parked history list changes neither its current line nor its
// selection at a press: both are set when the panel opens.
TEST_F(ScreenReader, TheRecordsAndTheParkedHistoryTellNothing) {
  ListChanges changes(f().ListBo);
  for (bool open : {false, true}) {
    SCOPED_TRACE(open ? "panel open" : "panel parked");
    if (open) key(Qt::Key_R);
    for (QWidget* records :
         {static_cast<QWidget*>(f().Ed_Rue), static_cast<QWidget*>(f().ListBx)}) {
      SCOPED_TRACE(records->objectName().toStdString());
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(records);
      ASSERT_NE(iface, nullptr);
      EXPECT_TRUE(iface->state().invisible);
      EXPECT_EQ(iface->textInterface(), nullptr);
      EXPECT_EQ(iface->childCount(), 0);
      EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty());
      EXPECT_FALSE(offeredControls(&f()).contains(records->objectName()));
    }
    if (open) break;
    move();
    move();
    move();
    EXPECT_EQ(changes.current, 0);
    EXPECT_EQ(changes.selection, 0);
  }
  EXPECT_EQ(f().ListBo->currentRow(), 2);
  EXPECT_TRUE(f().ListBo->item(2)->isSelected());
}

// No text is read twice: a value label is read with its caption, and the caption not again.
TEST_F(ScreenReader, NoCaptionIsReadTwice) {
  move();
  think(65);
  const auto offered = offeredControls(&f());
  EXPECT_EQ(nameOf(offered, "Lb_maxzug"), "Züge in dieser 1. Spielphase: 40");
  EXPECT_EQ(nameOf(offered, "Lb_Zuege_gross"), "Zug: 1");
  EXPECT_EQ(nameOf(offered, "Lb_Spieldauer_gesamt_gross"), "Spieldauer: 1:05");
  EXPECT_EQ(nameOf(offered, "Lb_ZeitproZug_Wert"),
            "Zeit pro Zug: " + f().Lb_ZeitproZug_Wert->text());
  // Read one after the other as a screen reader reviews the window, no name repeats the text
  // of the label before it.
  QStringList names;
  for (QAccessibleInterface* iface : offered)
    if (iface->role() == QAccessible::StaticText) names.append(iface->text(QAccessible::Name));
  for (const QString& a : names)
    for (const QString& b : names) {
      const QString shown = QString(a).remove(QLatin1Char(':')).simplified();
      if (shown.isEmpty() || shown == QString(b).remove(QLatin1Char(':')).simplified()) continue;
      EXPECT_FALSE(b.startsWith(shown + QLatin1Char(':')))
          << a.toStdString() << " / " << b.toStdString();
    }
}

// A settings field is read whole at any offset a screen reader asks for: its text is one run.
TEST_F(ScreenReader, SettingsFieldsAreReadWhole) {
  key(Qt::Key_Z);
  for (TEdit* field :
       {f().Ed_Zuege__Vorgabe_Ph_1, f().Ed_Zeit_erlaubt_Ph1, f().Ed_Inkrement_Ph_1}) {
    SCOPED_TRACE(field->objectName().toStdString());
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(field)->textInterface();
    ASSERT_NE(text, nullptr);
    const QString value = field->text();
    ASSERT_EQ(text->characterCount(), value.size());
    EXPECT_EQ(text->text(0, text->characterCount()), value);
    for (int offset = 0; offset <= value.size(); ++offset) {
      int start = -1;
      int end = -1;
      text->attributes(offset, &start, &end);
      EXPECT_EQ(start, 0) << offset;
      EXPECT_EQ(end, value.size()) << offset;
      EXPECT_EQ(text->textAtOffset(qMin(offset, int(value.size()) - 1), QAccessible::LineBoundary,
                                   &start, &end),
                value)
          << offset;
    }
    text->setCursorPosition(1);
    EXPECT_EQ(field->cursorPosition(), 1);
    EXPECT_EQ(text->cursorPosition(), 1);
  }

  // A screen reader's user may write a field through it, as the keyboard does.
  QAccessibleInterface* moves = QAccessible::queryAccessibleInterface(f().Ed_Zuege__Vorgabe_Ph_1);
  moves->editableTextInterface()->replaceText(0, moves->textInterface()->characterCount(), "35");
  EXPECT_EQ(f().Ed_Zuege__Vorgabe_Ph_1->text(), "35");
  EXPECT_EQ(moves->text(QAccessible::Value), "35");
  EXPECT_TRUE(moves->state().editable);
}

// When a dialog closes, the focus is on a control (the start button where the one that had it
// went with its panel), and the clock face's labels belong to their groups instead of being
// loose text that a screen reader reads out whenever the focus enters a group.
TEST_F(ScreenReader, AfterADialogTheFocusIsOnAControlAndTheFaceIsNotReadAgain) {
  move();
  move();
  key(Qt::Key_R);
  f().Bt_Spiel_zuruecksetzen->setFocus(Qt::OtherFocusReason);
  {
    BoxAnswers answers({QMessageBox::Ok});
    key(Qt::Key_Backspace);
    windowManagerReturnsFocus();
    ASSERT_EQ(answers.seen(), 1);
  }
  EXPECT_EQ(QApplication::focusWidget(), f().BtStart);

  // A focus that stays where it was is not moved.
  f().Bt_Pause->setFocus(Qt::OtherFocusReason);
  {
    BoxAnswers answers({QMessageBox::No});
    key(Qt::Key_N);
    windowManagerReturnsFocus();
    ASSERT_EQ(answers.seen(), 1);
  }
  EXPECT_EQ(QApplication::focusWidget(), f().Bt_Pause);

  const auto offered = offeredControls(&f());
  int faceLabels = 0;
  for (auto it = offered.begin(); it != offered.end(); ++it) {
    const QObject* o = it.value()->object();
    if (it.value()->role() != QAccessible::StaticText ||
        !f().Pn_Haupt->isAncestorOf(static_cast<const QWidget*>(o)))
      continue;
    ++faceLabels;
    const auto groups = it.value()->relations(QAccessible::Label);
    ASSERT_EQ(groups.size(), 1) << it.key().toStdString();
    EXPECT_EQ(groups[0].first->object(), static_cast<const QWidget*>(o)->parentWidget());
  }
  EXPECT_GT(faceLabels, 20);
}

namespace {
// The text a screen reader meets below PAGE (labels and memos) that labels nothing: it is read
// out whenever the focus enters a group around it.
QStringList looseText(QWidget* page) {
  QStringList loose;
  QMap<QString, QAccessibleInterface*> below;
  walk(QAccessible::queryAccessibleInterface(page), below);
  for (QAccessibleInterface* iface : below) {
    if (iface->role() != QAccessible::StaticText) continue;
    const auto groups = iface->relations(QAccessible::Label);
    if (groups.size() != 1 || groups[0].first->object() != iface->object()->parent())
      loose.append(iface->object()->objectName() + ": " + iface->text(QAccessible::Name));
  }
  return loose;
}
}  // namespace

// Opening the settings page tells its name, the group of the focused field and the field; its
// titles, captions and help belong to their groups instead of being read out before the field.
// With Black's own fields too, whose descriptions are a sentence as well.
TEST_F(ScreenReader, TheSettingsPageTellsItsNameAndTheFocusedFieldNotEveryLabel) {
  for (const bool odds : {false, true}) {
    SCOPED_TRACE(odds ? "with Black's own control" : "one control for both");
    setOption(&Options::zeitJeSpieler, odds);
    key(Qt::Key_Z);
    ASSERT_EQ(QApplication::focusWidget(), f().Ed_Zuege__Vorgabe_Ph_1);
    QStringList around;
    for (QWidget* w = f().Ed_Zuege__Vorgabe_Ph_1; w != &f(); w = w->parentWidget())
      around.prepend(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name));
    EXPECT_EQ(around, QStringList({"Zeitvorgaben", "Spielphase 1", "Phase 1: Züge"}));

    const QStringList loose = looseText(f().Lb_Vorgabe1);
    EXPECT_TRUE(loose.isEmpty()) << loose.join(" | ").toStdString();
    int fields = 0;
    for (TEdit* field : f().Lb_Vorgabe1->findChildren<TEdit*>()) {
      const QString d =
          QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description);
      EXPECT_LE(d.size(), 160) << field->objectName().toStdString() << ": " << d.toStdString();
      ++fields;
    }
    EXPECT_EQ(fields, odds ? 18 : 12);
    click(f().Bt_Zeitvorgaben_Ende);
  }
}

// In the options dialog each explanation is its box's description and labels the box, so that
// opening the dialog does not read every explanation before the first box. The correction
// dialog's fields are read whole, as the settings fields are.
TEST_F(ScreenReader, DialogsReadTheFocusedControlAndItsFieldsWhole) {
  {
    ModalScript<Dlg_Optionen> options([](Dlg_Optionen& d) {
      const QList<QCheckBox*> boxes = d.findChildren<QCheckBox*>();
      ASSERT_FALSE(boxes.isEmpty());
      for (QCheckBox* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        QWidget* line = d.findChild<QWidget*>(box->objectName() + "_Erklaerung");
        ASSERT_NE(line, nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(line);
        const auto labelled = iface->relations(QAccessible::Label);
        ASSERT_EQ(labelled.size(), 1);
        EXPECT_EQ(labelled[0].first->object(), box);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
                  iface->text(QAccessible::Name));
      }
      d.reject();
    });
    key(Qt::Key_O);
    windowManagerReturnsFocus();
    ASSERT_EQ(options.opened(), 1);
  }

  setOption(&Options::korrektur, true);
  move();
  think(2);
  key(Qt::Key_P);
  ModalScript<KorrekturDialog> correction([](KorrekturDialog& d) {
    for (QLineEdit* field : d.findChildren<QLineEdit*>()) {
      SCOPED_TRACE(field->objectName().toStdString());
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
      QAccessibleTextInterface* text = iface->textInterface();
      ASSERT_NE(text, nullptr);
      const QString value = field->text();
      ASSERT_FALSE(value.isEmpty());
      EXPECT_EQ(iface->text(QAccessible::Value), value);
      int start = -1;
      int end = -1;
      text->attributes(int(value.size()) - 1, &start, &end);
      EXPECT_EQ(start, 0);
      EXPECT_EQ(end, value.size());
    }
    d.reject();
  });
  key(Qt::Key_K);
  windowManagerReturnsFocus();
  EXPECT_EQ(correction.opened(), 1);
}
