#include "toolkit/controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "toolkit/colors.h"
#include "toolkit/convert.h"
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
  update();
}

void TPanel::paintEvent(QPaintEvent* e) {
  {
    QPainter p(this);
    paintBackground(p, this);
    if (!caption_.isEmpty()) p.drawText(contentsRect(), Qt::AlignCenter, caption_);
  }
  QFrame::paintEvent(e);
}

// A press on a panel is the panel's: it must never reach the window's own mouse handler.
void TPanel::mousePressEvent(QMouseEvent* e) {
  e->accept();
}

// --- TLabel ---------------------------------------------------------------------------------

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
}

void TLabel::setCaption(const QString& text) {
  if (text == QLabel::text()) return;
  setText(text);
  if (autoSize_) adjustSize();
}

void TLabel::setFill(bool on) {
  fill_ = on;
  update();
}

int TLabel::fittedPixelSize() const {
  const QString t = text();
  if (t == fittedFor_ && size() == fittedBox_ && fittedPx_ > 0) return fittedPx_;
  // Largest pixel height whose text still fits the box, by bisection.
  QFont f = font();
  int lo = 1;
  int hi = qMax(2, height() * 2);
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    f.setPixelSize(mid);
    const QFontMetrics fm(f);
    if (fm.horizontalAdvance(t) <= width() && fm.height() <= height())
      lo = mid;
    else
      hi = mid - 1;
  }
  fittedFor_ = t;
  fittedBox_ = size();
  fittedPx_ = lo;
  return lo;
}

void TLabel::paintEvent(QPaintEvent* e) {
  if (!fill_) {
    if (color(this) != clNone) {
      QPainter p(this);
      paintBackground(p, this);
    }
    QLabel::paintEvent(e);
    return;
  }
  QPainter p(this);
  paintBackground(p, this);
  QFont f = font();
  f.setPixelSize(fittedPixelSize());
  p.setFont(f);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
}

void TLabel::resizeEvent(QResizeEvent* e) {
  QLabel::resizeEvent(e);
  fittedPx_ = 0;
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

QStringList TMemo::Lines() const {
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

void TListBox::Add(const QString& line) {
  addItem(line);
}

QString TListBox::Line(int i) const {
  const QListWidgetItem* it = item(i);
  return it ? it->text() : QString();
}

void TListBox::setItemIndex(int i) {
  setCurrentRow(i);
}

// --- TComboBox ------------------------------------------------------------------------------

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
}

// Qt makes the first line of an empty list the current one and shows it in the edit row.
void TComboBox::Add(const QString& line) {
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
