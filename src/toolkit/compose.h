// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <span>

#include "toolkit/colors.h"

class QWidget;
class QObject;
class TTimer;

// A window is composed from tables of rows, one per component, in stacking order (lowest
// first) within each parent.
enum class Kind { Panel, Label, Button, Edit, Memo, ListBox, CheckBox, ComboBox };

enum FontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsFixedPitch = 8 };

struct RowFont {
  TColor color = clNone;  // clNone: the default black text
  int px = 0;             // pixel height; 0: the default height
  unsigned style = 0;     // FontStyle bits
};

// The font a row asks for, made from the font its widget inherits.
QFont rowFont(const QFont& inherited, const RowFont& wanted);

enum RowFlag : unsigned {
  NoTabStop = 1,     // left out of Tab traversal
  Fill = 2,          // label keeps its box and draws its text as large as fits
  ReadOnly = 4,      // memo the user cannot edit
  NeverOffered = 8,  // kept from screen readers: holds data, never seen (kNeverOfferedProperty)
};

struct ComponentRow {
  Kind kind;
  const char* name;
  const char* parent;  // name of the parent; the window's own name for its direct children
  int left, top;
  int width, height;  // a label with width 0 sizes itself to its text
  TColor color;       // clNone: the platform's default (a label stays transparent)
  const char* text;   // caption, text, or memo lines separated by '\n'
  RowFont font;
  unsigned flags;
};

struct HintRow {
  const char* name;
  const char* hint;
  bool shown;  // false: the hint text is kept but no tooltip appears
};

struct TimerRow {
  const char* name;
  bool enabled;
  int interval;
};

// Creates every component of the rows under `form` (whose objectName is the root parent's
// name) and gives the hinted ones their tooltips. Returns the components by name.
QHash<QString, QWidget*> buildComposition(QWidget* form, std::span<const ComponentRow> rows,
                                          std::span<const HintRow> hints);

TTimer* buildTimer(QObject* form, const TimerRow& row);

// Pixel height of a control's font; a label that sizes itself to its text follows it.
void setFontHeight(QWidget* w, int px);

// Property set on the components of NeverOffered rows, for the window's accessibility.
inline constexpr const char* kNeverOfferedProperty = "neverOffered";

// Property under which a hint text without tooltip is kept.
inline constexpr const char* kHintTextProperty = "hintText";
