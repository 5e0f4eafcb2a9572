// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <functional>

#include "support/clock_fixture.h"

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
      {"two seconds", [&] { think(2); }, {}},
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
