// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/label.h"

#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <limits>

#include "toolkit/boxes.h"
#include "toolkit/colors.h"
#include "toolkit/digit_shape.h"
#include "toolkit/narrowed_font.h"

namespace {
QFont withPixelSize(QFont f, int px) {
  f.setPixelSize(px);
  return f;
}

// True when the text's ink ends left of `limit`. Where its advance already does, the ink is not
// measured: the designed fonts keep their texts well inside.
bool inkWithin(const QFontMetrics& fm, const QString& t, int advance, int limit) {
  if (advance <= limit) return true;
  const QRect ink = fm.tightBoundingRect(t);
  return ink.x() + ink.width() <= limit;
}

// True when the ink of a text drawn at the top of a label ends above `limit`, its underline
// included. Where the font's height already does, the ink is not measured.
bool inkAbove(const QFontMetrics& fm, const QFont& f, const QString& t, int limit) {
  if (fm.height() <= limit) return true;
  const QRect ink = fm.tightBoundingRect(t);
  int bottom = fm.ascent() + ink.y() + ink.height();
  if (f.underline()) bottom = qMax(bottom, fm.ascent() + fm.underlinePos() + fm.lineWidth());
  return bottom <= limit;
}

// Two controls stand in one row when the middle of either lies within the other's height.
bool sameRow(const QRect& a, const QRect& b) {
  const auto within = [](int y, const QRect& r) { return y >= r.top() && y <= r.bottom(); };
  return within(a.center().y(), b) || within(b.center().y(), a);
}

// What a fitted pixel size depends on: the text's shape, the box, where the ink must end and the
// font apart from its pixel size.
struct FitKey {
  QString shape;
  QSize box;
  int limit;
  int font;
  bool operator==(const FitKey&) const = default;
};
size_t qHash(const FitKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.shape, k.box.width(), k.box.height(), k.limit, k.font);
}

// Fitted pixel sizes by text shape, box and font: the same for every text of that shape.
QHash<FitKey, int>& shapeFits() {
  static QHash<FitKey, int> fits;
  return fits;
}

// A number for each font apart from its pixel size, so that a fit's key holds no font's key.
int numberOfFont(const QFont& f) {
  static QHash<QString, int> numbers;
  const QString key = withPixelSize(f, 1).key();
  auto it = numbers.constFind(key);
  if (it == numbers.cend()) it = numbers.insert(key, int(numbers.size()));
  return *it;
}

// Qt's raster engine keeps glyphs in its cache only below this pixel height; larger ones it fills
// from their outlines at every paint, which for a big clock's figures costs more than the rest of
// the clock's second.
constexpr int kOutlineGlyphSize = 64;

// One character drawn once, on the background it stands on: a cell as wide as its advance.
struct GlyphKey {
  int font;
  int px;
  QRgb ink;
  QRgb background;
  char16_t character;
  qreal ratio;
  bool operator==(const GlyphKey&) const = default;
};
size_t qHash(const GlyphKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.font, k.px, k.ink, k.background, k.character, k.ratio);
}

struct GlyphCell {
  QPixmap pixmap;
  int advance;
  int height;
};

const GlyphCell& glyphCell(const GlyphKey& key, const QFont& font) {
  static QHash<GlyphKey, GlyphCell> cells;
  if (const auto it = cells.constFind(key); it != cells.cend()) return *it;
  if (cells.size() > 512) cells.clear();  // sizes of windows gone by
  const QFontMetrics fm(font);
  const QString c(QChar(key.character));
  const int advance = fm.horizontalAdvance(c);
  QPixmap cell(QSize(advance, fm.height()) * key.ratio);
  cell.setDevicePixelRatio(key.ratio);
  cell.fill(QColor::fromRgb(key.background));
  QPainter p(&cell);
  p.setFont(font);
  p.setPen(QColor::fromRgb(key.ink));
  p.drawText(QPoint(0, fm.ascent()), c);
  return *cells.insert(key, {cell, advance, fm.height()});
}
}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
}

void TLabel::setText(const QString& text) {
  const QString old = QLabel::text();
  if (text == old) return;
  const bool keepSize = autoSize_ && sameShape(old, text) && boundsAlike();
  QLabel::setText(text);
  if (autoSize_ && !keepSize) adjustSize();
}

bool TLabel::boundsAlike() const {
  if (boundsAlike_ < 0) boundsAlike_ = digitBoundsAlike(font()) ? 1 : 0;
  return boundsAlike_ == 1;
}

void TLabel::setFill(bool on) {
  fill_ = on;
  update();
}

int TLabel::fontNumber() const {
  if (fontNumber_ < 0) fontNumber_ = numberOfFont(font());
  return fontNumber_;
}

// Where the text's ink must end, in the label's own coordinates: inside its parent's border and
// before the next label to its right in the same row. Only labels count as neighbours: they keep
// the places the composition gives them, whatever else is shown or parked.
int TLabel::inkLimit() const {
  const QWidget* p = parentWidget();
  if (!p) return std::numeric_limits<int>::max();
  int limit = p->contentsRect().right() + 1 - x();
  const QRect me = geometry();
  for (const QObject* o : p->children()) {
    const auto* other = qobject_cast<const TLabel*>(o);
    if (other && other->x() > x() && sameRow(me, other->geometry()))
      limit = qMin(limit, other->x() - x());
  }
  return limit;
}

// True when every text of the shape of `t` gets the same fit, px, in this box: the fit depends
// on the text's width alone (its height is the font's), at px and at px + 1 unless that size is
// too high for the box whatever the text; and neither depended on where the text's ink ends.
bool TLabel::shapeDecidesFit(const QString& t, int px, int limit) const {
  const QFont at = withPixelSize(font(), px);
  const QFont above = withPixelSize(font(), px + 1);
  const QFontMetrics fmAbove(above);
  if (!digitWidthsAlike(at) || QFontMetrics(at).horizontalAdvance(t) > limit) return false;
  if (fmAbove.height() > height()) return true;
  const int advanceAbove = fmAbove.horizontalAdvance(t);
  return digitWidthsAlike(above) && (advanceAbove > width() || advanceAbove <= limit);
}

// A fill label fits its text to its box, which the design lets reach past its panel's border:
// the design's family keeps the clock's times inside. Another, wider family also keeps its ink
// inside the panel and off the next label.
int TLabel::fittedPixelSize() const {
  const QString t = text();
  const int limit = familySubstituted(font()) ? inkLimit() : std::numeric_limits<int>::max();
  if (t == fittedFor_ && size() == fittedBox_ && limit == fittedLimit_ && fittedPx_ > 0)
    return fittedPx_;
  const QString shape = digitShape(t);
  const FitKey key{shape, size(), limit, fontNumber()};
  int px = shape.isEmpty() ? 0 : shapeFits().value(key);
  if (px == 0) {
    px = fitText(t, limit);
    if (!shape.isEmpty() && shapeDecidesFit(t, px, limit)) shapeFits().insert(key, px);
  }
  fittedFor_ = t;
  fittedBox_ = size();
  fittedLimit_ = limit;
  if (px != fittedPx_) fittedFont_ = withPixelSize(font(), px);
  fittedPx_ = px;
  lastFittedPx_ = px;
  return px;
}

// Largest pixel height (at least 1, at most twice the box height) whose text fits the box with
// its ink left of `limit`. Width and height grow in proportion to the pixel size, so one
// measurement nearly finds it; the neighbours then settle it.
int TLabel::fitText(const QString& t, int limit) const {
  const int cap = qMax(2, height() * 2);
  const auto fitsAt = [&](const QFontMetrics& fm, int advance) {
    return advance <= width() && fm.height() <= height() && inkWithin(fm, t, advance, limit);
  };
  const auto fits = [&](int px) {
    const QFontMetrics fm(withPixelSize(font(), px));
    return fitsAt(fm, fm.horizontalAdvance(t));
  };
  const int guess = qBound(1, lastFittedPx_ > 0 ? lastFittedPx_ : height() * 7 / 8, cap);
  const QFontMetrics fm(withPixelSize(font(), guess));
  const int advance = fm.horizontalAdvance(t);
  int px = qMin(advance > 0 ? int(qint64(width()) * guess / advance) : cap,
                int(qint64(height()) * guess / qMax(1, fm.height())));
  px = qBound(1, px, cap);
  if (px == guess ? fitsAt(fm, advance) : fits(px)) {
    while (px < cap && fits(px + 1))
      ++px;
  } else {
    do {
      --px;
    } while (px > 1 && !fits(px));
    px = qMax(1, px);
  }
  return px;
}

bool TLabel::event(QEvent* e) {
  if (e->type() == QEvent::DynamicPropertyChange) {
    // A new colour: with one the label covers its box.
    const TColor c = color(this);
    background_ = c == clNone ? QColor() : toQColor(c);
    setAttribute(Qt::WA_OpaquePaintEvent, background_.isValid());
  } else if (e->type() == QEvent::FontChange) {
    fontNumber_ = -1;
    boundsAlike_ = -1;
    fittedPx_ = 0;
    narrowedRoom_ = QPoint(-1, -1);
  }
  return QLabel::event(e);
}

void TLabel::paintEvent(QPaintEvent* e) {
  if (background_.isValid()) {
    QPainter p(this);
    p.fillRect(rect(), background_);
  }
  if (fill_)
    paintFitted();
  else if (const int px = narrowedPixelSize(); px > 0)
    paintNarrowed(px);
  else
    QLabel::paintEvent(e);
}

// A label that sizes itself keeps its font as long as its text's ink stays inside its room; in a
// wider family than the design's it draws the text in the largest size that does.
int TLabel::narrowedPixelSize() const {
  // In the design's own family every text keeps its font: its ink is not measured at each paint.
  if (!familySubstituted(font())) return 0;
  const QString t = text();
  const QWidget* p = parentWidget();
  const QPoint room(inkLimit(), p ? p->contentsRect().bottom() + 1 - y() : height());
  if (t == narrowedFor_ && room == narrowedRoom_) return narrowedPx_;
  narrowedFor_ = t;
  narrowedRoom_ = room;
  narrowedPx_ = 0;
  const int own = font().pixelSize();
  if (t.isEmpty() || own <= 1 || t.contains(QLatin1Char('\n'))) return 0;
  const auto fits = [&](const QFont& f) {
    const QFontMetrics fm(f);
    return inkWithin(fm, t, fm.horizontalAdvance(t), room.x()) && inkAbove(fm, f, t, room.y());
  };
  if (fits(font())) return 0;
  int px = own - 1;
  for (; px > 1; --px)
    if (fits(withPixelSize(font(), px))) break;
  narrowedPx_ = px;
  return px;
}

void TLabel::paintNarrowed(int px) {
  QPainter p(this);
  p.setFont(withPixelSize(font(), px));
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignTop, text());
}

QFont TLabel::drawnFont() const {
  if (fill_) return withPixelSize(font(), fittedPixelSize());
  const int px = narrowedPixelSize();
  return px > 0 ? withPixelSize(font(), px) : font();
}

void TLabel::paintFitted() {
  const QString t = text();
  if (t.isEmpty()) return;
  fittedPixelSize();
  QPainter p(this);
  if (fittedPx_ >= kOutlineGlyphSize && paintFromCells(p, t)) return;
  p.setFont(fittedFont_);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, t);
}

// Large text from cells drawn once, where the colour behind it is known: the label's own or its
// parent's.
bool TLabel::paintFromCells(QPainter& p, const QString& t) {
  const QWidget* parent = parentWidget();
  TColor behind = parent ? color(parent) : clNone;
  if (background_.isValid()) behind = fromQColor(background_);
  if (behind == clNone) return false;
  GlyphKey key{fontNumber(),           fittedPx_, palette().color(QPalette::WindowText).rgb(),
               toQColor(behind).rgb(), 0,         devicePixelRatioF()};
  int x = 0;
  for (const QChar c : t) {
    key.character = c.unicode();
    const GlyphCell& cell = glyphCell(key, fittedFont_);
    p.drawPixmap(x, (height() - cell.height) / 2, cell.pixmap);
    x += cell.advance;
  }
  return true;
}

void TLabel::mousePressEvent(QMouseEvent* e) {
  e->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (OnClick && rect().contains(e->position().toPoint())) guarded(OnClick);
}
