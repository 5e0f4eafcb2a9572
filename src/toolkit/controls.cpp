// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls.h"

#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStaticText>
#include <QTextDocument>
#include <cmath>

#include "toolkit/colors.h"
#include "toolkit/convert.h"
#include "toolkit/text_measure.h"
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
    if (auto* label = qobject_cast<TLabel*>(child)) label->updateOpacity();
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

void TPanel::paintEvent(QPaintEvent* e) {
  const bool ownBorder = frameStyle() == (QFrame::Panel | QFrame::Raised) && lineWidth() == 1 &&
                         devicePixelRatio() == 1;
  {
    QPainter p(this);
    if (background_.isValid()) p.fillRect(rect(), background_);
    if (!caption_.isEmpty()) p.drawText(contentsRect(), Qt::AlignCenter, caption_);
    if (ownBorder) drawRaisedBorder(p);
  }
  if (!ownBorder) QFrame::paintEvent(e);
}

// A press on a panel is the panel's: it must never reach the window's own mouse handler.
void TPanel::mousePressEvent(QMouseEvent* e) {
  e->accept();
}

// --- TLabel ---------------------------------------------------------------------------------

namespace {
const QString kSeparators = QStringLiteral(":- ");

// A text's shape: its digits all written as 0, but for 1, which fonts tend to kern against
// itself; a null character for anything but digits and separators, which have no shape.
QChar shapeOf(QChar c) {
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
    return c == QLatin1Char('1') ? c : QLatin1Char('0');
  return kSeparators.contains(c) ? c : QChar();
}

// The text written in its shape; empty when it has none.
QString digitShape(const QString& t) {
  QString shape = t;
  for (QChar& c : shape) {
    c = shapeOf(c);
    if (c.isNull()) return QString();
  }
  return shape;
}

bool sameShape(const QString& a, const QString& b) {
  if (a.size() != b.size() || a.isEmpty()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const QChar shape = shapeOf(a[i]);
    if (shape.isNull() || shape != shapeOf(b[i])) return false;
  }
  return true;
}

QFont withPixelSize(QFont f, int px) {
  f.setPixelSize(px);
  return f;
}

// The advance of a text in a font at a pixel size; 0: at the font's own size.
int advanceAt(const QFont& font, int px, const QString& t) {
  return px > 0 ? measureText(font, px, t).advance : QFontMetrics(font).horizontalAdvance(t);
}

// True when, in this font (at pixel size px; 0: its own), texts of the same shape are equally
// wide. Tabular digits kerned at most between ones are.
bool widthsInterchangeable(const QFont& font, int px = 0) {
  static QHash<QString, bool> known;
  const QString key = px > 0 ? withPixelSize(font, px).key() : font.key();
  const auto it = known.constFind(key);
  if (it != known.cend()) return *it;
  QString mixed;
  for (char a = '0'; a <= '9'; ++a) {
    for (char b = '0'; b <= '9'; ++b)
      mixed.append(QLatin1Char(a)).append(QLatin1Char(b));
    for (QChar separator : kSeparators)
      mixed.append(separator).append(QLatin1Char(a)).append(separator);
  }
  const bool alike = advanceAt(font, px, mixed) == advanceAt(font, px, digitShape(mixed));
  known.insert(key, alike);
  return alike;
}

// True when, in this font, texts of the same shape take the same room: the same width, and
// the same bounds for a label's size (a digit's ink may reach beyond its advance).
bool digitsInterchangeable(const QFont& font) {
  static QHash<QString, bool> known;
  const QString key = font.key();
  const auto it = known.constFind(key);
  if (it != known.cend()) return *it;
  const QFontMetrics fm(font);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
  const QRect zeros = fm.boundingRect(QRect(), flags, QStringLiteral("00"));
  bool alike = widthsInterchangeable(font);
  for (char d = '2'; d <= '9' && alike; ++d) {
    const QString digit = QString(QLatin1Char(d));
    alike = fm.boundingRect(QRect(), flags, QStringLiteral("0") + digit) == zeros &&
            fm.boundingRect(QRect(), flags, digit + QStringLiteral("0")) == zeros;
  }
  known.insert(key, alike);
  return alike;
}

// True when every text of one shape gets the same fit, px, in a box this high. The fit depends
// on the text's width alone (its height is the font's): at px, and at px + 1 unless that size
// is too high for the box whatever the text.
bool shapeDecidesFit(const QFont& font, int px, int boxHeight) {
  return widthsInterchangeable(font, px) &&
         (measureText(font, px + 1, QString()).height > boxHeight ||
          widthsInterchangeable(font, px + 1));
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

// A new text of the same shape takes the same room: the label keeps its size unmeasured.
void TLabel::setCaption(const QString& text) {
  const QString old = QLabel::text();
  if (text == old) return;
  const bool keepSize = autoSize_ && sameShape(old, text) && digitsAlike();
  setText(text);
  if (autoSize_ && !keepSize) sizeToText();
}

// A plain one-line text is measured without loading its font from the font database: that
// happens once the label is drawn, and a label hidden until later may never be.
void TLabel::sizeToText() {
  const bool plain = margin() == 0 && indent() <= 0 && frameWidth() == 0 &&
                     contentsMargins().isNull() && minimumSize().isNull() && !wordWrap() &&
                     !buddy() &&
                     (textFormat() == Qt::PlainText ||
                      (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text())));
  const QSize size = plain ? plainLabelSize(font(), text()) : QSize();
  if (size.isValid())
    resize(size);
  else
    adjustSize();
}

void TLabel::setFill(bool on) {
  fill_ = on;
  update();
}

bool TLabel::digitsAlike() const {
  if (digitsAlike_ < 0) digitsAlike_ = digitsInterchangeable(font());
  return digitsAlike_ == 1;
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
  if (px == 0) {
    px = fitText(t);
    if (!key.isEmpty() && shapeDecidesFit(font(), px, height())) shapeFits().insert(key, px);
  }
  fittedFor_ = t;
  fittedBox_ = size();
  if (px != fittedPx_ || fittedFont_.pixelSize() != px) fittedFont_ = withPixelSize(font(), px);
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

// A label covers its box when it has a colour, or when it lies wholly on its parent's plain
// coloured surface with no sibling beneath it, so that it can paint that colour itself.
// Only a panel tells its labels of a new colour.
bool TLabel::liesOnPlainParent() const {
  const auto* parent = qobject_cast<const TPanel*>(parentWidget());
  if (!parent || color(parent) == clNone || !parent->caption().isEmpty()) return false;
  if (!parent->contentsRect().contains(geometry())) return false;
  for (const QObject* sibling : parent->children()) {
    if (sibling == this) break;
    const auto* w = qobject_cast<const QWidget*>(sibling);
    if (w && !w->isHidden() && w->geometry().intersects(geometry())) return false;
  }
  return true;
}

void TLabel::updateOpacity() {
  const TColor own = color(this);
  if (own != clNone)
    background_ = toQColor(own);
  else if (liesOnPlainParent())
    background_ = toQColor(color(parentWidget()));
  else
    background_ = QColor();
  setAttribute(Qt::WA_OpaquePaintEvent, background_.isValid());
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
      digitsAlike_ = -1;
      fittedPx_ = 0;
      break;
    default:
      break;
  }
  return QLabel::event(e);
}

void TLabel::paintEvent(QPaintEvent* e) {
  if (background_.isValid() || fill_) {
    QPainter p(this);
    if (background_.isValid()) p.fillRect(rect(), background_);
    if (fill_) paintFitted(p);
  }
  if (!fill_) QLabel::paintEvent(e);
}

void TLabel::paintFitted(QPainter& p) const {
  const QString t = text();
  if (t.isEmpty()) return;
  fittedPixelSize();
  p.setFont(fittedFont_);
  p.setPen(palette().color(QPalette::WindowText));
  // Centred as drawText centres one line. Its layout is kept when that top lies on the grid
  // glyphs are placed on, where both ways of drawing place every glyph alike.
  const QFontMetricsF fm(fittedFont_);
  const qreal top = (height() - (fm.ascent() + fm.descent())) / 2;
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
