// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls.h"

#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStaticText>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>
#include <cmath>

#include "toolkit/colors.h"
#include "toolkit/convert.h"
#include "toolkit/text_measure.h"
#include "toolkit/text_shape.h"
#include "toolkit/timer.h"

bool isControlFocusChange(const QFocusEvent* e) {
  return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

namespace {
// Runs a key handler; true when it consumed the key by setting it to 0.
bool consumedBy(const KeyHandler& handler, Word key) {
  if (!handler || key == 0) return false;
  guarded([&] { handler(key); });
  return key == 0;
}

bool isTabPress(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<QKeyEvent*>(e)->key();
  return k == Qt::Key_Tab || k == Qt::Key_Backtab;
}
}  // namespace

// --- KeyPresses ----------------------------------------------------------------------------

void KeyPresses::pressed(const QKeyEvent* e) {
  if (!keys_.contains(e->key())) keys_.append(e->key());
}

bool KeyPresses::released(const QKeyEvent* e) {
  return keys_.removeOne(e->key());
}

// --- TPanel ---------------------------------------------------------------------------------

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
}

void TPanel::setCaption(const QString& text) {
  if (text == caption_) return;
  caption_ = text;
  backgroundChanged();
  update();
}

bool TPanel::event(QEvent* e) {
  if (e->type() == QEvent::DynamicPropertyChange) backgroundChanged();
  return QFrame::event(e);
}

// With a colour the panel fills its box; its labels may then paint that colour themselves.
void TPanel::backgroundChanged() {
  const TColor c = color(this);
  background_ = c == clNone ? QColor() : toQColor(c);
  setAttribute(Qt::WA_OpaquePaintEvent, background_.isValid());
  for (QObject* child : children())
    if (auto* label = qobject_cast<TLabel*>(child)) label->panelChanged();
}

// The raised one-pixel border as the style draws it (light top and left, dark bottom and
// right), filled as four one-pixel rectangles: stroking it as lines costs many times more.
void TPanel::drawRaisedBorder(QPainter& p) const {
  const QRect r = rect();
  if (r.width() < 1 || r.height() < 1) return;
  const QColor light = palette().color(QPalette::Light);
  const QColor dark = palette().color(QPalette::Dark);
  p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), light);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), light);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height() - 1), dark);
}

bool TPanel::paintsOwnBorder() const {
  return frameStyle() == (QFrame::Panel | QFrame::Raised) && lineWidth() == 1 &&
         devicePixelRatio() == 1;
}

void TPanel::paintSurface(QPainter& p) const {
  if (background_.isValid()) p.fillRect(rect(), background_);
  if (!caption_.isEmpty()) p.drawText(contentsRect(), Qt::AlignCenter, caption_);
  if (paintsOwnBorder()) drawRaisedBorder(p);
}

void TPanel::paintEvent(QPaintEvent* e) {
  {
    QPainter p(this);
    paintSurface(p);
  }
  if (!paintsOwnBorder()) QFrame::paintEvent(e);
}

// A press on a panel is the panel's: it must never reach the window's own mouse handler.
void TPanel::mousePressEvent(QMouseEvent* e) {
  e->accept();
}

// --- TLabel ---------------------------------------------------------------------------------

namespace {
QFont withPixelSize(QFont f, int px) {
  f.setPixelSize(px);
  return f;
}

// The advance of a text in a font at a pixel size, measured without loading that size.
int advanceAt(const QFont& font, int px, const QString& t) {
  return measureText(font, px, t).advance;
}

// True when, in this font at pixel size px, texts of the same shape are equally wide.
bool widthsAlikeAt(const QFont& font, int px) {
  static QHash<QString, bool> known;
  const QString key = withPixelSize(font, px).key();
  const auto it = known.constFind(key);
  if (it != known.cend()) return *it;
  const QString mix = digitMix();
  const bool alike = advanceAt(font, px, mix) == advanceAt(font, px, digitShape(mix));
  known.insert(key, alike);
  return alike;
}

// True when every text of one shape gets the same fit, px, in a box this high. The fit depends
// on the text's width alone (its height is the font's): at px, and at px + 1 unless that size
// is too high for the box whatever the text.
bool shapeDecidesFit(const QFont& font, int px, int boxHeight) {
  return widthsAlikeAt(font, px) &&
         (measureText(font, px + 1, QString()).height > boxHeight || widthsAlikeAt(font, px + 1));
}

// Fitted pixel sizes by text shape, box and font: the same for every text of that shape.
QHash<QString, int>& shapeFits() {
  static QHash<QString, int> fits;
  return fits;
}
}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
}

// A new text of the same shape takes the same room: the label keeps its size unmeasured, and
// where the font keeps every character in its place only the characters that changed are
// repainted.
void TLabel::setCaption(const QString& text) {
  const QString old = QLabel::text();
  if (text == old) return;
  const bool keepSize = autoSize_ && sameShape(old, text) && digitsAlike();
  if ((keepSize || !autoSize_) && repaintChangedOnly(old, text)) return;
  setText(text);
  if (autoSize_ && !keepSize) sizeToText();
}

// A plain one-line text is measured without loading its font from the font database: that
// happens once the label is drawn, and a label hidden until later may never be.
void TLabel::sizeToText() {
  const bool plain =
      showsPlainLine() && contentsMargins().isNull() && minimumSize().isNull() && !buddy();
  const QSize size = plain ? plainLabelSize(font(), text()) : QSize();
  if (size.isValid())
    resize(size);
  else
    adjustSize();
}

// A label shows its text as one plain line in its whole box: no frame, margin, indent, wrap or
// markup.
bool TLabel::showsPlainLine() const {
  return frameWidth() == 0 && margin() == 0 && indent() <= 0 && !wordWrap() &&
         (textFormat() == Qt::PlainText ||
          (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text())));
}

bool TLabel::repaintChangedOnly(const QString& old, const QString& text) {
  if (!isVisible() || testAttribute(Qt::WA_UpdatesDisabled) || !showsPlainLine()) return false;
  if (fill_ && !fitUnchangedFor(text)) return false;
  const ShapeMetrics& m = fill_ ? fittedShapeMetrics() : shapeMetrics();
  const QRect ink = m.changedInk(old, text);
  if (ink.isEmpty()) return false;
  // QLabel repaints its whole box for a new text; held back here, as the box stays as it was.
  setAttribute(Qt::WA_UpdatesDisabled);
  setText(text);
  setAttribute(Qt::WA_UpdatesDisabled, false);
  if (fill_) fittedFor_ = text;
  update(ink.translated(lineStart(m, digitShape(text))) & rect());
  return true;
}

// True when the fill label draws `text` in the font it draws its current text with.
bool TLabel::fitUnchangedFor(const QString& text) const {
  return fittedPx_ > 0 && fitHoldsForShape_ && fittedFor_ == QLabel::text() &&
         fittedBox_ == size() && sameShape(fittedFor_, text);
}

// Where the line of a text of this shape starts, on its baseline, as the label draws it.
QPoint TLabel::lineStart(const ShapeMetrics& m, const QString& shape) const {
  const qreal width = m.width(shape);
  const qreal height = m.ascent() + m.descent();
  const QRectF box = contentsRect();
  const Qt::Alignment a = fill_ ? Qt::AlignLeft | Qt::AlignVCenter
                                : QStyle::visualAlignment(layoutDirection(), alignment());
  qreal x = box.left();
  if (a & Qt::AlignRight)
    x = box.right() + 1 - width;
  else if (a & Qt::AlignHCenter)
    x += (box.width() - width) / 2;
  qreal y = box.top();
  if (a & Qt::AlignBottom)
    y = box.bottom() + 1 - height;
  else if (a & Qt::AlignVCenter)
    y += (box.height() - height) / 2;
  return QPointF(x, y + m.ascent()).toPoint();
}

void TLabel::setFill(bool on) {
  fill_ = on;
  update();
}

bool TLabel::digitsAlike() const {
  return shapeMetrics().boundsAlike();
}

const ShapeMetrics& TLabel::shapeMetrics() const {
  if (!metrics_) metrics_ = &ShapeMetrics::of(font());
  return *metrics_;
}

const ShapeMetrics& TLabel::fittedShapeMetrics() const {
  if (!fittedMetrics_) fittedMetrics_ = &ShapeMetrics::of(fittedFont_);
  return *fittedMetrics_;
}

QString TLabel::fitCacheKey(const QString& shape) const {
  if (fontKey_.isEmpty()) fontKey_ = withPixelSize(font(), 1).key();
  return shape + QLatin1Char('|') + QString::number(width()) + QLatin1Char('x') +
         QString::number(height()) + QLatin1Char('|') + fontKey_;
}

int TLabel::fittedPixelSize() const {
  const QString t = text();
  if (t == fittedFor_ && size() == fittedBox_ && fittedPx_ > 0) return fittedPx_;
  const QString shape = digitShape(t);
  const QString key = shape.isEmpty() ? QString() : fitCacheKey(shape);
  int px = key.isEmpty() ? 0 : shapeFits().value(key);
  fitHoldsForShape_ = px > 0;
  if (px == 0) {
    px = fitText(t);
    fitHoldsForShape_ = !key.isEmpty() && shapeDecidesFit(font(), px, height());
    if (fitHoldsForShape_) shapeFits().insert(key, px);
  }
  fittedFor_ = t;
  fittedBox_ = size();
  if (px != fittedPx_ || fittedFont_.pixelSize() != px) {
    fittedFont_ = withPixelSize(font(), px);
    fittedMetrics_ = nullptr;
  }
  fittedPx_ = px;
  lastFittedPx_ = px;
  return px;
}

// Largest pixel height (at least 1, at most twice the box height) whose text fits the box.
// Width and height grow in proportion to the pixel size, so one measurement nearly finds it;
// the neighbours then settle it. Only the size found is drawn, and so loaded as a font.
int TLabel::fitText(const QString& t) const {
  const int cap = qMax(2, height() * 2);
  const auto fits = [&](int px) {
    const TextExtent e = measureText(font(), px, t);
    return e.advance <= width() && e.height <= height();
  };
  const int guess = qBound(1, lastFittedPx_ > 0 ? lastFittedPx_ : height() * 7 / 8, cap);
  const TextExtent atGuess = measureText(font(), guess, t);
  const int advance = atGuess.advance;
  int px = qMin(advance > 0 ? int(qint64(width()) * guess / advance) : cap,
                int(qint64(height()) * guess / qMax(1, atGuess.height)));
  px = qBound(1, px, cap);
  if (px == guess ? advance <= width() && atGuess.height <= height() : fits(px)) {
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

// A label covers its box when it has a colour, or when it lies on its parent's plain
// coloured surface with no sibling beneath it, so that it can paint that surface itself.
// Only a panel tells its labels of a new colour.
const TPanel* TLabel::plainParent() const {
  const auto* parent = qobject_cast<const TPanel*>(parentWidget());
  if (!parent || color(parent) == clNone || !parent->caption().isEmpty() ||
      !parent->paintsOwnBorder())
    return nullptr;
  for (const QObject* sibling : parent->children()) {
    if (sibling == this) break;
    const auto* w = qobject_cast<const QWidget*>(sibling);
    if (w && !w->isHidden() && w->geometry().intersects(geometry())) return nullptr;
  }
  return parent;
}

void TLabel::updateOpacity() {
  const TColor own = color(this);
  surface_ = own == clNone ? plainParent() : nullptr;
  background_ = own != clNone ? toQColor(own) : surface_ ? toQColor(color(surface_)) : QColor();
  // Within the panel's border its colour is all there is beneath.
  if (surface_ && !surface_->contentsRect().contains(geometry())) background_ = QColor();
  setAttribute(Qt::WA_OpaquePaintEvent, background_.isValid() || surface_);
}

// Qt leaves a label that covers its box out when the panel beneath is repainted: one that
// paints the panel's surface must be repainted with it.
void TLabel::panelChanged() {
  updateOpacity();
  if (surface_) update();
}

namespace {
// Labels above `self` that overlap `area` may have lain on it, or may now.
void updateLabelsAbove(const TLabel* self, const QRect& area) {
  const QWidget* parent = self->parentWidget();
  if (!parent) return;
  bool above = false;
  for (QObject* sibling : parent->children()) {
    if (above)
      if (auto* label = qobject_cast<TLabel*>(sibling); label && label->geometry().intersects(area))
        label->updateOpacity();
    above |= sibling == self;
  }
}
}  // namespace

void TLabel::siblingsAboveChanged() const {
  updateLabelsAbove(this, geometry());
}

// Until the window shows, nothing is painted: the labels decide when they are shown.
bool TLabel::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::Move:
      if (!isVisible()) break;
      updateOpacity();
      updateLabelsAbove(this,
                        geometry().united(QRect(static_cast<QMoveEvent*>(e)->oldPos(), size())));
      break;
    case QEvent::Resize:
      if (!isVisible()) break;
      updateOpacity();
      updateLabelsAbove(this,
                        geometry().united(QRect(pos(), static_cast<QResizeEvent*>(e)->oldSize())));
      break;
    case QEvent::Show:
    case QEvent::Hide:
      updateOpacity();
      siblingsAboveChanged();
      break;
    case QEvent::ParentChange:
    case QEvent::DynamicPropertyChange:
      updateOpacity();
      break;
    case QEvent::FontChange:
      fontKey_.clear();
      metrics_ = nullptr;
      fittedMetrics_ = nullptr;
      fittedPx_ = 0;
      break;
    default:
      break;
  }
  return QLabel::event(e);
}

void TLabel::paintEvent(QPaintEvent* e) {
  const QList<QGlyphRun> line = fill_ ? QList<QGlyphRun>() : ownLine();
  const bool ownText = fill_ || !line.isEmpty();
  if (background_.isValid() || surface_ || ownText) {
    QPainter p(this);
    if (background_.isValid()) {
      p.fillRect(rect(), background_);
    } else if (surface_) {
      p.translate(-pos());
      surface_->paintSurface(p);
      p.translate(pos());
    }
    if (fill_) {
      paintFitted(p);
    } else if (ownText) {
      p.setPen(QPen(palette().brush(foregroundRole()), 1));
      for (const QGlyphRun& run : line)
        p.drawGlyphRun(contentsRect().topLeft(), run);
    }
  }
  if (!ownText) QLabel::paintEvent(e);
}

// A plain label's one-line text is drawn from its glyphs, placed as QLabel would place them:
// the same pixels without laying the text out anew on every paint. Empty where QLabel draws.
QList<QGlyphRun> TLabel::ownLine() const {
  if (!showsPlainLine() || (textInteractionFlags() & ~Qt::LinksAccessibleByMouse)) return {};
  if (layoutDirection() != Qt::LeftToRight || alignment() != (Qt::AlignLeft | Qt::AlignTop))
    return {};
  const ShapeMetrics& m = shapeMetrics();
  const QRect box = contentsRect();
  if (m.ascent() + m.descent() > box.height()) return {};
  const QList<QGlyphRun> line = m.line(text());
  return !line.isEmpty() && m.lineWidth(text()) <= box.width() ? line : QList<QGlyphRun>();
}

void TLabel::paintFitted(QPainter& p) const {
  const QString t = text();
  if (t.isEmpty()) return;
  fittedPixelSize();
  p.setFont(fittedFont_);
  p.setPen(palette().color(QPalette::WindowText));
  // Centred as drawText centres one line. A time or count is drawn from its glyphs, placed
  // alike (the fit keeps the line within a pixel of the box); other texts keep their layout
  // when that top lies on the grid glyphs are placed on, where both ways place glyphs alike.
  const ShapeMetrics& m = fittedShapeMetrics();
  const qreal top = (height() - (m.ascent() + m.descent())) / 2;
  if (top > -1) {
    const QGlyphRun digits = m.glyphRun(t);
    if (!digits.isEmpty()) {
      p.drawGlyphRun(QPointF(0, top), digits);
      return;
    }
  }
  if (top * 64 != std::floor(top * 64) || t.contains(QLatin1Char('\n'))) {
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, t);
    return;
  }
  if (line_.text() != t) {
    line_.setTextFormat(Qt::PlainText);
    line_.setText(t);
  }
  p.drawStaticText(QPointF(0, top), line_);
}

void TLabel::mousePressEvent(QMouseEvent* e) {
  e->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (OnClick && rect().contains(e->position().toPoint())) guarded(OnClick);
}

// --- TButton --------------------------------------------------------------------------------

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) guarded(OnClick);
  });
}

// The caption is drawn from glyphs laid out once, placed as the style centres it; a button
// with an icon, a menu or a caption the glyphs cannot stand for is left to the style.
void TButton::paintEvent(QPaintEvent* e) {
  const ShapeMetrics& m = ShapeMetrics::of(font());
  const QList<QGlyphRun> caption = m.line(text());
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect box = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  const qreal width = m.lineWidth(text());
  const qreal height = m.ascent() + m.descent();
  if (caption.isEmpty() || !icon().isNull() || menu() || width > box.width() ||
      height > box.height()) {
    QPushButton::paintEvent(e);
    return;
  }
  QStylePainter p(this);
  p.drawControl(QStyle::CE_PushButtonBevel, option);
  p.setPen(QPen(option.palette.brush(QPalette::ButtonText), 1));
  const QPointF top(box.x() + (box.width() - width) / 2, box.y() + (box.height() - height) / 2);
  for (const QGlyphRun& run : caption)
    p.drawGlyphRun(top, run);
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

void TButton::Click() {
  if (OnClick) OnClick();
}

void TButton::focusInEvent(QFocusEvent* e) {
  QPushButton::focusInEvent(e);
  if (OnEnter && isControlFocusChange(e)) guarded(OnEnter);
}

void TButton::focusOutEvent(QFocusEvent* e) {
  held_.clear();
  QPushButton::focusOutEvent(e);
  if (OnExit && isControlFocusChange(e)) guarded(OnExit);
}

// Arrow keys stay with the button, whose key-up handler may act on them; Qt would move the
// focus on the key press already.
void TButton::keyPressEvent(QKeyEvent* e) {
  held_.pressed(e);
  switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return e->accept();
    default:
      QPushButton::keyPressEvent(e);
  }
}

void TButton::keyReleaseEvent(QKeyEvent* e) {
  if (held_.released(e) && consumedBy(OnKeyUp, vkFromEvent(e))) return e->accept();
  QPushButton::keyReleaseEvent(e);
}

// --- TEdit ----------------------------------------------------------------------------------

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

// Tab goes through the field's own key handling instead of moving the focus.
bool TEdit::event(QEvent* e) {
  if (isTabPress(e)) {
    keyPressEvent(static_cast<QKeyEvent*>(e));
    return true;
  }
  return QLineEdit::event(e);
}

void TEdit::keyPressEvent(QKeyEvent* e) {
  e->accept();
  held_.pressed(e);
  if (consumedBy(OnKeyDown, vkFromEvent(e))) return;
  const QString typed = e->text();
  if (!typed.isEmpty() && OnKeyPress) {
    QChar ch = typed.front();
    guarded([&] { OnKeyPress(ch); });
    if (ch.isNull()) return;  // the filter discarded the character
  }
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return;
  QLineEdit::keyPressEvent(e);
}

void TEdit::keyReleaseEvent(QKeyEvent* e) {
  if (held_.released(e) && consumedBy(OnKeyUp, vkFromEvent(e))) return e->accept();
  QLineEdit::keyReleaseEvent(e);
}

void TEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (OnEnter && isControlFocusChange(e)) guarded(OnEnter);
}

void TEdit::focusOutEvent(QFocusEvent* e) {
  held_.clear();
  QLineEdit::focusOutEvent(e);
  if (OnExit && isControlFocusChange(e)) guarded(OnExit);
}

// --- TCheckBox ------------------------------------------------------------------------------

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {}

bool TCheckBox::event(QEvent* e) {
  if (isTabPress(e)) {
    keyPressEvent(static_cast<QKeyEvent*>(e));
    return true;
  }
  return QCheckBox::event(e);
}

void TCheckBox::keyPressEvent(QKeyEvent* e) {
  if (consumedBy(OnKeyDown, vkFromEvent(e))) return e->accept();
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return e->accept();
  QCheckBox::keyPressEvent(e);
}

// --- TMemo ----------------------------------------------------------------------------------

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QStringList TMemo::lines() const {
  return toPlainText().split(QLatin1Char('\n'));
}

void TMemo::setLines(const QStringList& lines) {
  setPlainText(lines.join(QLatin1Char('\n')));
}

void TMemo::mousePressEvent(QMouseEvent* e) {
  QPlainTextEdit::mousePressEvent(e);
  e->accept();
}

// --- TListBox -------------------------------------------------------------------------------

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
  // The history grows by a line per press for a whole game: keep each append cheap.
  setUniformItemSizes(true);
  connect(this, &QListWidget::itemClicked, this, [this] {
    if (OnClick) guarded(OnClick);
  });
}

void TListBox::add(const QString& line) {
  addItem(line);
}

QString TListBox::line(int i) const {
  const QListWidgetItem* it = item(i);
  return it ? it->text() : QString();
}

void TListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (isVisible())
    QListWidget::currentChanged(current, previous);
  else
    QAbstractItemView::currentChanged(current, previous);
}

void TListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  if (isVisible())
    QListWidget::selectionChanged(selected, deselected);
  else
    QAbstractItemView::selectionChanged(selected, deselected);
}

// --- TComboBox ------------------------------------------------------------------------------

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
}

// Qt makes the first line of an empty list the current one and shows it in the edit row.
void TComboBox::add(const QString& line) {
  const QString text = currentText();
  addItem(line);
  setEditText(text);
}

// --- detaching ------------------------------------------------------------------------------

void detachHandlers(QObject* root) {
  for (TButton* b : root->findChildren<TButton*>()) {
    b->OnClick = nullptr;
    b->OnEnter = nullptr;
    b->OnExit = nullptr;
    b->OnKeyUp = nullptr;
  }
  for (TEdit* e : root->findChildren<TEdit*>()) {
    e->OnEnter = nullptr;
    e->OnExit = nullptr;
    e->OnKeyDown = nullptr;
    e->OnKeyPress = nullptr;
    e->OnKeyUp = nullptr;
  }
  for (TLabel* l : root->findChildren<TLabel*>())
    l->OnClick = nullptr;
  for (TCheckBox* c : root->findChildren<TCheckBox*>())
    c->OnKeyDown = nullptr;
  for (TListBox* l : root->findChildren<TListBox*>())
    l->OnClick = nullptr;
  for (TTimer* t : root->findChildren<TTimer*>()) {
    t->stop();
    t->OnTimer = nullptr;
  }
}
