// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleInterface>
#include <QMap>
#include <QObject>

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
