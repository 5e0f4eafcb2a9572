// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QWidget>

#include "toolkit/compose.h"
#include "toolkit/explanation.h"
#include "window/announcements.h"

namespace {

enum class Naming {
  Fixed,      // the name as given
  FromLabel,  // the text of the named label beside it
  Shows,      // "what: " and the label's current text, read when asked
  Captioned,  // like Shows, "what" being the current text of the named caption label beside
              // it, which is then read only as part of this name, never twice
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
  {"Lb_Zuege_gross", Naming::Captioned, "Lb_Zuege_bisher1"},
  {"Lb_Spieldauer_gesamt_gross", Naming::Captioned, "Lb_Zuege_bisher2"},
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
  {"Lb_maxzug", Naming::Captioned, "Lb_Spielphaseanzeige"},
  {"Lb_ZeitproZug_Wert", Naming::Captioned, "Lb_ZeitproZug"},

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
// The caption label beside a value label, and on the caption the mark that it is read only
// with that value.
constexpr const char kCaptionProperty[] = "accessibleCaption";
constexpr const char kCaptionOfProperty[] = "accessibleCaptionOf";
// On the clock face and the settings page: every label and memo below says something about the
// group it stands in.
constexpr const char kLabelsTheirGroupsProperty[] = "accessibleLabelsTheirGroups";

// What a value label shows: its caption's current text without the colon, or the fixed words.
QString shownWhat(const QLabel* label) {
  if (const auto* caption =
          qobject_cast<const QLabel*>(label->property(kCaptionProperty).value<QObject*>())) {
    QString what = caption->text().trimmed();
    if (what.endsWith(QLatin1Char(':'))) what.chop(1);
    return what.trimmed();
  }
  return label->property(kShowsProperty).toString();
}

// Controls the composition marks as never seen (the records behind the history lines, below
// the take-back panel's edge): nothing of them is offered, whatever the panel's size.
bool neverOffered(const QObject* o) {
  return o->property(kNeverOfferedProperty).toBool();
}

// Whether a screen reader meets a child widget: not parked or hidden, not one of the controls
// above, and at least partly inside its parent's area.
bool offered(const QWidget* w) {
  return !w->isWindow() && !w->isHidden() && !neverOffered(w) &&
         !w->property(kCaptionOfProperty).toBool() && !w->inherits("QFocusFrame") &&
         w->geometry().intersects(w->parentWidget()->rect());
}

// Whether W stands on the clock face or the settings page, where text belongs to its group.
bool labelsItsGroup(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (p->property(kLabelsTheirGroupsProperty).toBool()) return true;
  return false;
}

// A label or memo on the clock face or the settings page labels its group. Read with the group
// when the group is reviewed, but not as loose text: a screen reader reads every loose label of
// each group the focus enters, and would read the whole face at each return of the focus (after
// a dialog) and the whole settings page with all its help before its first field.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> withGroupLabel(
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> list, const QWidget* w,
    QAccessible::Relation match) {
  if ((match & QAccessible::Label) && labelsItsGroup(w))
    if (QAccessibleInterface* group = QAccessible::queryAccessibleInterface(w->parentWidget()))
      list.append({group, QAccessible::Label});
  return list;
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

// A memo shows text to be read, never to be edited: the warnings of the clock face and the help
// of the settings page. Read as its text on one line, or by its name where it has one.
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
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return withGroupLabel(QAccessibleWidget::relations(match), widget(), match);
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
};

// The explanation beneath a control, read as its text. It is the control's description and
// names the control as its label: a screen reader reads every loose label of a dialog when the
// dialog opens, and would read all the explanations of a dialog before its first control.
class ExplanationAccessible final : public QAccessibleWidget {
 public:
  explicit ExplanationAccessible(Explanation* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const Explanation*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto list = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label)
      if (QWidget* explained = static_cast<const Explanation*>(widget())->explained())
        list.append({QAccessible::queryAccessibleInterface(explained), QAccessible::Label});
    return list;
  }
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
    const QString what = shownWhat(label);
    if (t == QAccessible::Value && !what.isEmpty()) return label->text();
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    if (!label->accessibleName().isEmpty()) return label->accessibleName();
    const QString shown = label->text();
    if (what.isEmpty()) return shown;
    return shown.isEmpty() ? what : what + QStringLiteral(": ") + shown;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return withGroupLabel(QAccessibleWidget::relations(match), widget(), match);
  }
};

// A field (the settings page's and a dialog's), read as Qt reads a line edit, but with its text
// attributes running over the whole text: Qt's own line edit answers each offset with an empty
// run, and a screen reader that speaks a field run by run (Orca splits it by language) then
// leaves out its last character ("4" for 40, "30:0" for 30:00). What it reads is what the field
// shows, never a hidden text.
class FieldAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
 public:
  explicit FieldAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return edit()->displayText();
    // Also for fields made after the window, whose tooltips are pages of help as well.
    if (t == QAccessible::Description && edit()->accessibleDescription().isEmpty())
      return shortDescription(edit()->toolTip());
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value)
      edit()->setText(text);
    else
      QAccessibleWidget::setText(t, text);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = edit()->isReadOnly();
    s.editable = !edit()->isReadOnly();
    s.selectableText = true;
    return s;
  }

  // The text interface: one line, one run of plain text.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    const int count = characterCount();
    *startOffset = offset < 0 || offset > count ? offset : 0;
    *endOffset = offset < 0 || offset > count ? offset : count;
    return QString();
  }
  QString text(int startOffset, int endOffset) const override {
    return edit()->displayText().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return int(edit()->displayText().size()); }
  int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
  int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (index != 0 || !edit()->hasSelectedText()) return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
  }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int index) override {
    if (index == 0) edit()->deselect();
  }
  void setSelection(int, int startOffset, int endOffset) override {
    edit()->setSelection(startOffset, endOffset - startOffset);
  }
  // Where a character stands, measured from the text's left edge in the field.
  QRect characterRect(int offset) const override {
    const QLineEdit* e = edit();
    if (offset < 0 || offset >= characterCount()) return QRect();
    const QFontMetrics fm = e->fontMetrics();
    const QRect area = e->contentsRect().marginsRemoved(e->textMargins());
    const int x = area.left() + 2 + fm.horizontalAdvance(e->displayText().left(offset));
    const QRect r(x, area.top() + (area.height() - fm.height()) / 2,
                  fm.horizontalAdvance(e->displayText().at(offset)), fm.height());
    return QRect(e->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int endIndex) override { edit()->setCursorPosition(endIndex); }

  // The editable text interface.
  void deleteText(int startOffset, int endOffset) override {
    replaceText(startOffset, endOffset, QString());
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    QString t = edit()->text();
    t.replace(startOffset, endOffset - startOffset, text);
    edit()->setText(t);
  }

 private:
  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* clockAccessibleFactory(const QString& className, QObject* object) {
  if (QAccessibleInterface* announcer = announcementAccessible(object)) return announcer;
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  if (neverOffered(w)) return new NotOfferedAccessible(w);
  if (className == QLatin1String("TForm2")) return new ContainerAccessible(w, QAccessible::Window);
  if (className == QLatin1String("TPanel"))
    return new ContainerAccessible(w, QAccessible::Grouping);
  if (className == QLatin1String("TLabel"))
    return new ClockLabelAccessible(static_cast<QLabel*>(w));
  if (className == QLatin1String("TMemo"))
    return new MemoAccessible(static_cast<QPlainTextEdit*>(w));
  if (className == QLatin1String("TEdit") || className == QLatin1String("QLineEdit"))
    return new FieldAccessible(static_cast<QLineEdit*>(w));
  if (className == QLatin1String("Explanation"))
    return new ExplanationAccessible(static_cast<Explanation*>(w));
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

// The first sentence of a tooltip's first paragraph, its lines joined: a screen reader reads a
// control's description each time the control gets the focus, and the tooltips are pages of
// help for the mouse.
QString shortDescription(const QString& toolTip) {
  const QString paragraph = toolTip.section(QStringLiteral("\n\n"), 0, 0).simplified();
  static const QRegularExpression sentenceEnd(QStringLiteral("[.!?](\\s|$)"));
  const QRegularExpressionMatch end = sentenceEnd.match(paragraph);
  return end.hasMatch() ? paragraph.left(end.capturedStart() + 1) : paragraph;
}

void nameForScreenReaders(const QHash<QString, QWidget*>& components) {
  for (QWidget* w : components)
    if (!w->toolTip().isEmpty()) w->setAccessibleDescription(shortDescription(w->toolTip()));
  for (const char* page : {"Pn_Haupt", "Lb_Vorgabe1"})
    if (QWidget* w = components.value(QLatin1String(page)))
      w->setProperty(kLabelsTheirGroupsProperty, true);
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
      case Naming::Captioned: {
        QWidget* caption = components.value(QLatin1String(row.text));
        Q_ASSERT_X(qobject_cast<QLabel*>(caption), row.text, "caption label missing");
        w->setProperty(kCaptionProperty, QVariant::fromValue<QObject*>(caption));
        if (caption) caption->setProperty(kCaptionOfProperty, true);
        break;
      }
    }
  }
}
