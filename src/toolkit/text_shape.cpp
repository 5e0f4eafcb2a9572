// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/text_shape.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QTextLayout>
#include <algorithm>
#include <map>

namespace {
// Lets text such as a running clock be redrawn cheaply by reducing it to a shape, so that widths,
// glyph positions and ink margins worked out for one text serve every other text of that shape. A
// ShapeMetrics object is fetched per font and fills its caches on first use. Digit texts go
// through digitShape, the width check and a laid-out line of the shape whose glyphs are then
// swapped; other plain texts are laid out whole and cached under their own content.
const QString kSeparators = QStringLiteral(":- ");

// The shape of the character at i: a digit written as 0, but for a 1 next to another 1,
// which fonts tend to kern against each other; a null character for anything but digits and
// separators, which have no shape.
QChar shapeAt(const QString& t, qsizetype i) {
  const QChar c = t[i];
  if (c == QLatin1Char('1')) {
    // Both neighbours count, so every 1 in a row of ones is kept: "10:11" becomes "00:11".
    // Applying this to a shape gives the same shape back.
    const bool pair = (i > 0 && t[i - 1] == c) || (i + 1 < t.size() && t[i + 1] == c);
    return pair ? c : QLatin1Char('0');
  }
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return QLatin1Char('0');
  return kSeparators.contains(c) ? c : QChar();
}
}  // namespace

// One character without a shape makes the whole result empty, which callers read as "not a digit
// text"; an empty text gives the same answer.
QString digitShape(const QString& t) {
  QString shape(t.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < t.size(); ++i) {
    shape[i] = shapeAt(t, i);
    if (shape[i].isNull()) return QString();
  }
  return shape;
}

// Compares character by character without building either shape. "12:34" and "12:39" match, while
// "10:59" and "11:00" do not, because the pair of ones stays as it is.
bool sameShape(const QString& a, const QString& b) {
  if (a.size() != b.size() || a.isEmpty()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const QChar shape = shapeAt(a, i);
    if (shape.isNull() || shape != shapeAt(b, i)) return false;
  }
  return true;
}

QString digitMix() {
  QString mix;
  for (char a = '0'; a <= '9'; ++a) {
    for (char b = '0'; b <= '9'; ++b)
      mix.append(QLatin1Char(a)).append(QLatin1Char(b));
    for (QChar separator : kSeparators)
      mix.append(separator).append(QLatin1Char(a)).append(separator);
  }
  return mix;
}

namespace {
// One line of text as Qt lays it out, its top left at the origin.
QList<QGlyphRun> layOutLine(const QString& text, const QFont& font, qreal* width) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  if (width) *width = line.naturalTextWidth();
  return layout.glyphRuns();
}

// Tabular digits kerned at most between ones are interchangeable.
bool widthsAlikeIn(const QFont& font) {
  const QFontMetrics fm(font);
  const QString mix = digitMix();
  return fm.horizontalAdvance(mix) == fm.horizontalAdvance(digitShape(mix));
}
}  // namespace

const ShapeMetrics& ShapeMetrics::of(const QFont& font) {
  static std::map<QString, ShapeMetrics> known;  // never moves what it holds
  const QString key = font.key();
  auto it = known.find(key);
  // A font's metrics are built on its first request; the references handed out rely on entries
  // never being removed.
  if (it == known.end()) it = known.emplace(key, ShapeMetrics(font)).first;
  return it->second;
}

ShapeMetrics::ShapeMetrics(const QFont& font) : font_(font) {
  const QFontMetricsF fm(font);
  ascent_ = fm.ascent();
  descent_ = fm.descent();
}

bool ShapeMetrics::widthsAlike() const {
  // The answer is worked out once and kept as 0 or 1, since measuring the long mix on each call
  // would be wasteful.
  if (widthsAlike_ < 0) widthsAlike_ = widthsAlikeIn(font_) ? 1 : 0;
  return widthsAlike_ == 1;
}

void ShapeMetrics::measureInk() const {
  if (inkMeasured_) return;
  const QFontMetricsF fm(font_);
  for (QChar c : QStringLiteral("0123456789") + kSeparators) {
    const QRectF ink = fm.boundingRect(c);
    // Each margin starts at 0 and only grows, so ink that stays inside its advance adds nothing: a
    // left edge at -1 gives a margin of 1, one at 0.5 leaves it unchanged.
    inkLeft_ = qMax(inkLeft_, -ink.left());
    inkRight_ = qMax(inkRight_, ink.right() - fm.horizontalAdvance(c));
    inkAbove_ = qMax(inkAbove_, -ink.top());
    inkBelow_ = qMax(inkBelow_, ink.bottom());
  }
  inkMeasured_ = true;
}

bool ShapeMetrics::boundsAlike() const {
  if (boundsAlike_ >= 0) return boundsAlike_ == 1;
  const QFontMetrics fm(font_);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
  const QRect zeros = fm.boundingRect(QRect(), flags, QStringLiteral("00"));
  // Unequal widths settle the answer at once and the loop is skipped.
  bool alike = widthsAlike();
  for (char d = '2'; d <= '9' && alike; ++d) {
    const QString digit = QString(QLatin1Char(d));
    // Each digit is tried in both positions, because ink can reach out on the left at the start of
    // a text and on the right at its end.
    alike = fm.boundingRect(QRect(), flags, QStringLiteral("0") + digit) == zeros &&
            fm.boundingRect(QRect(), flags, digit + QStringLiteral("0")) == zeros;
  }
  boundsAlike_ = alike ? 1 : 0;
  return alike;
}

const QList<qreal>& ShapeMetrics::places(const QString& shape) const {
  auto it = places_.find(shape);
  if (it == places_.end()) {
    const QFontMetricsF fm(font_);
    QList<qreal> places;
    // Measuring whole prefixes includes the kerning between characters. There is one entry more
    // than characters, the last being the full width, so even an empty shape has an entry to read.
    for (qsizetype i = 0; i <= shape.size(); ++i)
      places.append(fm.horizontalAdvance(shape.left(i)));
    it = places_.insert(shape, places);
  }
  return *it;
}

QRect ShapeMetrics::changedInk(const QString& before, const QString& after) const {
  if (!sameShape(before, after) || !widthsAlike()) return QRect();
  measureInk();
  // The texts must differ somewhere, as only a difference stops the two scans. For "12:34" and
  // "12:39" both stop at index 4, and the box runs from the start of that character to the start
  // of place 5, plus margins.
  qsizetype first = 0;
  while (before[first] == after[first])
    ++first;
  qsizetype last = before.size() - 1;
  while (before[last] == after[last])
    --last;
  const QList<qreal>& at = places(digitShape(before));
  // Glyphs land on whole or partial pixels and are smoothed at their edges: two pixels more
  // on every side take in both.
  constexpr qreal kSpare = 2;
  const QRectF ink(QPointF(at[first] - inkLeft_ - kSpare, -inkAbove_ - kSpare),
                   QPointF(at[last + 1] + inkRight_ + kSpare, inkBelow_ + kSpare));
  return ink.toAlignedRect();
}

QGlyphRun ShapeMetrics::glyphRun(const QString& text) const {
  if (decorated()) return QGlyphRun();
  const QString shape = digitShape(text);
  if (shape.isEmpty() || !widthsAlike()) return QGlyphRun();
  auto it = lines_.find(shape);
  if (it == lines_.end()) it = lines_.insert(shape, layOut(shape));
  if (it->isEmpty()) return QGlyphRun();
  // Glyph index 0 means the font lacks the character. The counts must match because each new glyph
  // takes over the position of the one it replaces.
  const QList<quint32> glyphs = it->rawFont().glyphIndexesForString(text);
  if (glyphs.size() != text.size() || glyphs.contains(0)) return QGlyphRun();
  // The change is made on a copy, so the cached run keeps the shape's own glyphs for the next
  // text.
  QGlyphRun run = *it;
  run.setGlyphIndexes(glyphs);
  return run;
}

QList<QGlyphRun> ShapeMetrics::line(const QString& text) const {
  // A digit text that gets no glyph run yields an empty list here; it is not tried again as
  // ordinary text.
  if (!digitShape(text).isEmpty()) {
    const QGlyphRun run = glyphRun(text);
    return run.isEmpty() ? QList<QGlyphRun>() : QList<QGlyphRun>{run};
  }
  const Line* l = textLine(text);
  return l ? l->runs : QList<QGlyphRun>();
}

qreal ShapeMetrics::lineWidth(const QString& text) const {
  const QString shape = digitShape(text);
  // This width is given even where line() returns no glyphs, for example in an underlined font, so
  // it does not tell whether the text can be drawn from runs.
  if (!shape.isEmpty()) return width(shape);
  const Line* l = textLine(text);
  return l ? l->width : 0;
}

// Returns null for text that must be left to Qt. The pointer leads into the cache, so it is to be
// used before another text is looked up, which may insert or clear entries.
const ShapeMetrics::Line* ShapeMetrics::textLine(const QString& text) const {
  if (decorated()) return nullptr;
  auto it = texts_.find(text);
  if (it != texts_.end()) return &*it;
  const bool plain = !text.isEmpty() && !text.isRightToLeft() &&
                     std::none_of(text.begin(), text.end(), [](QChar c) {
                       return c == QLatin1Char('&') || c.category() == QChar::Other_Control ||
                              c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
                     });
  if (!plain) return nullptr;
  constexpr qsizetype kMostTexts = 512;
  // The cache is emptied whole before the insertion, so the entry returned below is not affected.
  if (texts_.size() >= kMostTexts) texts_.clear();
  Line l;
  l.runs = layOutLine(text, font_, &l.width);
  return &*texts_.insert(text, l);
}

// Glyph runs carry no lines of their own: underlined or struck-out text stays with Qt.
bool ShapeMetrics::decorated() const {
  return font_.underline() || font_.strikeOut() || font_.overline();
}

QGlyphRun ShapeMetrics::layOut(const QString& shape) const {
  const QList<QGlyphRun> runs = layOutLine(shape, font_, nullptr);
  // Swapping glyphs by index needs exactly one run with one glyph per character; anything else
  // gives an empty run, which the caller caches too, so the layout is not repeated.
  if (runs.size() != 1 || runs.first().glyphIndexes().size() != shape.size()) return QGlyphRun();
  return runs.first();
}
