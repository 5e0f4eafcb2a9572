// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

#include "toolkit/handlers.h"

// Label that either sizes itself to its text or, as a fill label, keeps its box and draws the
// text in the largest font that fits. A label with a colour of its own covers its box; one
// without shows its parent through it.
class TLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent);

  // Sets the text (the label's only setter: QLabel's would skip the sizing). A label that sizes
  // itself to its text takes its new size, unless the text keeps the old one's shape in a font
  // where that keeps its size.
  void setText(const QString& text);

  void setAutoSizing(bool on) { autoSize_ = on; }
  bool autoSizing() const { return autoSize_; }
  void setFill(bool on);
  bool fill() const { return fill_; }
  // Pixel height the fill label draws its current text with.
  int fittedPixelSize() const;
  // The font the text is drawn in: a fill label's fitted font; otherwise the label's font, made
  // smaller where another font family's wider text would reach past its room.
  QFont drawnFont() const;

  Handler OnClick;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool boundsAlike() const;
  void paintFitted();
  bool paintFromCells(QPainter& p, const QString& t);
  int fitText(const QString& t, int limit) const;
  bool shapeDecidesFit(const QString& t, int px, int limit) const;
  int fontNumber() const;
  int inkLimit() const;
  int narrowedPixelSize() const;
  void paintNarrowed(int px);

  bool autoSize_ = false;
  bool fill_ = false;
  QColor background_;  // the label's own colour; invalid: none, its parent shows through
  // The fitted size of the current text and box, and the font drawn with it.
  mutable QString fittedFor_;
  mutable QSize fittedBox_;
  mutable int fittedPx_ = 0;
  mutable int lastFittedPx_ = 0;  // the best first guess for the next text
  mutable QFont fittedFont_;
  mutable int fontNumber_ = -1;   // numberOfFont of the font; -1: not yet known
  mutable int boundsAlike_ = -1;  // digitBoundsAlike of the font; -1: not yet known
  mutable int fittedLimit_ = 0;   // the ink limit the fitted size was found for
  // The smaller size a label that sizes itself draws its current text in, 0: its own font.
  mutable QString narrowedFor_;
  mutable QPoint narrowedRoom_{-1, -1};  // the room, right and down, it was found for
  mutable int narrowedPx_ = 0;
};
