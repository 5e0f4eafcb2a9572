// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/compose.h"

#include <QFont>
#include <QHash>
#include <QVector>

#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"

// Starts from a copy of the inherited font, so family and, where px is 0, size carry over. Bold,
// italic and underline are set either way: style 5 (fsBold | fsUnderline) also turns an inherited
// italic off.
QFont rowFont(const QFont& inherited, const RowFont& wanted) {
  QFont f = inherited;
  if (wanted.px > 0) f.setPixelSize(wanted.px);
  f.setBold(wanted.style & fsBold);
  f.setItalic(wanted.style & fsItalic);
  f.setUnderline(wanted.style & fsUnderline);
  // Only ever switched on: without this bit an inherited fixed-pitch family stays. The style hint
  // guides Qt's choice where no family of that name is installed.
  if (wanted.style & fsFixedPitch) {
    f.setFamily(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
  }
  return f;
}

namespace {
// Table strings are UTF-8; a null pointer reads as an empty text, so a row may leave one out.
QString text(const char* s) {
  return QString::fromUtf8(s ? s : "");
}

QWidget* create(Kind kind, QWidget* parent) {
  switch (kind) {
    case Kind::Panel:
      return new TPanel(parent);
    case Kind::Label:
      return new TLabel(parent);
    case Kind::Button:
      return new TButton(parent);
    case Kind::Edit:
      return new TEdit(parent);
    case Kind::Memo:
      return new TMemo(parent);
    case Kind::ListBox:
      return new TListBox(parent);
    case Kind::CheckBox:
      return new TCheckBox(parent);
    case Kind::ComboBox:
      return new TComboBox(parent);
  }
  return nullptr;
}

// A row's font as it derives from the font its widget inherits.
struct FontWish {
  // The inherited font is part of the key because the same RowFont gives different results under
  // parents with different fonts.
  QFont inherited;
  int px;
  unsigned style;
  bool operator==(const FontWish&) const = default;
};

// QHash finds this by the key's type. It must cover no field that operator== ignores, or equal
// wishes would hash apart and stop sharing a font.
size_t qHash(const FontWish& w, size_t seed = 0) {
  return qHashMulti(seed, w.inherited, w.px, w.style);
}

// One font object per distinct font of a composition, shared by every widget that uses it.
using SharedFonts = QHash<FontWish, QFont>;

QFont sharedFont(SharedFonts& fonts, const QFont& inherited, const RowFont& wanted) {
  const FontWish key{inherited, wanted.px, wanted.style};
  const auto it = fonts.constFind(key);
  if (it != fonts.cend()) return *it;
  const QFont f = rowFont(inherited, wanted);
  fonts.insert(key, f);
  return f;
}

// Expects a widget fresh from create(): its font() is still the inherited one, which the row's
// wishes build on.
void applyFont(QWidget* w, const RowFont& font, SharedFonts& fonts) {
  w->setFont(sharedFont(fonts, w->font(), font));
  // With clNone nothing is recorded, and fontColor() goes on answering clBlack.
  if (font.color != clNone) setFontColor(w, font.color);
}

// The casts are unchecked: `kind` must be the one the widget was created with.
void applyText(QWidget* w, Kind kind, const QString& t) {
  switch (kind) {
    case Kind::Panel:
      static_cast<TPanel*>(w)->setCaption(t);
      break;
    case Kind::Label:
      static_cast<TLabel*>(w)->setText(t);
      break;
    case Kind::Button:
      static_cast<TButton*>(w)->setText(t);
      break;
    case Kind::Edit:
      static_cast<TEdit*>(w)->setText(t);
      break;
    case Kind::Memo:
      static_cast<TMemo*>(w)->setPlainText(t);
      break;
    case Kind::CheckBox:
      static_cast<TCheckBox*>(w)->setText(t);
      break;
    // A row's text is ignored for lists and combo boxes.
    case Kind::ListBox:
    case Kind::ComboBox:
      break;
  }
}

// Font, text and auto-sizing are set before the geometry, because adjustSize() at the end measures
// them.
QWidget* build(const ComponentRow& row, QWidget* parent, SharedFonts& fonts) {
  QWidget* w = create(row.kind, parent);
  w->setObjectName(text(row.name));
  // Before anything of the control can reach Qt's accessibility, which keeps the first
  // interface it makes for it.
  if (row.flags & NeverOffered) w->setProperty(kNeverOfferedProperty, true);
  applyFont(w, row.font, fonts);
  applyText(w, row.kind, text(row.text));
  if (row.color != clNone) setColor(w, row.color);
  // Tab passes the control by, but a mouse click still focuses it.
  if (row.flags & NoTabStop) w->setFocusPolicy(Qt::ClickFocus);
  // Valid on Memo rows only, as the cast does not check the kind.
  if (row.flags & ReadOnly) static_cast<TMemo*>(w)->setReadOnly(true);
  if (auto* label = qobject_cast<TLabel*>(w)) {
    label->setFill(row.flags & Fill);
    label->setAutoSizing(row.width == 0);
  }
  w->move(row.left, row.top);
  // Width 0 also drops the row's height: 0 x 30 is sized by adjustSize(), for every kind.
  if (row.width > 0)
    w->resize(row.width, row.height);
  else
    w->adjustSize();
  return w;
}
}  // namespace

// The form must have its objectName before the call, since direct children look it up as their
// parent. The form is in the returned map too, so a hint may name it.
QHash<QString, QWidget*> buildComposition(QWidget* form, std::span<const ComponentRow> rows,
                                          std::span<const HintRow> hints) {
  QHash<QString, QWidget*> byName;
  byName.insert(form->objectName(), form);
  // Collected for one pass after all rows: lowering each label as it is made would reverse them, A
  // then B leaving B beneath A.
  QVector<TLabel*> labels;
  SharedFonts fonts;
  for (const ComponentRow& row : rows) {
    QWidget* parent = byName.value(text(row.parent));
    Q_ASSERT_X(parent, row.name, "parent must come before its children");
    Q_ASSERT_X(!byName.contains(text(row.name)), row.name, "component names are unique");
    QWidget* w = build(row, parent, fonts);
    byName.insert(w->objectName(), w);
    if (auto* label = qobject_cast<TLabel*>(w)) labels.append(label);
  }
  // Labels are drawn on their parent's own surface, below every other child; lowering them
  // from the last to the first keeps their order among themselves.
  for (auto it = labels.rbegin(); it != labels.rend(); ++it)
    (*it)->lower();
  for (const HintRow& h : hints) {
    QWidget* w = byName.value(text(h.name));
    Q_ASSERT_X(w, h.name, "hint for an unknown component");
    if (h.shown)
      w->setToolTip(text(h.hint));
    else
      w->setProperty(kHintTextProperty, text(h.hint));
  }
  return byName;
}

TTimer* buildTimer(QObject* form, const TimerRow& row) {
  auto* t = new TTimer(form);
  t->setObjectName(text(row.name));
  // Set before enabling, so that an enabled row's interval is already in place.
  t->setInterval(row.interval);
  t->setEnabled(row.enabled);
  return t;
}

// Changes the size alone and keeps family and style. Unlike in RowFont, px 0 does not stand for a
// default here: it must be positive.
void setFontHeight(QWidget* w, int px) {
  QFont f = w->font();
  f.setPixelSize(px);
  w->setFont(f);
  // Comes after setFont(), as the label is measured in its new font.
  if (auto* label = qobject_cast<TLabel*>(w); label && label->autoSizing()) label->adjustSize();
}
