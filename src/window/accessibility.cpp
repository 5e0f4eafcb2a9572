// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "window/announcements.h"

namespace {

enum class Naming {
  Fixed,      // the name as given
  FromLabel,  // the text of the named label beside it
  Shows,      // "what: " and the label's current text, read when asked
};

struct NameRow {
  const char* component;
  Naming naming;
  const char* text;
};

// clang-format off
constexpr NameRow kNames[] = {
  // panels
  {"Pn_Haupt", Naming::Fixed, "Schachuhr"},
  {"Pn_Weiss_Mitte", Naming::Fixed, "Weiß"},
  {"Pn_Schwarz_Mitte", Naming::Fixed, "Schwarz"},
  {"Pn_WeissBig_oben", Naming::Fixed, "Weiß: verbrauchte Zeit"},
  {"Pn_WeissBig_unten", Naming::Fixed, "Weiß: Restzeit"},
  {"Pn_SchwarzBig_oben", Naming::Fixed, "Schwarz: verbrauchte Zeit"},
  {"Pn_SchwarzBig_unten", Naming::Fixed, "Schwarz: Restzeit"},
  {"Pn_Vorgabe_Anzeige", Naming::Fixed, "Zeitvorgaben der Partie"},
  {"Pn_Sanduhr", Naming::Fixed, "Sanduhr-Modus"},
  {"Pn_buttns", Naming::Fixed, "Bedienung"},
  {"Pn_Info", Naming::Fixed, "Info"},
  {"Pn_ZugRuecknahme", Naming::Fixed, "Zugrücknahme"},
  {"Lb_Vorgabe1", Naming::Fixed, "Zeitvorgaben"},
  {"Panel2", Naming::Fixed, "Spielphase 1"},
  {"Panel3", Naming::Fixed, "Spielphase 2"},
  {"Panel4", Naming::Fixed, "Spielphase 3"},
  {"Panel7", Naming::Fixed, "Weitere Spielmodi und Einstellungen"},
  {"Pn_Spielvorgaben1", Naming::Fixed, "Vorbereitete Spielmodi"},
  {"Pn_Spielvorgaben2", Naming::Fixed, "Vorbereitete Spielmodi"},
  {"Pn_Spielvorgaben3", Naming::Fixed, "Vorbereitete Spielmodi"},
  {"Pn_Rahmen_Warnstufen_Ende", Naming::Fixed, "Zeitvorgaben übernehmen"},
  {"PN_Programmtests", Naming::Fixed, "Hilfe"},
  {"Pn_Titelfeld", Naming::Fixed, "Titel"},
  {"Pn_Spieldauer_gesamt_gross", Naming::Fixed, "Zug und Spieldauer"},
  {"Pn_gelb", Naming::Fixed, "Uhren"},
  {"Pn_W", Naming::Fixed, "Zuganzeige Weiß"},
  {"Pn_S", Naming::Fixed, "Zuganzeige Schwarz"},
  {"Pn_Bronstein", Naming::Fixed, "Bronstein-Bedenkzeit"},
  {"Pn_Pause", Naming::Fixed, "Pausenanzeige"},

  // the title, whose letters stand apart on the screen
  {"Lb_Titel", Naming::Fixed, "Zugwacht"},

  // what the clock shows
  {"Lb_Rest_weiss_gross", Naming::Shows, "Restzeit Weiß"},
  {"Lb_Restzeit_weiss_klein", Naming::Shows, "Restzeit Weiß"},
  {"Lb_Rest_schwarz_gross", Naming::Shows, "Restzeit Schwarz"},
  {"Lb_Restzeit_schwarz_klein", Naming::Shows, "Restzeit Schwarz"},
  {"Lb_Spielzeit_aktuell_proZug_weiss", Naming::Shows, "Zugzeit Weiß"},
  {"Lb_Spielzeit_aktuell_proZug_schwarz", Naming::Shows, "Zugzeit Schwarz"},
  {"L_weiss_ges1", Naming::Shows, "Verbrauchte Zeit Weiß"},
  {"L_weiss_ges2", Naming::Shows, "Verbrauchte Zeit Weiß"},
  {"L_schwa_ges1", Naming::Shows, "Verbrauchte Zeit Schwarz"},
  {"L_schw_ges2", Naming::Shows, "Verbrauchte Zeit Schwarz"},
  {"Lb_akt_Gesamtzeit_PH_weiss_mitte", Naming::Shows, "Gesamtzeit Weiß"},
  {"Lb_akt_Gesamtzeit_PH_weiss_links", Naming::Shows, "Gesamtzeit Weiß"},
  {"Lb_akt_Gesamtzeit_PH_schwarz_mitte", Naming::Shows, "Gesamtzeit Schwarz"},
  {"Lb_akt_Gesamtzeit_PH_schwarz_rechts", Naming::Shows, "Gesamtzeit Schwarz"},
  {"Lb_Zuege_weiss", Naming::Shows, "Züge Weiß"},
  {"Lb_Zuege_schwarz", Naming::Shows, "Züge Schwarz"},
  {"Lb_Zuege_gross", Naming::Shows, "Zug"},
  {"Lb_Spieldauer_gesamt_gross", Naming::Shows, "Spieldauer"},
  {"Lb_Bronstein_zaehlen", Naming::Shows, "Bronstein-Pause"},

  // the summary of the time controls: each value by its column and row
  {"Lb_Zue_Ph1", Naming::Shows, "Phase 1, Züge"},
  {"Lb_Zt_Ph1", Naming::Shows, "Phase 1, Zeit"},
  {"Lb_Ink_Ph1", Naming::Shows, "Phase 1, Inkrement"},
  {"Lb_Zue_Ph2", Naming::Shows, "Phase 2, Züge"},
  {"Lb_Zt_Ph2", Naming::Shows, "Phase 2, Zeit"},
  {"Lb_Ink_Ph2", Naming::Shows, "Phase 2, Inkrement"},
  {"Lb_R_Ph2", Naming::Shows, "Phase 2, Restzeitübernahme"},
  {"Lb_Zue_Ph3", Naming::Shows, "Phase 3, Züge"},
  {"Lb_Zt_Ph3", Naming::Shows, "Phase 3, Zeit"},
  {"Lb_Ink_Ph3", Naming::Shows, "Phase 3, Inkrement"},
  {"Lb_R_Ph3", Naming::Shows, "Phase 3, Restzeitübernahme"},
  {"Lb_Bronstein_Zeit", Naming::Shows, "Bronstein-Bedenkzeit"},
  {"Lb_maxzug", Naming::Shows, "Züge in dieser Spielphase"},
  {"Lb_ZeitproZug_Wert", Naming::Shows, "Zeit pro Zug"},

  // buttons whose caption is only a key
  {"Bt_wechsel", Naming::Fixed, "Seiten wechseln [W]"},
  {"Bt_Zugruecknahme", Naming::Fixed, "Zugrücknahme [R]"},
  {"Bt_Screen", Naming::Fixed, "Ansicht wechseln [TAB]"},

  // settings fields: the column of their phase and the row
  {"Ed_Zuege__Vorgabe_Ph_1", Naming::Fixed, "Phase 1: Züge"},
  {"Ed_Zeit_erlaubt_Ph1", Naming::Fixed, "Phase 1: Zeit"},
  {"Ed_Inkrement_Ph_1", Naming::Fixed, "Phase 1: Inkrement"},
  {"Ed_Zuege_Vorgabe_Ph_2", Naming::Fixed, "Phase 2: Züge"},
  {"Ed_Zeit_erlaubt_Ph2", Naming::Fixed, "Phase 2: Zeit"},
  {"Ed_Inkrement_Ph_2", Naming::Fixed, "Phase 2: Inkrement"},
  {"Ed_Zuege_Vorgabe_Ph_3", Naming::Fixed, "Phase 3: Züge"},
  {"Ed_Zeit_erlaubt_Ph3", Naming::Fixed, "Phase 3: Zeit"},
  {"Ed_Inkrement_Ph_3", Naming::Fixed, "Phase 3: Inkrement"},
  {"Ed_Zeit__pro_Einzelzug_vorgegeben", Naming::FromLabel, "Label49"},
  {"Ed_Bronstein__Zeitvorgabe", Naming::FromLabel, "Label51"},
  {"Ed_Sanduhr__Zeitvorgabe", Naming::FromLabel, "Label50"},

  // ready-made time controls
  {"Bt_Zugzeit_2Min", Naming::FromLabel, "Label42"},
  {"Bt_Zugzeit_5Min", Naming::FromLabel, "Label43"},
  {"Bt_ohne_Zeitdruck", Naming::FromLabel, "Label44"},
  {"Bt_Fischer_lang", Naming::FromLabel, "Label30"},
  {"Bt_Fischer_neu", Naming::FromLabel, "Label31"},
  {"Bt_90_plus15", Naming::FromLabel, "Label35"},
  {"Bt_100_plus30", Naming::FromLabel, "Label32"},
  {"Bt_120_60_30", Naming::FromLabel, "Label36"},
  {"Bt_120_60_30_15Sek", Naming::FromLabel, "Label37"},
  {"Bt_Vorgabe7", Naming::FromLabel, "Label38"},
  {"Bt_Fischer_kurz", Naming::FromLabel, "Label39"},
  {"Bt_Blitz_3", Naming::FromLabel, "Label40"},
  {"Bt_Blitz_25", Naming::FromLabel, "Label41"},
  {"Bt_Zuege_sonst", Naming::FromLabel, "Label52"},
  {"Bt_Bronstein", Naming::FromLabel, "Label45"},
  {"Bt_Sanduhr_Vorgabe", Naming::FromLabel, "Label54"},
  {"Bt_Sanduhr_und_Bronstein", Naming::FromLabel, "Label58"},
};
// clang-format on

// What a label that shows a value stands for; read by its accessible interface when asked.
constexpr const char kShowsProperty[] = "accessibleShows";

// Controls that lie below the take-back panel's edge and are never seen: they hold the records
// behind the history lines. Nothing of them is offered, whatever the panel's size.
bool neverOffered(const QObject* o) {
  const QString& name = o->objectName();
  return name == QLatin1String("Ed_Rue") || name == QLatin1String("ListBx");
}

// Whether a screen reader meets a child widget: not parked or hidden, not one of the controls
// above, and at least partly inside its parent's area.
bool offered(const QWidget* w) {
  return !w->isWindow() && !w->isHidden() && !neverOffered(w) && !w->inherits("QFocusFrame") &&
         w->geometry().intersects(w->parentWidget()->rect());
}

// The panels and the window offer the children that are seen, and nothing else: Qt would offer
// every child and call one lying beside its parent's edge showing. The window adds its
// announcer (announcements.h) at the end.
class ContainerAccessible final : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

  int childCount() const override { return int(children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QObject*> list = children();
    if (index < 0 || index >= list.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(list.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? int(children().indexOf(child->object())) : -1;
  }

 private:
  QList<QObject*> children() const {
    QList<QObject*> list;
    for (QObject* o : widget()->children()) {
      const auto* w = qobject_cast<const QWidget*>(o);
      if (w && offered(w)) list.append(o);
    }
    if (widget()->isWindow()) list.append(announcersOf(widget()));
    return list;
  }
};

// Parts of the window that a screen reader never meets. They raise no events either: an
// interface without text gives the bridge nothing to send when their text changes.
class NotOfferedAccessible final : public QAccessibleWidget {
 public:
  explicit NotOfferedAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::NoRole) {}

  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = true;
    return s;
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
};

// A memo shows text to be read, never to be edited: the warnings of the clock face. Read as
// its text on one line, or by its name where it has one.
class MemoAccessible final : public QAccessibleWidget {
 public:
  explicit MemoAccessible(QPlainTextEdit* memo)
      : QAccessibleWidget(memo, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    return static_cast<const QPlainTextEdit*>(widget())->toPlainText().simplified();
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = false;
    s.readOnly = true;
    s.focusable = false;
    return s;
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
};

// Every label of the clock: a label that shows a value is read as what it shows and its
// current text, any other as its text. Computed when asked, so that a changing time costs
// nothing while no screen reader listens; QLabel itself announces each change of its text.
class ClockLabelAccessible final : public QAccessibleWidget {
 public:
  explicit ClockLabelAccessible(QLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    const auto* label = static_cast<const QLabel*>(widget());
    const QString what = label->property(kShowsProperty).toString();
    if (t == QAccessible::Value && !what.isEmpty()) return label->text();
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    if (!label->accessibleName().isEmpty()) return label->accessibleName();
    const QString shown = label->text();
    if (what.isEmpty()) return shown;
    return shown.isEmpty() ? what : what + QStringLiteral(": ") + shown;
  }
};

QAccessibleInterface* clockAccessibleFactory(const QString& className, QObject* object) {
  if (QAccessibleInterface* announcer = announcementAccessible(object)) return announcer;
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  if (className == QLatin1String("TForm2")) return new ContainerAccessible(w, QAccessible::Window);
  if (className == QLatin1String("TPanel"))
    return new ContainerAccessible(w, QAccessible::Grouping);
  if (className == QLatin1String("TLabel"))
    return new ClockLabelAccessible(static_cast<QLabel*>(w));
  if (className == QLatin1String("TMemo"))
    return new MemoAccessible(static_cast<QPlainTextEdit*>(w));
  if ((className == QLatin1String("TEdit") || className == QLatin1String("TListBox")) &&
      neverOffered(w))
    return new NotOfferedAccessible(w);
  return nullptr;
}

QString labelText(const QHash<QString, QWidget*>& components, const char* labelName) {
  const auto* label = qobject_cast<const QLabel*>(components.value(QLatin1String(labelName)));
  Q_ASSERT_X(label, labelName, "label missing from the composition");
  return label ? label->text() : QString();
}
}  // namespace

void installScreenReaderSupport() {
  static const bool installed = [] {
    QAccessible::installFactory(clockAccessibleFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

void nameForScreenReaders(const QHash<QString, QWidget*>& components) {
  for (const NameRow& row : kNames) {
    QWidget* w = components.value(QLatin1String(row.component));
    Q_ASSERT_X(w, row.component, "component missing from the composition");
    if (!w) continue;
    switch (row.naming) {
      case Naming::Fixed:
        w->setAccessibleName(QString::fromUtf8(row.text));
        break;
      case Naming::FromLabel:
        w->setAccessibleName(labelText(components, row.text));
        break;
      case Naming::Shows:
        w->setProperty(kShowsProperty, QString::fromUtf8(row.text));
        break;
    }
  }
}
