// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

// Times and counts are texts of digits and separators that change every second. Their shape is
// the text with its digits written alike; where a font gives every digit the same width, texts
// of one shape take the same room and place each character at the same spot.

// The text written in its shape; empty when it has none.
QString digitShape(const QString& t);
bool sameShape(const QString& a, const QString& b);
// Every digit beside every digit and between separators: a font that gives this text and its
// shape the same width gives every text and its shape the same width.
QString digitMix();

// What a font tells about texts of digits and separators, worked out once per font.
class ShapeMetrics final {
 public:
  // The metrics of `font`, kept for the program's lifetime.
  static const ShapeMetrics& of(const QFont& font);

  // True when texts of the same shape are equally wide.
  bool widthsAlike() const;
  // True when texts of the same shape take the same room: the same width, and the same bounds
  // for a label's size (a digit's ink may reach beyond its advance).
  bool boundsAlike() const;

  qreal ascent() const { return ascent_; }
  qreal descent() const { return descent_; }
  // The width of a line of this shape.
  qreal width(const QString& shape) const { return places(shape).last(); }

  // The pixels that the characters differing between two texts of the same shape can touch,
  // relative to the start of the line on its baseline. Empty when the texts differ in shape or
  // the characters do not keep their places in this font.
  QRect changedInk(const QString& before, const QString& after) const;

  // The glyphs of a text of digits and separators, placed as Qt lays out one line of its
  // shape, relative to the line's top left. Empty where that would not be Qt's own drawing of
  // the text: no shape, digits of unlike widths, glyphs from another font, or an underline.
  QGlyphRun glyphRun(const QString& text) const;
  // The glyphs of a one-line text placed as Qt lays out that line, relative to its top left: a
  // time or count as its glyph run, any other plain text from its own layout, made once. Empty
  // where Qt's drawing could place them otherwise (mnemonics, tabs, several lines, right to left)
  // or adds lines (underline, strike-out).
  QList<QGlyphRun> line(const QString& text) const;
  // The width of that line; Qt clips a line wider than its box, the glyph runs do not.
  qreal lineWidth(const QString& text) const;

  explicit ShapeMetrics(const QFont& font);

 private:
  const QList<qreal>& places(const QString& shape) const;
  void measureInk() const;
  bool decorated() const;
  QGlyphRun layOut(const QString& shape) const;

  QFont font_;
  mutable int widthsAlike_ = -1;  // -1: not yet known
  mutable int boundsAlike_ = -1;  // -1: not yet known
  qreal ascent_, descent_;
  // How far the ink of a digit or separator reaches: left of where it starts, right of its
  // advance, above and below the baseline.
  mutable qreal inkLeft_ = 0, inkRight_ = 0, inkAbove_ = 0, inkBelow_ = 0;
  mutable bool inkMeasured_ = false;
  // Where each character of a shape starts along its line, and where the line ends.
  mutable QHash<QString, QList<qreal>> places_;
  // One line of each shape as Qt lays it out; empty where it takes more than one font.
  mutable QHash<QString, QGlyphRun> lines_;
  // Other texts laid out once, as long as there are not many of them.
  struct Line {
    QList<QGlyphRun> runs;
    qreal width = 0;
  };
  mutable QHash<QString, Line> texts_;
  const Line* textLine(const QString& text) const;
};
