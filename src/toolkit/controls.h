// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStaticText>
#include <functional>

#include "toolkit/keys.h"

class QPainter;
class ShapeMetrics;

// The control kinds the clock's windows are built from. Each keeps Qt's behaviour except where
// the clock relies on something else: handlers as plain functions, clicks by the program that
// ignore the enabled state, mouse presses that never fall through to the window, and key and
// focus events in the clock's order (key-down, typed character, key-up; exit before enter).

using KeyHandler = std::function<void(Word& key)>;
using CharHandler = std::function<void(QChar& ch)>;
using Handler = std::function<void()>;

// The keys whose press reached a control while it had the focus. A release belongs to the
// control only when its press did: a box that took the press (Return on its OK button) leaves
// the release to whatever has the focus afterwards, and that release must not act there.
class KeyPresses final {
 public:
  void pressed(const QKeyEvent* e);
  // True when the press of this key was seen; the key is then no longer held.
  bool released(const QKeyEvent* e);
  void clear() { keys_.clear(); }

 private:
  QList<int> keys_;
};

// Panel with a raised one-pixel border and an optional centred caption. Once it has a colour it
// covers its whole box, so nothing beneath it is repainted when it changes.
class TPanel final : public QFrame {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent);
  QString caption() const { return caption_; }
  void setCaption(const QString& text);

  // Paints what the panel shows beneath its children: its colour, caption and border.
  void paintSurface(QPainter& p) const;
  bool paintsOwnBorder() const;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void backgroundChanged();
  void drawRaisedBorder(QPainter& p) const;

  QString caption_;
  QColor background_;  // invalid while the panel has no colour
};

// Label that either sizes itself to its text or, as a fill label, keeps its box and draws the
// text in the largest font that fits. A label without a colour of its own paints its parent's
// where it lies on the parent's plain background, so that it can be repainted on its own.
class TLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent);

  QString caption() const { return text(); }
  void setCaption(const QString& text);

  // Gives the label the size adjustSize gives it for its text.
  void sizeToText();

  void setAutoSizing(bool on) { autoSize_ = on; }
  bool autoSizing() const { return autoSize_; }
  void setFill(bool on);
  bool fill() const { return fill_; }
  // Pixel height the fill label draws its current text with.
  int fittedPixelSize() const;

  // Decides anew whether the label covers its box: after a change of its place, its parent's
  // background or a sibling beneath it.
  void updateOpacity();
  // The panel it lies on has a new colour or caption.
  void panelChanged();

  Handler OnClick;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  const TPanel* plainParent() const;
  void siblingsAboveChanged() const;
  void paintFitted(QPainter& p) const;
  bool showsPlainLine() const;
  QList<QGlyphRun> ownLine() const;
  bool repaintChangedOnly(const QString& old, const QString& text);
  bool fitUnchangedFor(const QString& text) const;
  QPoint lineStart(const ShapeMetrics& m, const QString& shape) const;
  const ShapeMetrics& shapeMetrics() const;
  const ShapeMetrics& fittedShapeMetrics() const;

  int fitText(const QString& t) const;
  QString fitCacheKey(const QString& shape) const;
  bool digitsAlike() const;

  bool autoSize_ = false;
  bool fill_ = false;
  QColor background_;  // what the label fills its box with; invalid: nothing, it shows through
  const TPanel* surface_ = nullptr;  // the panel whose surface it paints beneath it, if any
  // The fitted size of the current text and box, and the font drawn with it.
  mutable QString fittedFor_;
  mutable QSize fittedBox_;
  mutable int fittedPx_ = 0;
  mutable int lastFittedPx_ = 0;  // the best first guess for the next text
  mutable QFont fittedFont_;
  // Derived from the font, made when first needed: its key without the pixel size, and what
  // it tells of times and counts (in the label's font and in the fitted one).
  mutable QString fontKey_;
  mutable const ShapeMetrics* metrics_ = nullptr;
  mutable const ShapeMetrics* fittedMetrics_ = nullptr;
  mutable bool fitHoldsForShape_ = false;  // every text of the fitted text's shape fits alike
  // The fitted text laid out once for all its paints.
  mutable QStaticText line_;
};

class TButton final : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent);
  // Runs OnClick as a click by the program does: whether or not the button is enabled.
  void Click();

  Handler OnClick;
  Handler OnEnter;
  Handler OnExit;
  KeyHandler OnKeyUp;

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  KeyPresses held_;
};

class TEdit final : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent);

  Handler OnEnter;
  Handler OnExit;
  KeyHandler OnKeyDown;
  CharHandler OnKeyPress;
  KeyHandler OnKeyUp;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  KeyPresses held_;
};

class TCheckBox final : public QCheckBox {
  Q_OBJECT

 public:
  explicit TCheckBox(QWidget* parent);

  KeyHandler OnKeyDown;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

// Multi-line text that wraps and has no scroll bars.
class TMemo final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemo(QWidget* parent);
  QStringList lines() const;
  void setLines(const QStringList& lines);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

class TListBox final : public QListWidget {
  Q_OBJECT

 public:
  explicit TListBox(QWidget* parent);
  void add(const QString& line);
  // The text of line i; empty where there is none.
  QString line(int i) const;

  Handler OnClick;

 protected:
  // A list nobody sees tells screen readers nothing of its current line or its selection.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};

class TComboBox final : public QComboBox {
  Q_OBJECT

 public:
  explicit TComboBox(QWidget* parent);
  // Appends a line to the list; the text in the edit row stays what it was.
  void add(const QString& line);
};

// Takes every handler off the clock's controls and timers under `root` and stops the timers.
// A window calls it first when it is destroyed: Qt still sends focus and key events while it
// takes the children apart, and by then the state the handlers work on is gone.
void detachHandlers(QObject* root);

// Focus changes that only come from another window opening (a message box) are not a change
// of the focused control: the clock's exit and enter handlers must not run for them.
bool isControlFocusChange(const QFocusEvent* e);
